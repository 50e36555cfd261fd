// Loading a save into the officer list: inclusion rule, results, the save's
// identity, title, cell texts and short files.
#include "officer_list.h"

#include "case_names.h"
#include "layout.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velo::test {
namespace {

// Each test writes saves in the working folder and loads them into a single OfficerList, so a test
// can load twice and see what the second load keeps or replaces.
class LoadSaveTest : public InTempDir {
protected:
  // The title is read right after every load, failed ones included, so a test can check that a
  // refused file leaves the earlier title in place.
  int Load(const std::string& path, bool requireSlotName = true) {
    const int result =
        m_list.load(path, requireSlotName ? OfficerList::Names::SlotsOnly : OfficerList::Names::Any);
    m_title = m_list.title();
    return result;
  }
  // Cells come back as stored, in code page 949, so callers compare them with K(...) or with plain
  // ASCII.
  std::vector<std::string> Column(int c) const {
    std::vector<std::string> out;
    for (int r = 0; r < m_list.rowCount(); ++r) out.push_back(m_list.rows().GetCell(r, c));
    return out;
  }
  // A list that a previous load of slot 7 left behind, sorted twice so that
  // two columns have turned their directions.
  void SeedPreviousState() {
    SaveBuilder previous;
    previous.DateText("222년 1월");
    previous.Officer(3).Name("prev", "ious").Status(2);
    previous.Write("Saveda07.s6");
    ASSERT_EQ(Load("Saveda07.s6"), 0);
    // Column 0 begins ascending and column 8 descending; one click on each turns both.
    m_list.clickColumn(0);
    m_list.clickColumn(8);
    m_previousTitle = m_list.title();
    ASSERT_FALSE(m_previousTitle.empty());
  }
  // Everything a refused load must keep: the row named prev plus ious, slot 7, year 222 from 222년
  // 1월, the clicked directions and the title.
  void ExpectPreviousStateExceptFileName() const {
    ASSERT_EQ(m_list.rowCount(), 1);
    EXPECT_EQ(m_list.rows().GetCell(0, 0), "previous");
    EXPECT_EQ(m_list.slot(), 7);
    EXPECT_EQ(m_list.year(), 222);
    // Columns 0 to 6 begin ascending and the rest descending. After the two clicks, column 0 is
    // descending and column 8 is ascending.
    for (int c = 0; c < 24; ++c) EXPECT_EQ(m_list.ascendingNext(c), c <= 6 ? c != 0 : c == 8) << c;
    EXPECT_EQ(m_list.title(), m_previousTitle);
  }

  OfficerList m_list;
  std::string m_title;
  std::string m_previousTitle;
};

TEST_F(LoadSaveTest, RowShowsEveryCellInItsFormat) {
  SaveBuilder save;
  save.Officer(0).Name("가", "나다").StyleName("라마").Status(2).Dream(3).Location(4).BirthYear(170).DebutYear(185);
  save.Officer(0).Cur({80, 70, 60, 50, 40}).Max({100, 99, 98, 97, 96}).AmbitionLoyalty(10, 7);
  save.Officer(0).BraveryCalmness(5, 3).Growth(2).Discontent(99);
  save.Write("Saveda01.s6");

  ASSERT_EQ(Load("Saveda01.s6"), 0);
  ASSERT_EQ(m_list.rowCount(), 1);
  const std::vector<std::string> expected = {"가나다", "라마", "패권", "업",    " 21",  "185", "170", " 60.0",
                                             " 80",    " 70", " 60",  " 50",  " 40",  " 98.0", "100", " 99",
                                             " 98",    " 97", " 96",  "10",   " 7",   " 5",   " 3",  "보통"};
  for (int c = 0; c < 24; ++c) EXPECT_CP949(m_list.rows().GetCell(0, c), expected[c]) << "column " << c;
}

struct BoundCase {
  const char* name;  // the case's name
  int index;
  bool listed;
};

class InclusionBoundTest : public LoadSaveTest, public ::testing::WithParamInterface<BoundCase> {};
// Records 520 to 549 are left out whatever they hold; the cases check both edges and one record
// inside the range.
TEST_P(InclusionBoundTest, OnlyRecordsOutside520To549) {
  SaveBuilder save;
  save.Officer(GetParam().index).Name("가", "나").Status(2);
  save.Write("Saveda02.s6");
  ASSERT_EQ(Load("Saveda02.s6"), 0);
  EXPECT_EQ(m_list.rowCount(), GetParam().listed ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Cases, InclusionBoundTest,
                         ::testing::Values(BoundCase{"FirstRecord", 0, true}, BoundCase{"Record519", 519, true},
                                           BoundCase{"Record520", 520, false}, BoundCase{"Record535", 535, false},
                                           BoundCase{"Record549", 549, false}, BoundCase{"Record550", 550, true},
                                           BoundCase{"LastRecord", 649, true}),
                         ByNameField{});

// Records 520 and 549 fall out, and the rest keep record order.
TEST_F(LoadSaveTest, RowsFollowRecordOrder) {
  SaveBuilder save;
  const int indexes[] = {0, 7, 519, 520, 549, 550, 649};
  for (int i : indexes) save.Officer(i).Name("가", std::to_string(i)).Status(2);
  save.Write("Saveda02.s6");
  ASSERT_EQ(Load("Saveda02.s6"), 0);
  const std::vector<std::string> names = {K("가0"), K("가7"), K("가519"), K("가550"), K("가649")};
  EXPECT_EQ(Column(0), names);
}

// first and second are the bytes written at OFF_STATUS and at OFF_STATUS + 1.
struct StatusCase {
  const char* name;  // the case's name
  std::uint8_t first, second;
  bool listed;
};

class StatusRuleTest : public LoadSaveTest, public ::testing::WithParamInterface<StatusCase> {};
// Only a first status byte of exactly 2 lists a record. The second byte is ignored, and 0x82 and
// 0x42 both fail, so no bits are masked off.
TEST_P(StatusRuleTest, OnlyCodeTwo) {
  SaveBuilder save;
  save.Officer(10).Name("가", "나").Byte(OFF_STATUS, GetParam().first).Byte(OFF_STATUS + 1, GetParam().second);
  save.Write("Saveda04.s6");
  ASSERT_EQ(Load("Saveda04.s6"), 0);
  EXPECT_EQ(m_list.rowCount(), GetParam().listed ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusRuleTest,
    ::testing::Values(StatusCase{"CodeTwo", 2, 0, true}, StatusCase{"CodeTwoHighSecondByte", 2, 0x7F, true},
                      StatusCase{"CodeTwoWithHighBit", 0x82, 0, false}, StatusCase{"TwoInSecondByte", 0, 2, false},
                      StatusCase{"CodeOne", 1, 0, false}, StatusCase{"CodeThree", 3, 0, false},
                      StatusCase{"CodeFive", 5, 0, false}, StatusCase{"CodeSix", 6, 0, false},
                      StatusCase{"CodeFF", 0xFF, 0, false}, StatusCase{"CodeTwoInHighNibble", 0x42, 0, false}),
    ByNameField{});

// The slot 3 file is written before the seed, which then loads slot 7. The later load of slot 3
// lists nobody, since status 5 is not listed, yet it still takes its path, slot, year and title
// and resets the directions.
TEST_F(LoadSaveTest, EmptyListStillLoadsAndSetsTheDocument) {
  SaveBuilder save;
  // The description starts at byte 14. The eleven bytes of [03] 제3장 and its blank end at byte 25,
  // so the ten-byte date field holds 194년 07월.
  save.Description("[03] 제3장 194년 07월 모래섬");
  save.Officer(5).Status(5).Name("가", "나");
  save.Write("Saveda03.s6");
  SeedPreviousState();

  ASSERT_EQ(Load("Saveda03.s6"), 0);
  EXPECT_EQ(m_list.rowCount(), 0);
  EXPECT_EQ(m_list.path(), "Saveda03.s6");
  EXPECT_EQ(m_list.slot(), 3);
  EXPECT_EQ(m_list.year(), 194);
  for (int c = 0; c < 24; ++c) EXPECT_EQ(m_list.ascendingNext(c), c <= 6) << c;
  EXPECT_CP949(m_title, "Saveda03(194년 07월) - Velo 장수탐색기");
}

// A failed open returns -1 and keeps even the path.
TEST_F(LoadSaveTest, MissingFileChangesNothing) {
  SeedPreviousState();
  EXPECT_EQ(Load("Saveda01.s6"), -1);
  EXPECT_EQ(m_list.path(), "Saveda07.s6");
  ExpectPreviousStateExceptFileName();
}

// A folder under a slot name exists but cannot be read as a file, so the load returns -1.
TEST_F(LoadSaveTest, DirectoryUnderASlotNameCannotBeOpened) {
  std::filesystem::create_directory("Saveda01.s6");
  SeedPreviousState();
  EXPECT_EQ(Load("Saveda01.s6"), -1);
  EXPECT_EQ(m_list.path(), "Saveda07.s6");
  ExpectPreviousStateExceptFileName();
}

TEST_F(LoadSaveTest, EmptyNameCannotBeOpened) {
  SeedPreviousState();
  EXPECT_EQ(Load(""), -1);
  EXPECT_EQ(m_list.path(), "Saveda07.s6");
  ExpectPreviousStateExceptFileName();
}

struct FileNameCase {
  const char* name;  // the case's name
  std::string fileName;
};

class NotASlotNameTest : public LoadSaveTest, public ::testing::WithParamInterface<FileNameCase> {};
// A result of -2 marks a name that is not a slot name. The path becomes that name, but the rows,
// slot, year, directions and title stay as they were.
TEST_P(NotASlotNameTest, RefusedWithOnlyTheFileNameKept) {
  const std::string name = GetParam().fileName;
  // Lets the InFolder case write dir/Saveda01.s6.
  std::filesystem::create_directories("dir");
  SaveBuilder save;
  save.Officer(0).Status(2);
  save.Write(name);
  SeedPreviousState();
  EXPECT_EQ(Load(name), -2);
  EXPECT_EQ(m_list.path(), name);
  ExpectPreviousStateExceptFileName();
}
// Only the bare names Saveda01.s6 to Saveda10.s6 pass. Letter case, the slot number, the digit
// count, any folder part and a trailing blank all count against a name.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotASlotNameTest,
    ::testing::Values(FileNameCase{"OtherName", "save.s6"}, FileNameCase{"UpperCase", "SAVEDA01.S6"},
                      FileNameCase{"Slot0", "Saveda00.s6"}, FileNameCase{"Slot11", "Saveda11.s6"},
                      FileNameCase{"OneDigit", "Saveda1.s6"}, FileNameCase{"DotSlash", "./Saveda01.s6"},
                      FileNameCase{"InFolder", "dir/Saveda01.s6"}, FileNameCase{"TrailingBlank", "Saveda01.s6 "}),
    ByNameField{});

// Names::Any lifts the slot-name rule, so any file name loads.
TEST_F(LoadSaveTest, AnyNameLoadsWhenTheSlotRuleIsOff) {
  SaveBuilder save;
  save.DateText("190년 03월");
  save.Officer(0).Name("가", "나").Status(2);
  save.Write("export.bin");
  ASSERT_EQ(Load("export.bin", false), 0);
  EXPECT_EQ(m_list.rowCount(), 1);
  EXPECT_EQ(m_list.path(), "export.bin");
  // A name that is not a slot name begins the title itself.
  EXPECT_CP949(m_title, "export.bin(190년 03월) - Velo 장수탐색기");
}

struct TitleCase {
  const char* name;  // the case's name
  std::string file;
  std::string description;                // UTF-8, at 14
  std::vector<std::uint8_t> dateBytes;    // raw bytes at 25 (after the description)
  std::string expected;                   // UTF-8
};

class TitleTest : public LoadSaveTest, public ::testing::WithParamInterface<TitleCase> {};
TEST_P(TitleTest, SlotAndDateText) {
  SaveBuilder save;
  save.Description(GetParam().description);
  // Date bytes are written from DATE_OFFSET on, over whatever the description put there.
  long at = DATE_OFFSET;
  for (std::uint8_t b : GetParam().dateBytes) save.PutByte(at++, b);
  save.Write(GetParam().file);
  ASSERT_EQ(Load(GetParam().file), 0);
  EXPECT_CP949(m_title, GetParam().expected);
}
// The date field is ten bytes long. When twelve bytes are written without a NUL, only ten show; a
// NUL ends the date earlier.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleTest,
    ::testing::Values(
        TitleCase{"Slot10WithDescription",
                  "Saveda10.s6",
                  "[10] 제1장 190년 03월 누리성",
                  {},
                  "Saveda10(190년 03월) - Velo 장수탐색기"},
        TitleCase{"YearOnly", "Saveda01.s6", "", {'1', '9', '0'}, "Saveda01(190) - Velo 장수탐색기"},
        TitleCase{"NoDate", "Saveda05.s6", "", {}, "Saveda05() - Velo 장수탐색기"},
        // All ten bytes without a NUL, and the description goes on after them.
        TitleCase{"TenBytesWithoutNul",
                  "Saveda02.s6",
                  "",
                  {'1', '9', '0', '1', '2', '3', '4', '5', '6', '7', 'X', 'Y'},
                  "Saveda02(1901234567) - Velo 장수탐색기"},
        TitleCase{"NulEndsTheDate", "Saveda09.s6", "", {'2', '0', '8', 0, 'Z'}, "Saveda09(208) - Velo 장수탐색기"}),
    ByNameField{});

struct AgeCase {
  const char* name;  // the case's name
  const char* year;
  int birth;
  std::string cell;
};

class AgeTest : public LoadSaveTest, public ::testing::WithParamInterface<AgeCase> {};
TEST_P(AgeTest, GameYearMinusBirthPlusOne) {
  SaveBuilder save;
  save.DateText(GetParam().year);
  save.Officer(1).Status(2).BirthYear(GetParam().birth);
  save.Write("Saveda06.s6");
  ASSERT_EQ(Load("Saveda06.s6"), 0);
  ASSERT_EQ(m_list.rowCount(), 1);
  EXPECT_EQ(m_list.rows().GetCell(0, 4), GetParam().cell);
}
// Age is year - birth + 1, padded to three characters. 190 - 195 + 1 = -4 shows as  -4, while 90 -
// 1000 + 1 = -909 needs four characters. The year abc reads as 0, so birth year 0 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgeTest,
    ::testing::Values(AgeCase{"BornThisYear", "190", 190, "  1"}, AgeCase{"TwentyOne", "190", 170, " 21"},
                      AgeCase{"BornNextYear", "190", 191, "  0"}, AgeCase{"BornFiveYearsLater", "190", 195, " -4"},
                      AgeCase{"BirthYearZero", "190", 0, "191"}, AgeCase{"NegativeThreeDigits", "090", 1000, "-909"},
                      AgeCase{"YearNotANumber", "abc", 0, "  1"}),
    ByNameField{});

// Growth 3 shows 신동 for records 191 and 405 and 조숙 for records 190 and 406, so the label depends
// on the record index.
TEST_F(LoadSaveTest, ProdigiesShowSindongWhateverTheirBits) {
  SaveBuilder save;
  for (int i : {190, 191, 405, 406}) save.Officer(i).Status(2).Growth(3);
  save.Write("Saveda07.s6");
  ASSERT_EQ(Load("Saveda07.s6"), 0);
  const std::vector<std::string> expected = {K("조숙"), K("신동"), K("신동"), K("조숙")};
  EXPECT_EQ(Column(23), expected);
}

// Codes with no table entry show ? followed by the number. The location byte 0xFB reads as a
// signed byte, giving -5.
TEST_F(LoadSaveTest, CodesOutsideTheTablesShowPlaceholders) {
  SaveBuilder save;
  save.Officer(0).Status(2).Dream(11).Location(51);
  save.Officer(1).Status(2).Dream(-1).Location(0xFB);
  save.Write("Saveda08.s6");
  ASSERT_EQ(Load("Saveda08.s6"), 0);
  EXPECT_EQ(Column(2), (std::vector<std::string>{"?11", "?-1"}));
  EXPECT_EQ(Column(3), (std::vector<std::string>{"?51", "?-5"}));
}

TEST_F(LoadSaveTest, SixHundredTwentyRowsOfAFullSave) {
  FullSave(7).Write("Saveda01.s6");
  SaveBuilder withoutSkipped = FullSave(7);
  // The thirty records from SKIP_FIRST to SKIP_LAST get status 0, which on its own would keep them
  // out.
  for (int i = SKIP_FIRST; i <= SKIP_LAST; ++i) withoutSkipped.Officer(i).Status(0);
  withoutSkipped.Write("Saveda02.s6");

  ASSERT_EQ(Load("Saveda01.s6"), 0);
  EXPECT_EQ(m_list.rowCount(), 620);
  std::vector<TextStore::Row> rows;
  // The rows are copied so they can be compared after the second load replaces them.
  for (int r = 0; r < m_list.rowCount(); ++r) rows.push_back(m_list.rows().GetRow(r));

  // The thirty skipped records add nothing: the same list as without them.
  ASSERT_EQ(Load("Saveda02.s6"), 0);
  ASSERT_EQ(m_list.rowCount(), 620);
  for (int r = 0; r < 620; ++r) ASSERT_EQ(m_list.rows().GetRow(r), rows[static_cast<std::size_t>(r)]) << r;
}

// A reload keeps no sort: the rows return to record order and every column returns to its first
// direction.
TEST_F(LoadSaveTest, ReloadRestoresDirectionsAndRecordOrder) {
  SaveBuilder save;
  save.Officer(0).Name("다", "").Status(2);
  save.Officer(1).Name("가", "").Status(2);
  save.Officer(2).Name("나", "").Status(2);
  save.Write("Saveda01.s6");
  ASSERT_EQ(Load("Saveda01.s6"), 0);
  m_list.clickColumn(0);
  m_list.clickColumn(8);
  ASSERT_EQ(Column(0), (std::vector<std::string>{K("가"), K("나"), K("다")}));
  ASSERT_EQ(Load("Saveda01.s6"), 0);
  EXPECT_EQ(Column(0), (std::vector<std::string>{K("다"), K("가"), K("나")}));
  for (int c = 0; c < 24; ++c) EXPECT_EQ(m_list.ascendingNext(c), c <= 6) << c;
}

TEST_F(LoadSaveTest, NonSaveFileUnderASlotNameLoads) {
  std::FILE* f = std::fopen("Saveda04.s6", "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("not a save at all, just text", f);
  std::fclose(f);
  // Text under a slot name still loads: no record has status 2, and no digits sit where the year
  // is read.
  ASSERT_EQ(Load("Saveda04.s6"), 0);
  EXPECT_EQ(m_list.rowCount(), 0);
  EXPECT_EQ(m_list.year(), 0);  // bytes 25..27 are "ext"
}

struct ShortCase {
  const char* name;  // the case's name
  std::size_t size;
  int rows;
  int year;
  std::string title;  // UTF-8
};

class ShortFileTest : public LoadSaveTest, public ::testing::WithParamInterface<ShortCase> {};
// Bytes past the end read as zero, so a cut file loads with fewer rows and a shorter date.
TEST_P(ShortFileTest, BytesPastTheEndReadAsZero) {
  SaveBuilder save;
  save.DateText("190년 03월");
  for (int i = 0; i < 3; ++i) {
    save.Officer(i).Name("가", "나").Status(2).BirthYear(170).DebutYear(185).Cur({50, 50, 50, 50, 50});
    save.Officer(i).Max({60, 60, 60, 60, 60}).Location(4).Dream(3).AmbitionLoyalty(9, 9).Growth(2);
  }
  // Record 649 holds only status 2, so it is listed once its status byte is in the file.
  save.Officer(649).Status(2);
  save.Truncate(GetParam().size);
  save.Write("Saveda01.s6");
  ASSERT_EQ(Load("Saveda01.s6"), 0);
  EXPECT_EQ(m_list.rowCount(), GetParam().rows);
  EXPECT_EQ(m_list.year(), GetParam().year);
  EXPECT_CP949(m_title, GetParam().title);
}
// At size 27, bytes 25 and 26 give the year 19; size 30 adds the 0 and the two bytes of 년. Record
// 649's status byte lies 34 bytes into its record, so a file of OfficerOffset(649) + 34 bytes
// leaves it out, and one byte more lists it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortFileTest,
    ::testing::Values(ShortCase{"EmptyFile", 0, 0, 0, "Saveda01() - Velo 장수탐색기"},
                      ShortCase{"BeforeTheDate", 20, 0, 0, "Saveda01() - Velo 장수탐색기"},
                      ShortCase{"CutInTheYear", 27, 0, 19, "Saveda01(19) - Velo 장수탐색기"},
                      ShortCase{"CutAfterTheYear", 30, 0, 190, "Saveda01(190년) - Velo 장수탐색기"},
                      ShortCase{"EndsBeforeFirstRecord", static_cast<std::size_t>(OFFICER_TABLE_OFFSET), 0, 190,
                                "Saveda01(190년 03월) - Velo 장수탐색기"},
                      ShortCase{"CutInSecondRecord", static_cast<std::size_t>(OfficerOffset(1) + 40), 2, 190,
                                "Saveda01(190년 03월) - Velo 장수탐색기"},
                      ShortCase{"CutBeforeLastStatus", static_cast<std::size_t>(OfficerOffset(649) + 34), 3, 190,
                                "Saveda01(190년 03월) - Velo 장수탐색기"},
                      ShortCase{"EndsAfterLastStatus", static_cast<std::size_t>(OfficerOffset(649) + 35), 4, 190,
                                "Saveda01(190년 03월) - Velo 장수탐색기"},
                      ShortCase{"FullLength", 520116, 4, 190, "Saveda01(190년 03월) - Velo 장수탐색기"}),
    ByNameField{});

// At 40 bytes into the record, the name, style name and years survive. The dream, place,
// abilities, traits and growth lie past the end and read as zero, so they show 왕좌, 양평, 0 and 만성
// instead of the values that were set.
TEST_F(LoadSaveTest, RecordCutInTheMiddleShowsZeros) {
  SaveBuilder save;
  save.Officer(1).Name("가", "나").StyleName("다라").Status(2).BirthYear(170).DebutYear(185);
  save.Officer(1).Cur({50, 50, 50, 50, 50}).Max({60, 60, 60, 60, 60}).Location(4).Dream(3);
  save.Officer(1).AmbitionLoyalty(9, 9).BraveryCalmness(5, 5).Growth(2);
  save.Truncate(OfficerOffset(1) + 40);  // abilities and codes are gone
  save.Write("Saveda01.s6");
  ASSERT_EQ(Load("Saveda01.s6"), 0);
  ASSERT_EQ(m_list.rowCount(), 1);
  const std::vector<std::string> expected = {"가나", "다라", "왕좌", "양평", " 21", "185", "170", "  0.0",
                                             "  0",  "  0",  "  0",  "  0",  "  0", "  0.0", "  0", "  0",
                                             "  0",  "  0",  "  0",  " 0",   " 0",  " 0",   " 0",  "만성"};
  for (int c = 0; c < 24; ++c) EXPECT_CP949(m_list.rows().GetCell(0, c), expected[c]) << "column " << c;
}

}  // namespace
}  // namespace velo::test
