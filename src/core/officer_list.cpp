#include "officer_list.h"

#include "cells.h"
#include "codepage.h"
#include "column_sort.h"
#include "layout.h"
#include "officer_record.h"
#include "slots.h"

#include <filesystem>

namespace velo {
namespace {

bool Listed(const OfficerRecord& record) {
  const int officer = record.Index();
  return record.Status() == STATUS_UNDISCOVERED && !(officer >= SKIP_FIRST && officer <= SKIP_LAST);
}

}  // namespace

OfficerList::OfficerList(TextStore rows) : m_rows(std::move(rows)) { resetDirections(); }

void OfficerList::resetDirections() {
  for (int column = 0; column < COLUMN_COUNT; ++column) m_ascendingNext[column] = column <= LAST_ASCENDING_COLUMN;
}

bool OfficerList::ascendingNext(int column) const {
  return column >= 0 && column < COLUMN_COUNT && m_ascendingNext[column];
}

LoadResult OfficerList::load(const std::string& path, Names names, const std::function<void()>& beforeRowsChange) {
  SaveFile file;
  if (!file.Open(path)) return LOAD_CANNOT_OPEN;
  return load(file, path, names, beforeRowsChange);
}

LoadResult OfficerList::load(SaveFile& opened, const std::string& path, Names names,
                             const std::function<void()>& beforeRowsChange) {
  m_path = path;

  const int slot = SlotFromFileName(path);
  if (slot == -1 && names == Names::SlotsOnly) {
    opened.Close();
    return LOAD_NOT_A_SAVE;
  }

  if (beforeRowsChange) beforeRowsChange();
  resetDirections();
  m_rows.DeleteAll();
  m_slot = slot;
  m_year = ReadGameYear(opened);
  for (int officer = 0; officer < OFFICER_COUNT; ++officer) {
    OfficerRecord record(opened, officer);
    if (Listed(record)) AppendOfficerRow(m_rows, record, m_year);
  }

  static const std::string titleSuffix = ToCp949(") - Velo 장수탐색기");
  std::string title;
  if (slot != -1) {
    title = SlotFileName(slot);
    title.resize(title.size() - 3);  // "SavedaNN" without ".s6"
  } else {
    title = std::filesystem::path(path).filename().string();
  }
  title += '(';
  title += ReadDateText(opened);
  title += titleSuffix;
  m_title = std::move(title);

  opened.Close();
  return LOAD_OK;
}

void OfficerList::clickColumn(int column) {
  if (column < 0 || column >= COLUMN_COUNT) return;
  const bool ascending = m_ascendingNext[column];
  m_ascendingNext[column] = !ascending;
  if (ascending)
    SortAscending(m_rows, m_rows.RowCount(), column);
  else
    SortDescending(m_rows, m_rows.RowCount(), column);
}

}  // namespace velo
