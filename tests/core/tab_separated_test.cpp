// Rows copied for the clipboard: header line, trimmed texts, rows in the
// order given, and texts that would break the columns.
#include "tab_separated.h"

#include "columns.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace velo::test {
namespace {

constexpr char kHeader[] =
    "성    명\t자\t꿈\t소재\t나이\t등장연도\t탄생연도\t현재능력\t통솔\t무력\t지력\t정치\t매력\t"
    "최고능력\t통솔\t무력\t지력\t정치\t매력\t야망\t의리\t용맹\t냉정\t성장유형\n";

// Rows as a load fills them: name, 자, 꿈 대의 (1), 소재 양양 (30), an age
// in the save's year 190, years, abilities (averages 72.0 and 100.0), traits
// and growth 조숙 (3).
struct Officer {
  const char* surname;
  const char* givenName;
  int birthYear;
};

TextStore LoadedOfficers(std::initializer_list<Officer> officers) {
  SaveBuilder save;
  int index = 0;
  for (const Officer& o : officers) {
    save.Officer(index++)
        .Status(2)
        .Name(o.surname, o.givenName)
        .StyleName("자룡")
        .Dream(1)
        .Location(30)
        .BirthYear(o.birthYear)
        .DebutYear(185)
        .Cur({70, 71, 72, 73, 74})
        .Max({100, 100, 100, 100, 100})
        .AmbitionLoyalty(5, 15)
        .BraveryCalmness(0, 7)
        .Growth(3);
  }
  return LoadedRows(save);
}

TEST(TabSeparatedRows, HeaderThenRowsTrimmedInTheOrderGiven) {
  const TextStore rows = LoadedOfficers({{"조", "운", 184}, {"관", "우", 151}});
  const std::vector<int> order = {1, 0};
  EXPECT_EQ(TabSeparatedRows(rows, order),
            std::string(kHeader) +
                "관우\t자룡\t대의\t양양\t40\t185\t151\t72.0\t70\t71\t72\t73\t74\t100.0\t100\t100\t100\t100\t100\t5\t15\t0\t7\t조숙\n"
                "조운\t자룡\t대의\t양양\t7\t185\t184\t72.0\t70\t71\t72\t73\t74\t100.0\t100\t100\t100\t100\t100\t5\t15\t0\t7\t조숙\n");
}

TEST(TabSeparatedRows, NoRowsGiveTheHeaderAlone) {
  const TextStore rows = LoadedOfficers({{"조", "운", 184}});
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
