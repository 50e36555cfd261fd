// The treasure catalog's rows: names, owners with place and name, and the
// owner values that point nowhere.
#include "treasures.h"

#include "case_names.h"
#include "layout.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velo::test {
namespace {

std::vector<TreasureRow> Rows(const SaveBuilder& save) {
  SaveFile file;
  file.OpenBytes(save.Data().data(), save.Data().size());
  return ReadTreasureRows(file);
}

// Even treasures get owner 7 and odd ones 0xFFFF, so the expected texts alternate between officer
// 7's owner text (place 16 and name 가나:다라) and 미발견, row by row in table order.
TEST(Treasures, ThirtySixRowsInTableOrder) {
  SaveBuilder save;
  for (int t = 0; t < 36; ++t) save.Treasure(t, "보물" + std::to_string(t), t % 2 ? 0xFFFF : 7);
  save.Officer(7).Name("가", "나").StyleName("다라").Location(16);
  const auto rows = Rows(save);
  ASSERT_EQ(rows.size(), 36u);
  for (int t = 0; t < 36; ++t) {
    EXPECT_CP949(rows[t].item, "보물" + std::to_string(t));
    EXPECT_CP949(rows[t].owner, t % 2 ? "미발견" : "낙양(가나:다라)") << t;
  }
}

// A builder with nothing written is expected to give all 36 rows with empty names and the 미발견
// owner text.
TEST(Treasures, FreshSaveHasNoOwners) {
  const auto rows = Rows(SaveBuilder());
  ASSERT_EQ(rows.size(), 36u);
  for (const TreasureRow& r : rows) {
    EXPECT_EQ(r.item, "");
    EXPECT_CP949(r.owner, "미발견");
  }
}

struct OwnerCase {
  const char* name;  // the case's name
  int location;
  std::string surname, given, style;  // UTF-8
  std::string expected;
};

class OwnerTextTest : public ::testing::TestWithParam<OwnerCase> {};
// Officer 100 owns treasure 35, the last row. The expected texts pad the place to four bytes
// before the parenthesised name: 업 gets two spaces, ?51 one, ?200 none. Surname and given name are
// joined, and the style name follows the colon.
TEST_P(OwnerTextTest, PlacePaddedToFourThenName) {
  const OwnerCase& p = GetParam();
  SaveBuilder save;
  save.Officer(100).Name(p.surname, p.given).StyleName(p.style).Location(p.location);
  save.Treasure(35, "검", 100);
  EXPECT_CP949(Rows(save)[35].owner, p.expected);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnerTextTest,
    ::testing::Values(OwnerCase{"TwoSyllablePlace", 0, "가", "나", "다라", "양평(가나:다라)"},
                      OwnerCase{"OneSyllablePlacePadded", 4, "가", "나", "다라", "업  (가나:다라)"},
                      OwnerCase{"LastPlace", 47, "가", "나", "다라", "강  (가나:다라)"},
                      OwnerCase{"NoStyleNameKeepsColon", 50, "가", "나", "", "저  (가나:)"},         // the colon stays
                      OwnerCase{"SixByteStyleName", 16, "가", "나", "다라마", "낙양(가나:다라마)"},  // six bytes here
                      OwnerCase{"TwelveByteName", 24, "한가람", "바람결", "흰구름", "성도(한가람바람결:흰구름)"},
                      OwnerCase{"NoSurname", 1, "", "나", "", "북평(나:)"},
                      // The first location byte is unsigned here: 51 and 200 have no entry.
                      OwnerCase{"UnknownPlace51", 51, "가", "나", "다", "?51 (가나:다)"},
                      OwnerCase{"UnknownPlace200", 200, "가", "나", "다", "?200(가나:다)"}),
    ByNameField{});

// The second location byte holds 0x80. The expected 평원 must come from the first byte, 0x05, alone.
TEST(Treasures, OnlyTheFirstLocationByteCounts) {
  SaveBuilder save;
  save.Officer(5).Name("가", "나").Byte(OFF_LOCATION, 0x05).Byte(OFF_LOCATION + 1, 0x80);
  save.Treasure(0, "검", 5);
  EXPECT_CP949(Rows(save)[0].owner, "평원(가나:)");
}

TEST(Treasures, NameHalvesAreTakenAsStored) {
  SaveBuilder save;
  // Each half ends at its own first NUL; nothing after it in the half is shown.
  save.Officer(6).RawName(std::string("\xB0\xA1\0Z\0\0\xB3\xAA\0Y\0\0", 12)).Location(0);
  save.Treasure(0, "검", 6);
  // The letters after each NUL must not show up in the owner text. With no style name, nothing
  // follows the colon.
  EXPECT_CP949(Rows(save)[0].owner, "양평(가나:)");
}

// Treasure names take ten bytes with no terminator of their own. Name 3 fills all ten bytes, and
// the XY written right after them must not be appended. Name 4 stops at its first NUL, so B is
// dropped.
TEST(Treasures, TenByteNamesWholeAndNothingAfter) {
  SaveBuilder save;
  save.Treasure(3, "붉은노을칼", 0xFFFF);
  save.Bytes(TreasureOffset(3) + 10, {'X', 'Y'});
  save.Treasure(4, "", 0xFFFF);
  save.Bytes(TreasureOffset(4), {'A', 0, 'B'});
  const auto rows = Rows(save);
  EXPECT_CP949(rows[3].item, "붉은노을칼");
  EXPECT_EQ(rows[4].item, "A");
}

struct BadOwnerCase {
  const char* name;  // the case's name
  int owner;
  bool valid;
};

class OwnerRangeTest : public ::testing::TestWithParam<BadOwnerCase> {};
TEST_P(OwnerRangeTest, OnlyOfficerIndexesAreLookedUp) {
  SaveBuilder save;
  save.Officer(649).Name("가", "나").StyleName("다").Location(4);
  save.Treasure(0, "검", GetParam().owner);
  const std::string owner = Rows(save)[0].owner;
  if (GetParam().valid) {
    EXPECT_CP949(owner, "업  (가나:다)");
  } else {
    EXPECT_EQ(owner, "?" + std::to_string(GetParam().owner));
  }
  // This is checked for every case, the valid 649 included, so BadOwnerText's result depends on
  // the number alone.
  EXPECT_EQ(BadOwnerText(GetParam().owner), "?" + std::to_string(GetParam().owner));
}
INSTANTIATE_TEST_SUITE_P(Cases, OwnerRangeTest,
                         ::testing::Values(BadOwnerCase{"LastOfficer", 649, true},
                                           BadOwnerCase{"FirstPastLastOfficer", 650, false},
                                           BadOwnerCase{"Owner4096", 4096, false},
                                           BadOwnerCase{"Owner65534", 65534, false}),
                         ByNameField{});

// The builder writes owner 0 for treasure 35, then the two raw owner bytes are overwritten with 05
// 00. Officer 5 at place 2 (계) must appear, so the low byte comes first.
TEST(Treasures, OwnerBytesAreLittleEndian) {
  SaveBuilder save;
  save.Officer(5).Name("가", "나").Location(2);
  save.Treasure(35, "검", 0);
  save.Bytes(540108, {0x05, 0x00});  // last treasure's owner field
  EXPECT_CP949(Rows(save)[35].owner, "계  (가나:)");
}

// The cut falls inside the third treasure record. Bytes past the end are expected to read as
// zeros: name 3 keeps only the bytes present, every later name is empty, and every owner from row
// 2 on names officer 0.
TEST(Treasures, ShortFileGivesZerosNeverAReadOutside) {
  SaveBuilder save;
  save.Officer(0).Name("가", "나").StyleName("다라").Location(4);
  save.Treasure(0, "달빛검", 0xFFFF).Treasure(1, "별빛창", 0).Treasure(2, "새벽활", 0xFFFF);
  save.Truncate(TreasureOffset(2) + 4);  // two bytes of the third name
  const auto rows = Rows(save);
  ASSERT_EQ(rows.size(), 36u);
  EXPECT_CP949(rows[0].item, "달빛검");
  EXPECT_CP949(rows[0].owner, "미발견");
  EXPECT_CP949(rows[1].owner, "업  (가나:다라)");
  EXPECT_CP949(rows[2].item, "새벽");
  // Past the end the owner bytes read 00 00: officer 0.
  for (int t = 2; t < 36; ++t) EXPECT_CP949(rows[t].owner, "업  (가나:다라)") << t;
  for (int t = 3; t < 36; ++t) EXPECT_EQ(rows[t].item, "") << t;
}

// The cut falls 20 bytes into officer 0's record. The name bytes before the cut stay, but the
// missing location byte reads as zero (양평). Every one of the 36 owners is expected to name this
// officer.
TEST(Treasures, FileEndingInsideTheOfficerTable) {
  SaveBuilder save;
  save.Officer(0).Name("가", "나").Location(4);
  save.Truncate(OfficerOffset(0) + 20);  // the location byte is gone
  const auto rows = Rows(save);
  ASSERT_EQ(rows.size(), 36u);
  for (const TreasureRow& r : rows) EXPECT_CP949(r.owner, "양평(가나:)");
}

// With no bytes at all, every owner reads as officer 0, at place 0, with empty name halves, hence
// 양평(:).
TEST(Treasures, EmptyFile) {
  SaveBuilder save;
  save.Truncate(0);
  const auto rows = Rows(save);
  ASSERT_EQ(rows.size(), 36u);
  for (const TreasureRow& r : rows) EXPECT_CP949(r.owner, "양평(:)");
}

class LoadTreasuresTest : public InTempDir {};

// A missing file gives false and leaves rows empty. An existing save gives true and 36 rows. A
// directory path gives false again.
TEST_F(LoadTreasuresTest, OpensReadsAndReportsAMissingFile) {
  std::vector<TreasureRow> rows;
  EXPECT_FALSE(LoadTreasureRows("Saveda01.s6", rows));
  EXPECT_TRUE(rows.empty());
  SaveBuilder save;
  save.Treasure(0, "달빛검", 0xFFFF);
  save.Write("Saveda01.s6");
  ASSERT_TRUE(LoadTreasureRows("Saveda01.s6", rows));
  ASSERT_EQ(rows.size(), 36u);
  EXPECT_CP949(rows[0].item, "달빛검");
  std::filesystem::create_directory("dir");
  EXPECT_FALSE(LoadTreasureRows("dir", rows));
}

// In a full save every name is non-empty and at most ten bytes, and every owned row contains a
// parenthesis. At least one row, but not all 36, must be unowned.
TEST(Treasures, FullSaveNamesEveryTreasure) {
  const auto rows = Rows(FullSave(2));
  ASSERT_EQ(rows.size(), 36u);
  int none = 0;
  for (const TreasureRow& r : rows) {
    EXPECT_FALSE(r.item.empty());
    EXPECT_LE(r.item.size(), 10u);
    if (r.owner == K("미발견")) {
      ++none;
    } else {
      EXPECT_NE(r.owner.find('('), std::string::npos) << Cp949ToUtf8(r.owner);
    }
  }
  EXPECT_GT(none, 0);
  EXPECT_LT(none, 36);
}

}  // namespace
}  // namespace velo::test
