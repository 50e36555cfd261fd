// What the code tables do: a code in its table gives its entry, any other
// code the placeholder, the two prodigies their own growth type, and the
// tables agree with the headers and the list's status where the viewer
// relies on it.
#include "tables.h"

#include "case_names.h"
#include "columns.h"
#include "layout.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace velo::test {
namespace {

// One table: its entries and its lookup.
struct Table {
  const char* name;
  std::vector<std::string> entries;
  std::string (*lookup)(int);  // nullptr for a table read only by index
};

template <std::size_t N>
std::vector<std::string> Entries(const std::array<std::string, N>& table) {
  return std::vector<std::string>(table.begin(), table.end());
}

std::string GrowthOfAnOrdinaryOfficer(int type) { return GrowthTypeText(0, type); }

std::vector<Table> AllTables() {
  return {{"Status", Entries(StatusNames()), StatusText},
          {"Place", Entries(PlaceNames()), PlaceText},
          {"Dream", Entries(DreamNames()), DreamText},
          {"GrowthType", Entries(GrowthTypeNames()), GrowthOfAnOrdinaryOfficer},
          {"Ability", Entries(AbilityNames()), nullptr}};
}

// Every code a signed or unsigned byte can hold, and the ends of int: the
// table's entry, or "?" and the code; never a read outside the table (the
// sanitizer build checks the reads).
TEST(CodeTables, LookupGivesTheEntryOrThePlaceholder) {
  std::vector<int> codes = {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX};
  for (int code = -128; code <= 255; ++code) codes.push_back(code);
  for (const Table& table : AllTables()) {
    if (table.lookup == nullptr) continue;
    const int size = static_cast<int>(table.entries.size());
    for (const int code : codes) {
      const std::string expected = code >= 0 && code < size ? table.entries[static_cast<std::size_t>(code)]
                                                            : "?" + std::to_string(code);
      ASSERT_EQ(table.lookup(code), expected) << table.name << " code " << code;
    }
  }
}

// The ends of each table as a card or the list shows them: a table one entry
// short or long, or shifted by one, changes one of these.
struct EntryCase {
  const char* name;  // the case's name
  std::string (*lookup)(int);
  int code;
  std::string expected;  // UTF-8
};

class TableEndsTest : public ::testing::TestWithParam<EntryCase> {};
TEST_P(TableEndsTest, ShowsTheName) { EXPECT_CP949(GetParam().lookup(GetParam().code), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(
    Cases, TableEndsTest,
    ::testing::Values(EntryCase{"StatusFirst", StatusText, 0, "일반"},
                      EntryCase{"StatusLast", StatusText, STATUS_COUNT - 1, "수색"},
                      EntryCase{"StatusPastLast", StatusText, STATUS_COUNT, "?7"},
                      EntryCase{"PlaceFirst", PlaceText, 0, "양평"},
                      EntryCase{"PlaceLast", PlaceText, PLACE_COUNT - 1, "저"},
                      EntryCase{"PlacePastLast", PlaceText, PLACE_COUNT, "?51"},
                      EntryCase{"PlaceMinusOne", PlaceText, -1, "?-1"},
                      EntryCase{"DreamFirst", DreamText, 0, "왕좌"},
                      EntryCase{"DreamLast", DreamText, DREAM_COUNT - 1, "은둔"},
                      EntryCase{"DreamPastLast", DreamText, DREAM_COUNT, "?11"},
                      EntryCase{"GrowthFirst", GrowthOfAnOrdinaryOfficer, 0, "만성"},
                      EntryCase{"GrowthLast", GrowthOfAnOrdinaryOfficer, GROWTH_TYPE_COUNT - 1, "조숙"},
                      EntryCase{"GrowthPastLast", GrowthOfAnOrdinaryOfficer, GROWTH_TYPE_COUNT, "?4"}),
    ByNameField{});

// The two prodigies read "신동" whatever their growth type, even one outside
// the table; their neighbours read the table.
struct GrowthCase {
  const char* name;  // the case's name
  int officer, type;
  std::string expected;  // UTF-8
};

class GrowthTypeTest : public ::testing::TestWithParam<GrowthCase> {};
TEST_P(GrowthTypeTest, ProdigiesAndOthers) {
  EXPECT_CP949(GrowthTypeText(GetParam().officer, GetParam().type), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, GrowthTypeTest,
                         ::testing::Values(GrowthCase{"ProdigyA", PRODIGY_A, 0, "신동"},
                                           GrowthCase{"ProdigyAOutsideTable", PRODIGY_A, 9, "신동"},
                                           GrowthCase{"ProdigyB", PRODIGY_B, 3, "신동"},
                                           GrowthCase{"ProdigyBNegativeType", PRODIGY_B, -1, "신동"},
                                           GrowthCase{"BeforeProdigyA", PRODIGY_A - 1, 0, "만성"},
                                           GrowthCase{"AfterProdigyA", PRODIGY_A + 1, 3, "조숙"},
                                           GrowthCase{"BeforeProdigyB", PRODIGY_B - 1, 1, "유망주"},
                                           GrowthCase{"AfterProdigyBOutsideTable", PRODIGY_B + 1, 4, "?4"}),
                         ByNameField{});

// Each entry is a name a person can read and type into the filter line: code
// page 949 that decodes cleanly, not empty, no blank (blanks separate
// conditions), and no two alike in one table ("소재=X" names one place).
TEST(CodeTables, EntriesAreDistinctTypableNames) {
  for (const Table& table : AllTables()) {
    std::set<std::string> seen;
    for (const std::string& entry : table.entries) {
      const std::string utf8 = Cp949ToUtf8(entry);
      EXPECT_FALSE(entry.empty()) << table.name;
      EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << table.name << ": " << utf8;
      EXPECT_EQ(entry.find_first_of(" \t,"), std::string::npos) << table.name << ": " << utf8;
      EXPECT_TRUE(seen.insert(entry).second) << table.name << " holds " << utf8 << " twice";
    }
  }
}

// The filter line and the card take the abilities by the names the headers
// give them: the ability table and both header groups agree.
TEST(CodeTables, AbilityNamesAreTheAbilityHeaders) {
  for (int k = 0; k < ABILITY_COUNT; ++k) {
    EXPECT_EQ(ColumnHeaders()[COLUMN_CUR_ABILITY + k], AbilityNames()[k]) << k;
    EXPECT_EQ(ColumnHeaders()[COLUMN_MAX_ABILITY + k], AbilityNames()[k]) << k;
  }
}

// The list shows the officers of one status; the change report names it.
TEST(CodeTables, TheListedStatusIsUndiscovered) { EXPECT_CP949(StatusText(STATUS_UNDISCOVERED), "미발견"); }

TEST(ColumnHeaders, TheTwentyFourHeaders) {
  const std::vector<std::string> expected = {
      "성    명", "자",   "꿈",   "소재", "나이", "등장연도", "탄생연도", "현재능력", "통솔", "무력", "지력", "정치",
      "매력",     "최고능력", "통솔", "무력", "지력", "정치",     "매력",     "야망",     "의리", "용맹", "냉정", "성장유형"};
  ASSERT_EQ(COLUMN_COUNT, 24);
  for (int k = 0; k < COLUMN_COUNT; ++k) EXPECT_CP949(ColumnHeaders()[k], expected[k]) << k;
}

}  // namespace
}  // namespace velo::test
