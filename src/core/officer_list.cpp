/*
 * Holds a save's undiscovered officers as text rows, each paired with the record index it came
 * from. A load checks the slot name, then rebuilds the rows, record indices, year and title
 * together. Every sort moves the index vector along with the rows, so a row keeps its identity. A
 * per-column array holds the direction that each header click uses next, and the click then flips
 * it.
 */
#include "officer_list.h"

#include "cells.h"
#include "codepage.h"
#include "layout.h"
#include "officer_record.h"
#include "selection_sort.h"
#include "slots.h"

#include <filesystem>

namespace velo {
namespace {

// Both ends of SKIP_FIRST..SKIP_LAST are excluded, whatever the status.
bool Listed(const OfficerRecord& record) {
  const int officer = record.Index();
  return record.Status() == STATUS_UNDISCOVERED && !(officer >= SKIP_FIRST && officer <= SKIP_LAST);
}

}  // namespace

OfficerList::OfficerList(TextStore rows, std::vector<int> records) : m_rows(std::move(rows)), m_records(std::move(records)) {
  // Pads with -1 to one entry per row; records beyond the row count are cut off.
  m_records.resize(static_cast<std::size_t>(m_rows.RowCount()), -1);
  resetDirections();
}

int OfficerList::record(int row) const {
  return row >= 0 && row < static_cast<int>(m_records.size()) ? m_records[static_cast<std::size_t>(row)] : -1;
}

int OfficerList::rowOfRecord(int record) const {
  // A negative record returns at once, so the -1 of rows not from a save never matches; otherwise
  // the first row holding the record wins.
  if (record < 0) return -1;
  for (std::size_t row = 0; row < m_records.size(); ++row)
    if (m_records[row] == record) return static_cast<int>(row);
  return -1;
}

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

  // Under SlotFilesByPath only the file-name part decides, so a slot file in any folder is
  // accepted.
  const int slot = names == Names::SlotFilesByPath
                       ? SlotFromFileName(std::filesystem::path(path).filename().string())
                       : SlotFromFileName(path);
  if (slot == -1 && names != Names::Any) {
    opened.Close();
    return LOAD_NOT_A_SAVE;
  }

  // Nothing but m_path has been touched yet, so a model can start its reset while the old rows
  // still stand.
  if (beforeRowsChange) beforeRowsChange();
  resetDirections();
  m_rows.DeleteAll();
  m_records.clear();
  m_records.reserve(OFFICER_COUNT);
  m_slot = slot;
  m_year = ReadGameYear(opened);
  for (int officer = 0; officer < OFFICER_COUNT; ++officer) {
    OfficerRecord record(opened, officer);
    if (Listed(record)) {
      AppendOfficerRow(m_rows, record, m_year);
      m_records.push_back(officer);
    }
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
  // The stored direction is used now; the flip only sets the next click. m_records is reordered in
  // step with the rows.
  const bool ascending = m_ascendingNext[column];
  m_ascendingNext[column] = !ascending;
  SelectionSortRows(m_rows, m_rows.RowCount(), column,
                    ascending ? SortDirection::Ascending : SortDirection::Descending, m_records);
}

}  // namespace velo
