// Cell formats: "%3d", "%2d", "%5.1f" of sum / 5.0 and "%-4s", widths in bytes.
#include "cells.h"

#include "case_names.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace velo::test {
namespace {

struct IntCase {
  const char* name;  // the case's name
  int value, width;
  std::string expected;
};

class FormatIntTest : public ::testing::TestWithParam<IntCase> {};
TEST_P(FormatIntTest, AsPrintf) { EXPECT_EQ(FormatInt(GetParam().value, GetParam().width), GetParam().expected); }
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

struct AverageCase {
  const char* name;  // the case's name
  int sum;
  std::string expected;
};

class FormatAverageTest : public ::testing::TestWithParam<AverageCase> {};
TEST_P(FormatAverageTest, SumDividedByFive) { EXPECT_EQ(FormatAverage(GetParam().sum), GetParam().expected); }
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

struct PadCase {
  const char* name;  // the case's name
  std::string text;  // UTF-8
  std::string expected;
};

class PadRightTest : public ::testing::TestWithParam<PadCase> {};
TEST_P(PadRightTest, FourBytes) { EXPECT_CP949(PadRight(K(GetParam().text), 4), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, PadRightTest,
                         ::testing::Values(PadCase{"OneSyllable", "업", "업  "}, PadCase{"OtherSyllable", "계", "계  "},
                                           PadCase{"TwoSyllablesFill", "양평", "양평"}, PadCase{"Empty", "", "    "},
                                           PadCase{"ThreeBytes", "?51", "?51 "}, PadCase{"FourBytes", "?128", "?128"},
                                           PadCase{"FiveBytesStay", "abcde", "abcde"},
                                           PadCase{"SixBytesStay", "양평양", "양평양"}),
                         ByNameField{});

TEST(Cells, CellSettersFillTheirColumns) {
  TextStore store;
  InsertNameItem(store, 0, K("가나"));
  SetStyleNameCell(store, 0, K("다라"));
  SetDreamCell(store, 0, 10);
  SetLocationCell(store, 0, 4);
  SetAgeCell(store, 0, 1);
  SetDebutYearCell(store, 0, 200);
  SetBirthYearCell(store, 0, 190);
  SetCurAverageCell(store, 0, 387);
  for (int k = 0; k < 5; ++k) SetCurAbilityCell(store, 0, k, k + 1);
  SetMaxAverageCell(store, 0, 500);
  for (int k = 0; k < 5; ++k) SetMaxAbilityCell(store, 0, k, 100 - k);
  SetAmbitionCell(store, 0, 9);
  SetLoyaltyCell(store, 0, 15);
  SetBraveryCell(store, 0, 0);
  SetCalmnessCell(store, 0, 7);
  SetGrowthTypeCell(store, 0, 405, 0);
  const std::vector<std::string> expected = {"가나", "다라", "은둔", "업", "  1", "200", "190", " 77.4",
                                             "  1", "  2", "  3", "  4", "  5", "100.0", "100", " 99",
                                             " 98", " 97", " 96", " 9", "15", " 0", " 7", "신동"};
  ASSERT_EQ(store.RowCount(), 1);
  for (int c = 0; c < 24; ++c) EXPECT_CP949(store.GetCell(0, c), expected[c]) << "column " << c;
}

TEST(Cells, InsertNameItemInsertsAtTheRowIndex) {
  TextStore store;
  InsertNameItem(store, 0, "B");
  InsertNameItem(store, 0, "A");
  InsertNameItem(store, 2, "C");
  ASSERT_EQ(store.RowCount(), 3);
  EXPECT_EQ(store.GetCell(0, 0), "A");
  EXPECT_EQ(store.GetCell(1, 0), "B");
  EXPECT_EQ(store.GetCell(2, 0), "C");
}

TEST(TextStore, OutOfRangeCellsReadEmptyAndIgnoreWrites) {
  TextStore store;
  EXPECT_EQ(store.GetCell(0, 0), "");
  store.SetCell(0, 0, "x");
  EXPECT_EQ(store.RowCount(), 0);
  store.InsertRow(5);  // clamped to the end
  store.SetCell(0, 24, "x");
  store.SetCell(0, -1, "x");
  store.SetCell(1, 0, "x");
  EXPECT_EQ(store.GetCell(0, 24), "");
  EXPECT_EQ(store.GetCell(-1, 0), "");
  for (const std::string& cell : store.GetRow(0)) EXPECT_EQ(cell, "");
  store.SwapRows(0, 3);  // nothing to exchange with
  EXPECT_EQ(store.RowCount(), 1);
  store.DeleteAll();
  EXPECT_EQ(store.RowCount(), 0);
}

}  // namespace
}  // namespace velo::test
