// Rows copied for the clipboard: header line, trimmed texts, rows in the
// order given, and texts that would break the columns.
#include "tab_separated.h"

#include "cells.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velo::test {
namespace {

constexpr char kHeader[] =
    "성    명\t자\t꿈\t소재\t나이\t등장연도\t탄생연도\t현재능력\t통솔\t무력\t지력\t정치\t매력\t"
    "최고능력\t통솔\t무력\t지력\t정치\t매력\t야망\t의리\t용맹\t냉정\t성장유형\n";

// One row as the list fills it: name, 자, 꿈 대의 (1), 소재 양양 (30), age 7,
// years, averages of the five abilities, traits, growth 조숙 (3).
void AddOfficer(TextStore& rows, const char* name, int age) {
  const int row = rows.RowCount();
  rows.AppendRow();
  rows.SetCell(row, COLUMN_NAME, K(name));
  SetStyleNameCell(rows, row, K("자룡"));
  SetDreamCell(rows, row, 1);
  SetLocationCell(rows, row, 30);
  SetAgeCell(rows, row, age);
  SetDebutYearCell(rows, row, 185);
  SetBirthYearCell(rows, row, 184);
  SetCurAverageCell(rows, row, 387);
  for (int k = 0; k < 5; ++k) SetCurAbilityCell(rows, row, k, 70 + k);
  SetMaxAverageCell(rows, row, 500);
  for (int k = 0; k < 5; ++k) SetMaxAbilityCell(rows, row, k, 100);
  SetAmbitionCell(rows, row, 5);
  SetLoyaltyCell(rows, row, 15);
  SetBraveryCell(rows, row, 0);
  SetCalmnessCell(rows, row, 7);
  SetGrowthTypeCell(rows, row, row, 3);
}

TEST(TabSeparatedRows, HeaderThenRowsTrimmedInTheOrderGiven) {
  TextStore rows;
  AddOfficer(rows, "조운", 7);
  AddOfficer(rows, "관우", 40);
  const std::vector<int> order = {1, 0};
  EXPECT_EQ(TabSeparatedRows(rows, order),
            std::string(kHeader) +
                "관우\t자룡\t대의\t양양\t40\t185\t184\t77.4\t70\t71\t72\t73\t74\t100.0\t100\t100\t100\t100\t100\t5\t15\t0\t7\t조숙\n"
                "조운\t자룡\t대의\t양양\t7\t185\t184\t77.4\t70\t71\t72\t73\t74\t100.0\t100\t100\t100\t100\t100\t5\t15\t0\t7\t조숙\n");
}

TEST(TabSeparatedRows, NoRowsGiveTheHeaderAlone) {
  TextStore rows;
  AddOfficer(rows, "조운", 7);
  EXPECT_EQ(TabSeparatedRows(rows, {}), kHeader);
}

TEST(TabSeparatedRows, TabsAndLineBreaksInATextBecomeBlanks) {
  TextStore rows;
  rows.AppendRow();
  rows.SetCell(0, 0, K("조\t운"));
  rows.SetCell(0, 1, "a\r\nb");
  rows.SetCell(0, 2, "  ");
  const std::vector<int> one = {0};
  const std::string text = TabSeparatedRows(rows, one);
  const std::string line = text.substr(std::string(kHeader).size());
  EXPECT_EQ(line, "조 운\ta  b" + std::string(22, '\t') + "\n");
}

TEST(TabSeparatedRows, RowsOutsideTheListGiveEmptyFields) {
  TextStore rows;
  const std::vector<int> missing = {5};
  EXPECT_EQ(TabSeparatedRows(rows, missing), std::string(kHeader) + std::string(23, '\t') + "\n");
}

TEST(TabSeparatedRows, BytesWithoutCodePage949MeaningDecodeAsReplacement) {
  TextStore rows;
  rows.AppendRow();
  rows.SetCell(0, 0, "\xC9");  // a lead byte with no trail byte
  const std::vector<int> one = {0};
  const std::string text = TabSeparatedRows(rows, one);
  EXPECT_EQ(text.substr(std::string(kHeader).size()), "\xEF\xBF\xBD" + std::string(23, '\t') + "\n");
}

}  // namespace
}  // namespace velo::test
