// The list's store keeps every text whole: the longest texts the cells make,
// texts longer than a cell holds in place, NUL bytes, and rows that move.
#include "selection_sort.h"
#include "officer_list.h"

#include "layout.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velo::test {
namespace {

struct TextCase {
  const char* name;
  std::string text;
};

class StoreTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(StoreTextTest, KeptWholeThroughSetSwapOverwriteAndRow) {
  const std::string& text = GetParam().text;
  TextStore store;
  store.AppendRow();
  store.AppendRow();
  store.SetCell(0, 5, text);
  store.SetCell(1, 5, "other");
  EXPECT_EQ(store.GetCell(0, 5), text);
  EXPECT_EQ(store.GetRow(0)[5], text);

  store.SwapRows(0, 1);
  EXPECT_EQ(store.GetCell(1, 5), text);
  EXPECT_EQ(store.GetCell(0, 5), "other");

  // A row added after, then moved to the front: the text moves along with its row.
  store.AppendRow();
  store.SwapRows(1, 2);
  store.SwapRows(0, 1);
  EXPECT_EQ(store.GetCell(2, 5), text);

  // Overwritten by a short text, then by a long one, then by itself again.
  store.SetCell(2, 5, "x");
  EXPECT_EQ(store.GetCell(2, 5), "x");
  store.SetCell(2, 5, std::string(40, 'L'));
  EXPECT_EQ(store.GetCell(2, 5), std::string(40, 'L'));
  store.SetCell(2, 5, text);
  EXPECT_EQ(store.GetCell(2, 5), text);
  EXPECT_EQ(store.GetCell(1, 5), "other");

  store.DeleteAll();
  EXPECT_EQ(store.RowCount(), 0);
  store.AppendRow();
  EXPECT_EQ(store.GetCell(0, 5), "");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoreTextTest,
    ::testing::Values(TextCase{"empty", ""}, TextCase{"one_byte", "a"},
                      TextCase{"fifteen_bytes", "123456789012345"}, TextCase{"sixteen_bytes", "1234567890123456"},
                      TextCase{"two_hundred_bytes", std::string(200, '\xB0')},
                      TextCase{"only_a_nul", std::string("\0", 1)},
                      TextCase{"nul_inside", std::string("ab\0cd", 5)},
                      TextCase{"long_with_nuls", std::string("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0x", 18)}),
    [](const auto& info) { return std::string(info.param.name); });

// Long texts in many cells at once, some replaced, some moved: each cell
// keeps its own.
TEST(StoreLongTexts, ManyCellsKeepTheirOwn) {
  TextStore store;
  auto textOf = [](int r, int c, int round) { return std::string(16 + (r + c) % 5, 'a' + c % 26) + std::to_string(r * 100 + c + round); };
  for (int r = 0; r < 10; ++r) {
    store.AppendRow();
    for (int c = 0; c < 24; ++c) store.SetCell(r, c, textOf(r, c, 0));
  }
  for (int r = 0; r < 10; r += 2)
    for (int c = 0; c < 24; c += 3) store.SetCell(r, c, "short");
  for (int r = 0; r < 10; r += 2)
    for (int c = 0; c < 24; c += 6) store.SetCell(r, c, textOf(r, c, 1));
  store.SwapRows(0, 9);
  for (int r = 0; r < 10; ++r) {
    const int from = r == 0 ? 9 : r == 9 ? 0 : r;
    for (int c = 0; c < 24; ++c) {
      std::string want = textOf(from, c, 0);
      if (from % 2 == 0 && c % 3 == 0) want = c % 6 == 0 ? textOf(from, c, 1) : "short";
      EXPECT_EQ(store.GetCell(r, c), want) << "row " << r << " column " << c;
    }
  }
}

// The longest text each cell can hold comes from extreme fields: year "-99",
// birth year 65535, abilities -32896, codes -128. Every one is shown whole.
TEST(LongestCells, ExtremeFieldsShownWhole) {
  SaveBuilder save;
  save.DateText("-99.01.01");
  save.Officer(0).RawName("ABCDEFGHIJKL").StyleName("WXYZ").Status(2).Dream(-128).Location(-128);
  save.Officer(0).BirthYear(65535).DebutYear(65535).AmbitionLoyalty(15, 15).BraveryCalmness(7, 7).Growth(1);
  save.Officer(0).Cur({-32896, -32896, -32896, -32896, -32896}).Max({-32896, -32896, -32896, -32896, -32896});
  save.Officer(1).Name("가", "나").Status(2).Cur({32639, 32639, 32639, 32639, 32639}).Max(0, -1);

  SaveFile file;
  file.OpenBytes(save.Data().data(), save.Data().size());
  OfficerList list;
  ASSERT_EQ(list.load(file, "Saveda01.s6"), LOAD_OK);
  const TextStore& store = list.rows();
  ASSERT_EQ(store.RowCount(), 2);

  const std::vector<std::string> longest = {
      "ABCDEFGHIJKL", "WXYZ", "?-128", "?-128", "-65633", "65535", "65535", "-32896.0",
      "-32896",       "-32896", "-32896", "-32896", "-32896", "-32896.0", "-32896", "-32896",
      "-32896",       "-32896", "-32896", "15", "15", " 7", " 7", K("유망주")};
  for (int c = 0; c < 24; ++c) EXPECT_EQ(store.GetCell(0, c), longest[static_cast<std::size_t>(c)]) << "column " << c;
  EXPECT_EQ(store.GetCell(1, 7), "32639.0");
  EXPECT_EQ(store.GetCell(1, 14), " -1");
}

}  // namespace
}  // namespace velo::test
