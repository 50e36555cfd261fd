// Cell formats: "%3d", "%2d", "%5.1f" of sum / 5.0 and "%-4s", widths in bytes.
#include "cells.h"

#include "case_names.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velo::test {
namespace {

// One case for FormatInt: `value` printed right-aligned in at least `width` characters, as "%3d"
// or "%2d" would, never cut when the number is wider.
struct IntCase {
  const char* name;  // the case's name
  int value, width;
  std::string expected;
};

class FormatIntTest : public ::testing::TestWithParam<IntCase> {};
// The width is a minimum, not a limit: -100 at width 3 gives "-100", and 65535 gives all five
// digits.
TEST_P(FormatIntTest, AsPrintf) { EXPECT_EQ(FormatInt(GetParam().value, GetParam().width), GetParam().expected); }
// The last argument builds each test's name from its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatIntTest,
    ::testing::Values(IntCase{"OneDigitWidth3", 7, 3, "  7"}, IntCase{"OneDigitWidth2", 7, 2, " 7"},
                      IntCase{"TwoDigits", 10, 3, " 10"}, IntCase{"ThreeDigits", 100, 3, "100"},
                      IntCase{"Zero", 0, 3, "  0"}, IntCase{"NegativeOneDigit", -5, 3, " -5"},
                      IntCase{"NegativeFillsWidth2", -5, 2, "-5"}, IntCase{"NegativeFillsWidth3", -99, 3, "-99"},
                      IntCase{"NegativeOverflowsWidth3", -100, 3, "-100"},
                      IntCase{"FourDigitsOverflow", 1234, 3, "1234"}, IntCase{"FiveDigitsOverflow", 65535, 3, "65535"},
                      IntCase{"TwoDigitsWidth2", 15, 2, "15"}, IntCase{"Width1", 5, 1, "5"},
                      IntCase{"Smallest", -2147483647 - 1, 3, "-2147483648"}),
    ByNameField{});

// One case for FormatAverage: `sum` is the total of five values, and the cell is sum / 5.0 as
// "%5.1f".
struct AverageCase {
  const char* name;  // the case's name
  int sum;
  std::string expected;
};

class FormatAverageTest : public ::testing::TestWithParam<AverageCase> {};
// Worked example: 387 / 5.0 = 77.4, padded to five characters as " 77.4". 5003 gives 1000.6, six
// characters, so the width grows as it does for integers.
TEST_P(FormatAverageTest, SumDividedByFive) { EXPECT_EQ(FormatAverage(GetParam().sum), GetParam().expected); }
// The two extremes follow the same division: 163195 / 5.0 = 32639.0 and -164480 / 5.0 = -32896.0.
// A negative sum under five still keeps its sign, so -1 gives " -0.2".
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatAverageTest,
    ::testing::Values(AverageCase{"Typical", 387, " 77.4"}, AverageCase{"Hundred", 500, "100.0"},
                      AverageCase{"OnePointFour", 7, "  1.4"}, AverageCase{"Zero", 0, "  0.0"},
                      AverageCase{"ZeroPointTwo", 1, "  0.2"}, AverageCase{"Sixty", 300, " 60.0"},
                      AverageCase{"NinetyNinePointEight", 499, " 99.8"},
                      AverageCase{"FourIntegerDigits", 5003, "1000.6"}, AverageCase{"MinusZeroPointTwo", -1, " -0.2"},
                      AverageCase{"MinusOnePointFour", -7, " -1.4"}, AverageCase{"MinusTwoDigits", -387, "-77.4"},
                      AverageCase{"MinusHundred", -500, "-100.0"}, AverageCase{"MinusHundredTwelve", -560, "-112.0"},
                      AverageCase{"LargestSum", 163195, "32639.0"}, AverageCase{"SmallestSum", -164480, "-32896.0"}),
    ByNameField{});

// One case for PadRight to four bytes: `text` is converted before padding, so widths count the
// converted bytes, not the UTF-8 ones.
struct PadCase {
  const char* name;  // the case's name
  std::string text;  // UTF-8
  std::string expected;
};

class PadRightTest : public ::testing::TestWithParam<PadCase> {};
// Worked example: one syllable takes two bytes, so two spaces follow it. Two syllables fill all
// four bytes. An empty text becomes four spaces, and text longer than four bytes ("abcde", three
// syllables) is kept whole, not cut.
TEST_P(PadRightTest, FourBytes) { EXPECT_CP949(PadRight(K(GetParam().text), 4), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, PadRightTest,
                         ::testing::Values(PadCase{"OneSyllable", "업", "업  "}, PadCase{"OtherSyllable", "계", "계  "},
                                           PadCase{"TwoSyllablesFill", "양평", "양평"}, PadCase{"Empty", "", "    "},
                                           PadCase{"ThreeBytes", "?51", "?51 "}, PadCase{"FourBytes", "?128", "?128"},
                                           PadCase{"FiveBytesStay", "abcde", "abcde"},
                                           PadCase{"SixBytesStay", "양평양", "양평양"}),
                         ByNameField{});

// Every column of a loaded row, each from its own field of the record.
TEST(Cells, ALoadFillsEveryColumn) {
  // One record with every field set, so that each of the 24 columns can be traced to a field. The
  // averages follow from the setters: the current values 1..5 sum to 15, and 15 / 5.0 = 3.0; the
  // maximum values 100..96 sum to 490, and 490 / 5.0 = 98.0.
  SaveBuilder save;
  save.Officer(405)
      .Status(2)
      .Name("가", "나")
      .StyleName("다라")
      .Dream(10)
      .Location(4)
      .BirthYear(190)
      .DebutYear(200)
      .Cur({1, 2, 3, 4, 5})
      .Max({100, 99, 98, 97, 96})
      .AmbitionLoyalty(9, 15)
      .BraveryCalmness(0, 7)
      .Growth(0);
  // LoadedRows runs a load over the built save and returns the rows it produced.
  const TextStore store = LoadedRows(save);
  const std::vector<std::string> expected = {"가나", "다라", "은둔", "업", "  1", "200", "190", "  3.0",
                                             "  1", "  2", "  3", "  4", "  5", " 98.0", "100", " 99",
                                             " 98", " 97", " 96", " 9", "15", " 0", " 7", "신동"};
  // ASSERT stops here, so the loop below never reads row 0 of a store that lacks it.
  ASSERT_EQ(store.RowCount(), 1);
  // Dream 10 shows the same text as the DreamLast case. Officer 405 shows the same growth text
  // with Growth(0) here as with growth 1 in the ProdigyB case.
  for (int c = 0; c < 24; ++c) EXPECT_CP949(store.GetCell(0, c), expected[c]) << "column " << c;
}

// Number cells around the edges of their short forms (three digits, two
// digits, averages of 0..4999) as a load writes them.
enum class NumberCell { Ability, Average, Small };

// One case that sets a single record field and reads back the column a load fills from it. `cell`
// picks which field is set and which column is read.
struct NumberCellCase {
  const char* name;  // the case's name
  NumberCell cell;
  int value;  // the ability, the sum of five abilities, or a loyalty (four bits: 0..15)
  std::string expected;
};

class NumberCellTest : public ::testing::TestWithParam<NumberCellCase> {};
// Each branch writes only the field it tests, so the expected text depends on `value` alone.
TEST_P(NumberCellTest, ALoadShowsIt) {
  const NumberCellCase& c = GetParam();
  SaveBuilder save;
  switch (c.cell) {
    case NumberCell::Ability:
      // Cur(0, value) sets the value at index 0 and nothing else; the other current values are
      // left as the builder has them.
      save.Officer(0).Status(2).Cur(0, c.value);
      EXPECT_EQ(LoadedRows(save).GetCell(0, COLUMN_CUR_ABILITY), c.expected);
      break;
    case NumberCell::Average:
      // With four zeros beside `value`, the five-way sum equals `value`, so the average column
      // shows value / 5.0: 49 gives 9.8, and 4999 gives 999.8.
      save.Officer(0).Status(2).Max({c.value, 0, 0, 0, 0});
      EXPECT_EQ(LoadedRows(save).GetCell(0, COLUMN_MAX_AVERAGE), c.expected);
      break;
    case NumberCell::Small:
      // Loyalty uses the two-character form: 9 gives " 9" and 15 fills both characters.
      save.Officer(0).Status(2).AmbitionLoyalty(0, c.value);
      EXPECT_EQ(LoadedRows(save).GetCell(0, COLUMN_LOYALTY), c.expected);
      break;
  }
}
// The cases sit on each side of the points where the width runs out. At 999 an ability still fits
// three characters, and 1000 takes four. -1 fits as " -1", while -100 takes four. An average of
// 999.8 fits five characters, and 1000.0 takes six. The largest ability sum, 32639 / 5.0, gives
// 6527.8.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberCellTest,
    ::testing::Values(
        NumberCellCase{"AbilityZero", NumberCell::Ability, 0, "  0"},
        NumberCellCase{"AbilityNine", NumberCell::Ability, 9, "  9"},
        NumberCellCase{"AbilityTen", NumberCell::Ability, 10, " 10"},
        NumberCellCase{"AbilityNinetyNine", NumberCell::Ability, 99, " 99"},
        NumberCellCase{"AbilityHundred", NumberCell::Ability, 100, "100"},
        NumberCellCase{"AbilityWidestShort", NumberCell::Ability, 999, "999"},
        NumberCellCase{"AbilityFourDigits", NumberCell::Ability, 1000, "1000"},
        NumberCellCase{"AbilityMinusOne", NumberCell::Ability, -1, " -1"},
        NumberCellCase{"AbilityMinusHundred", NumberCell::Ability, -100, "-100"},
        NumberCellCase{"AbilityLargest", NumberCell::Ability, 32639, "32639"},
        NumberCellCase{"AbilitySmallest", NumberCell::Ability, -32896, "-32896"},
        NumberCellCase{"AverageZero", NumberCell::Average, 0, "  0.0"},
        NumberCellCase{"AverageTenthsTwo", NumberCell::Average, 1, "  0.2"},
        NumberCellCase{"AverageTenthsEight", NumberCell::Average, 4, "  0.8"},
        NumberCellCase{"AverageOne", NumberCell::Average, 5, "  1.0"},
        NumberCellCase{"AverageNinePointEight", NumberCell::Average, 49, "  9.8"},
        NumberCellCase{"AverageTen", NumberCell::Average, 50, " 10.0"},
        NumberCellCase{"AverageHundred", NumberCell::Average, 500, "100.0"},
        NumberCellCase{"AverageWidestShort", NumberCell::Average, 4999, "999.8"},
        NumberCellCase{"AverageThousand", NumberCell::Average, 5000, "1000.0"},
        NumberCellCase{"AverageMinusTenths", NumberCell::Average, -1, " -0.2"},
        NumberCellCase{"AverageMinusOne", NumberCell::Average, -5, " -1.0"},
        NumberCellCase{"AverageLargest", NumberCell::Average, 32639, "6527.8"},
        NumberCellCase{"SmallZero", NumberCell::Small, 0, " 0"},
        NumberCellCase{"SmallOneDigit", NumberCell::Small, 9, " 9"},
        NumberCellCase{"SmallWidest", NumberCell::Small, 15, "15"}),
    ByNameField{});

// Code cells come from the tables' texts made once; a code outside its table
// (a record's byte holds -128..127) shows the table's placeholder.
enum class CodeCell { Dream, Place, Growth };

// One case that sets a code field and reads the column showing its table text. `officer` matters
// only for growth: the same code can show different texts for different officers, as ProdigyB
// (officer 405) and BesideProdigyB (officer 404) show with code 1.
struct CodeCellCase {
  const char* name;  // the case's name
  CodeCell cell;
  int officer, code;
  std::string expected;  // UTF-8
};

class CodeCellTest : public ::testing::TestWithParam<CodeCellCase> {};
TEST_P(CodeCellTest, ALoadShowsTheTableText) {
  const CodeCellCase& c = GetParam();
  SaveBuilder save;
  OfficerEditor officer = save.Officer(c.officer);
  officer.Status(2);
  // Growth is the fallback column. Only the dream and place branches change it.
  int column = COLUMN_GROWTH_TYPE;
  if (c.cell == CodeCell::Dream) {
    officer.Dream(c.code);
    column = COLUMN_DREAM;
  } else if (c.cell == CodeCell::Place) {
    officer.Location(c.code);
    column = COLUMN_PLACE;
  } else {
    officer.Growth(c.code);
  }
  EXPECT_CP949(LoadedRows(save).GetCell(0, column), c.expected);
}
// In-table codes give the table text. Any other code gives "?" followed by the code in decimal,
// sign included: 11 gives "?11" and -128 gives "?-128". The cases put the dream table's last entry
// at code 10, the place table's at 50 and the growth table's at 3.
INSTANTIATE_TEST_SUITE_P(Cases, CodeCellTest,
                         ::testing::Values(CodeCellCase{"DreamFirst", CodeCell::Dream, 0, 0, "왕좌"},
                                           CodeCellCase{"DreamLast", CodeCell::Dream, 0, 10, "은둔"},
                                           CodeCellCase{"DreamPastTable", CodeCell::Dream, 0, 11, "?11"},
                                           CodeCellCase{"DreamMinusOne", CodeCell::Dream, 0, -1, "?-1"},
                                           CodeCellCase{"DreamLargestByte", CodeCell::Dream, 0, 127, "?127"},
                                           CodeCellCase{"DreamSmallestByte", CodeCell::Dream, 0, -128, "?-128"},
                                           CodeCellCase{"PlaceFirst", CodeCell::Place, 0, 0, "양평"},
                                           CodeCellCase{"PlaceLast", CodeCell::Place, 0, 50, "저"},
                                           CodeCellCase{"PlacePastTable", CodeCell::Place, 0, 51, "?51"},
                                           CodeCellCase{"PlaceSmallestByte", CodeCell::Place, 0, -128, "?-128"},
                                           CodeCellCase{"GrowthFirst", CodeCell::Growth, 0, 0, "만성"},
                                           CodeCellCase{"GrowthLast", CodeCell::Growth, 0, 3, "조숙"},
                                           CodeCellCase{"ProdigyA", CodeCell::Growth, 191, 3, "신동"},
                                           CodeCellCase{"ProdigyB", CodeCell::Growth, 405, 1, "신동"},
                                           CodeCellCase{"BesideProdigyB", CodeCell::Growth, 404, 1, "유망주"}),
                         ByNameField{});

// A row whose dream or place code lies outside its table takes the string
// way: its neighbours, and its own other cells, keep their texts.
TEST(Cells, PlaceholderRowsBetweenTableRows) {
  // Five officers, mixing in-table and out-of-table codes. The expected rows follow officer order
  // 0, 1, 2, 191, 192, so the officer at index 191 lands on row 3. Its growth 0 shows the same
  // text as ProdigyA's code 3.
  SaveBuilder save;
  save.Officer(0).Status(2).Dream(10).Location(50).Growth(3);
  save.Officer(1).Status(2).Dream(11).Location(0).Growth(1);
  save.Officer(2).Status(2).Dream(0).Location(-1).Growth(2);
  save.Officer(191).Status(2).Dream(-128).Location(127).Growth(0).Cur({1, 2, 3, 4, 5});
  save.Officer(192).Status(2).Dream(1).Location(1).Growth(0);
  const TextStore rows = LoadedRows(save);
  // Five rows are expected for the five officers given status 2 here.
  ASSERT_EQ(rows.RowCount(), 5);
  const std::vector<std::vector<std::string>> expected = {
      {"은둔", "저", "조숙"}, {"?11", "양평", "유망주"}, {"왕좌", "?-1", "보통"},
      {"?-128", "?127", "신동"}, {"대의", "북평", "만성"}};
  for (int r = 0; r < 5; ++r) {
    const std::vector<std::string>& row = expected[static_cast<std::size_t>(r)];
    EXPECT_CP949(rows.GetCell(r, COLUMN_DREAM), row[0]) << "row " << r;
    EXPECT_CP949(rows.GetCell(r, COLUMN_PLACE), row[1]) << "row " << r;
    EXPECT_CP949(rows.GetCell(r, COLUMN_GROWTH_TYPE), row[2]) << "row " << r;
  }
  // Row 3 has both codes outside their tables, yet its numeric cells are still filled: 1 + 2 + 3 +
  // 4 + 5 = 15, and 15 / 5.0 = 3.0.
  EXPECT_EQ(rows.GetCell(3, COLUMN_CUR_AVERAGE), "  3.0");
}

// Every access outside 0..RowCount()-1 rows and 0..23 columns reads as an empty string and changes
// nothing. A write never creates a row: only AppendRow does.
TEST(TextStore, OutOfRangeCellsReadEmptyAndIgnoreWrites) {
  TextStore store;
  EXPECT_EQ(store.GetCell(0, 0), "");
  store.SetCell(0, 0, "x");
  EXPECT_EQ(store.RowCount(), 0);
  store.AppendRow();
  store.SetCell(0, 24, "x");
  store.SetCell(0, -1, "x");
  store.SetCell(1, 0, "x");
  EXPECT_EQ(store.GetCell(0, 24), "");
  EXPECT_EQ(store.GetCell(-1, 0), "");
  // A new row starts with all cells empty, and the three ignored writes above left it that way.
  for (const std::string& cell : store.GetRow(0)) EXPECT_EQ(cell, "");
  store.SwapRows(0, 3);  // nothing to exchange with
  EXPECT_EQ(store.RowCount(), 1);
  store.DeleteAll();
  EXPECT_EQ(store.RowCount(), 0);
}

}  // namespace
}  // namespace velo::test
