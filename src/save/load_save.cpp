#include "load_save.h"

#include "cells.h"
#include "layout.h"
#include "selection_sort.h"
#include "slots.h"

#include <filesystem>

namespace velo {
namespace {

constexpr char kTitleSuffix[] = ") - Velo \xC0\xE5\xBC\xF6\xC5\xBD\xBB\xF6\xB1\xE2";  // ") - Velo 장수탐색기"

// Reads the current record and appends it as row doc.m_nRow.
void AppendOfficer(OfficerReader& reader, CZelDoc& doc, TextStore& store) {
  const int row = doc.m_nRow;

  char name[13];
  reader.GetName(name);
  InsertNameItem(store, row, name);

  char styleName[5];
  reader.GetStyleName(styleName);
  SetStyleNameCell(store, row, styleName);

  SetDreamCell(store, row, reader.GetDream());
  SetLocationCell(store, row, reader.GetLocation());

  const int birthYear = reader.GetBirthYear();
  SetAgeCell(store, row, doc.m_nYear - birthYear + 1);
  SetDebutYearCell(store, row, reader.GetDebutYear());
  SetBirthYearCell(store, row, birthYear);

  int cur[5];
  doc.m_nCurSum = 0;
  for (int k = 0; k < 5; ++k) doc.m_nCurSum += (cur[k] = reader.GetCurAbility(k));
  SetCurAverageCell(store, row, doc.m_nCurSum);
  for (int k = 0; k < 5; ++k) SetCurAbilityCell(store, row, k, cur[k]);

  int max[5];
  doc.m_nMaxSum = 0;
  for (int k = 0; k < 5; ++k) doc.m_nMaxSum += (max[k] = reader.GetMaxAbility(k));
  SetMaxAverageCell(store, row, doc.m_nMaxSum);
  for (int k = 0; k < 5; ++k) SetMaxAbilityCell(store, row, k, max[k]);

  int loyalty = 0;
  const int ambition = reader.GetAmbitionLoyalty(loyalty);
  SetAmbitionCell(store, row, ambition);
  SetLoyaltyCell(store, row, loyalty);

  int calmness = 0;
  const int bravery = reader.GetBraveryCalmness(calmness);
  SetBraveryCell(store, row, bravery);
  SetCalmnessCell(store, row, calmness);

  SetGrowthTypeCell(store, row, reader.GetOfficer(), reader.GetGrowthType());
}

}  // namespace

int LoadSave(OfficerReader& reader, CZelDoc& doc, TextStore& store, const std::string& path, std::string* title,
             bool requireSlotName) {
  if (!reader.m_file.Open(path)) return LOAD_CANNOT_OPEN;
  return LoadOpenedSave(reader, doc, store, path, title, requireSlotName);
}

int LoadOpenedSave(OfficerReader& reader, CZelDoc& doc, TextStore& store, const std::string& path, std::string* title,
                   bool requireSlotName) {
  doc.m_strFileName = path;

  const int slot = SlotFromFileName(path);
  if (slot == -1 && requireSlotName) {
    reader.m_file.Close();
    return LOAD_NOT_A_SAVE;
  }

  doc.ResetSortDir();
  store.DeleteAll();
  doc.m_nSlot = slot;
  doc.m_nYear = reader.GetYear();
  reader.SetOfficer(0);
  doc.m_nRow = 0;

  while (reader.GetOfficer() < OFFICER_COUNT) {
    const int officer = reader.GetOfficer();
    if (reader.GetStatus() == STATUS_UNDISCOVERED && !(officer >= SKIP_FIRST && officer <= SKIP_LAST)) {
      AppendOfficer(reader, doc, store);
      doc.IncRow();
    }
    reader.NextOfficer();
  }

  if (title) {
    std::string text;
    if (slot != -1) {
      text = SlotFileName(slot);
      text.resize(text.size() - 3);  // "SavedaNN" without ".s6"
    } else {
      text = std::filesystem::path(path).filename().string();
    }
    text += '(';
    text += reader.GetDateText();
    text += kTitleSuffix;
    *title = std::move(text);
  }

  reader.m_file.Close();
  return LOAD_OK;
}

void SortAscending(TextStore& store, int n, int column) {
  SelectionSortRows(store, n, column, SortDirection::Ascending);
}

void SortDescending(TextStore& store, int n, int column) {
  SelectionSortRows(store, n, column, SortDirection::Descending);
}

void OnColumnClick(CZelDoc& doc, TextStore& store, int column) {
  if (column < 0 || column >= CZelDoc::kColumns) return;
  if (doc.GetSortDir(column) == 1) {
    doc.ToggleSortDir(column);
    SortAscending(store, doc.m_nRow, column);
  } else {
    doc.ToggleSortDir(column);
    SortDescending(store, doc.m_nRow, column);
  }
}

}  // namespace velo
