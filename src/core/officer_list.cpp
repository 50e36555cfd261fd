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

// Reads one record and appends it as the last row.
void AppendOfficer(OfficerRecord& record, int year, TextStore& rows) {
  const int row = rows.RowCount();
  InsertNameItem(rows, row, record.Name());
  SetStyleNameCell(rows, row, record.StyleName());
  SetDreamCell(rows, row, record.Dream());
  SetLocationCell(rows, row, record.Location());

  const int birthYear = record.BirthYear();
  SetAgeCell(rows, row, year - birthYear + 1);
  SetDebutYearCell(rows, row, record.DebutYear());
  SetBirthYearCell(rows, row, birthYear);

  int cur[ABILITY_COUNT];
  int curSum = 0;
  for (int k = 0; k < ABILITY_COUNT; ++k) curSum += (cur[k] = record.CurAbility(k));
  SetCurAverageCell(rows, row, curSum);
  for (int k = 0; k < ABILITY_COUNT; ++k) SetCurAbilityCell(rows, row, k, cur[k]);

  int max[ABILITY_COUNT];
  int maxSum = 0;
  for (int k = 0; k < ABILITY_COUNT; ++k) maxSum += (max[k] = record.MaxAbility(k));
  SetMaxAverageCell(rows, row, maxSum);
  for (int k = 0; k < ABILITY_COUNT; ++k) SetMaxAbilityCell(rows, row, k, max[k]);

  SetAmbitionCell(rows, row, record.Ambition());
  SetLoyaltyCell(rows, row, record.Loyalty());
  SetBraveryCell(rows, row, record.Bravery());
  SetCalmnessCell(rows, row, record.Calmness());
  SetGrowthTypeCell(rows, row, record.Index(), record.GrowthType());
}

bool Listed(OfficerRecord& record) {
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
    if (Listed(record)) AppendOfficer(record, m_year, m_rows);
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
