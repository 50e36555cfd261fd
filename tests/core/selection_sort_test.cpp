// The header-click sort against a plain selection sort written out here: the
// same rows in the same order, ties included, on every column of synthetic
// saves and on random tables full of equal texts.
#include "officer_list.h"

#include "layout.h"
#include "selection_sort.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace velo::test {
namespace {

// The selection sort as the list has always made it: the first row holding
// the extreme text of the rest wins, equal texts never replace it.
void ReferenceSort(TextStore& store, int n, int column, bool ascending) {
  if (column < 0 || column >= TextStore::kColumns) return;
  if (n > store.RowCount()) n = store.RowCount();
  for (int i = 0; i + 1 < n; ++i) {
    std::string best = store.GetCell(i, column);
    int bestRow = i;
    for (int j = i + 1; j < n; ++j) {
      const std::string text = store.GetCell(j, column);
      if (ascending ? best.compare(text) > 0 : best.compare(text) < 0) {
        best = text;
        bestRow = j;
      }
    }
    if (bestRow != i) store.SwapRows(i, bestRow);
  }
}

std::vector<TextStore::Row> Rows(const TextStore& store) {
  std::vector<TextStore::Row> rows;
  for (int r = 0; r < store.RowCount(); ++r) rows.push_back(store.GetRow(r));
  return rows;
}

// Sorts copies both ways and reports the first row where they part.
::testing::AssertionResult SortsAlike(const TextStore& original, int n, int column, bool ascending) {
  TextStore expected = original;
  ReferenceSort(expected, n, column, ascending);
  TextStore actual = original;
  if (ascending)
    SelectionSortRows(actual, n, column, SortDirection::Ascending);
  else
    SelectionSortRows(actual, n, column, SortDirection::Descending);
  const auto want = Rows(expected);
  const auto got = Rows(actual);
  for (std::size_t r = 0; r < want.size(); ++r) {
    if (want[r] != got[r]) {
      return ::testing::AssertionFailure() << "column " << column << (ascending ? " ascending" : " descending")
                                           << ", n " << n << ": rows part at row " << r << " (expected "
                                           << Hex(want[r][static_cast<std::size_t>(column)]) << ", got "
                                           << Hex(got[r][static_cast<std::size_t>(column)]) << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

TextStore LoadBytes(const SaveBuilder& save) {
  SaveFile file;
  file.OpenBytes(save.Data().data(), save.Data().size());
  OfficerList list;
  EXPECT_EQ(list.load(file, "Saveda01.s6"), LOAD_OK);
  return list.rows();
}

// ----------------------------------------------------------- synthetic saves

struct SaveCase {
  const char* name;
  SaveBuilder (*make)();
};

SaveBuilder SameNames() {
  SaveBuilder save = FullSave(1);
  for (int i = 0; i < OFFICER_COUNT; ++i) save.Officer(i).RawName("ABCDEFGHIJKL");  // 12 bytes: the longest name, equal everywhere
  return save;
}

class SaveSortTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveSortTest, EveryColumnBothWaysAsTheSelectionSort) {
  const TextStore store = LoadBytes(GetParam().make());
  ASSERT_GT(store.RowCount(), 600);
  for (int c = 0; c < TextStore::kColumns; ++c) {
    EXPECT_TRUE(SortsAlike(store, store.RowCount(), c, true));
    EXPECT_TRUE(SortsAlike(store, store.RowCount(), c, false));
  }
}

// Clicks follow one another on the list as it stands: each starts from the
// order the last one left, as in the window.
TEST_P(SaveSortTest, ClickAfterClickAsTheSelectionSort) {
  OfficerList actual(LoadBytes(GetParam().make()));
  TextStore expected = actual.rows();
  for (int column : {23, 0, 8, 8, 3, 19, 23, 13, 1, 0}) {
    const bool ascending = actual.ascendingNext(column);
    actual.clickColumn(column);
    ReferenceSort(expected, expected.RowCount(), column, ascending);
    ASSERT_EQ(Rows(actual.rows()), Rows(expected)) << "after the click on column " << column;
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveSortTest,
                         ::testing::Values(SaveCase{"full_save_seed_1", [] { return FullSave(1); }},
                                           SaveCase{"full_save_seed_7", [] { return FullSave(7); }},
                                           SaveCase{"every_name_the_same", SameNames},
                                           SaveCase{"every_growth_the_same",
                                                    [] {
                                                      SaveBuilder save = FullSave(1);
                                                      for (int i = 0; i < OFFICER_COUNT; ++i)
                                                        save.Officer(i).Growth(1);
                                                      return save;
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- random tables

// Texts that tie often and differ late: empty, NUL bytes inside and at the
// end, bytes above 0x7F, 15 bytes (a cell's inline limit), and longer texts
// that share their first 15 bytes and differ after.
const std::vector<std::string>& TextPool() {
  static const std::vector<std::string> pool = {
      "",
      "a",
      std::string("a\0", 2),
      std::string("a\0b", 3),
      "ab",
      "\x80",
      "\xFF",
      "\xB0\xA1",
      " 5",
      "  5",
      "100",
      "123456789012345",
      "123456789012345x",
      "123456789012345y",
      "123456789012345xz",
      std::string("123456789012345\0", 16),
      "12345678901234",
  };
  return pool;
}

struct RandomCase {
  int rows;
  int distinctTexts;  // how many of the pool the table draws from
  std::uint32_t seed;
};

class RandomTableSortTest : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomTableSortTest, SameRowsInTheSameOrderAsTheSelectionSort) {
  const RandomCase& c = GetParam();
  std::mt19937 random(c.seed);  // the engine's raw output is the same everywhere
  const auto& pool = TextPool();
  TextStore store;
  for (int r = 0; r < c.rows; ++r) {
    store.AppendRow();
    for (int col = 0; col < TextStore::kColumns; ++col)
      store.SetCell(r, col, pool[random() % static_cast<std::uint32_t>(c.distinctTexts)]);
    store.SetCell(r, 23, "row " + std::to_string(r));  // tells equal rows apart
  }
  for (int column : {0, 5, 22}) {
    for (bool ascending : {true, false}) {
      EXPECT_TRUE(SortsAlike(store, c.rows, column, ascending));
      // Only the first rows, the rest left where they are.
      EXPECT_TRUE(SortsAlike(store, c.rows / 2, column, ascending));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, RandomTableSortTest,
                         ::testing::Values(RandomCase{0, 3, 1}, RandomCase{1, 3, 2}, RandomCase{2, 2, 3},
                                           RandomCase{2, 17, 4}, RandomCase{3, 2, 5}, RandomCase{7, 3, 6},
                                           RandomCase{64, 2, 7}, RandomCase{64, 17, 8}, RandomCase{257, 5, 9},
                                           RandomCase{620, 3, 10}, RandomCase{620, 17, 11},
                                           RandomCase{650, 1, 12}),
                         [](const auto& info) {
                           return std::to_string(info.param.rows) + "_rows_of_" +
                                  std::to_string(info.param.distinctTexts) + "_texts";
                         });

}  // namespace
}  // namespace velo::test
