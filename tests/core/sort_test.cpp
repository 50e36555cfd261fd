// Column sorting: per-column directions, the selection sort on texts, ties,
// and rows that move whole.
#include "selection_sort.h"
#include "officer_list.h"

#include "case_names.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velo::test {
namespace {

// Rows named by an id; every cell holds "<id>:<column>" except the sort
// column, which holds the given text.
class SortTest : public ::testing::Test {
protected:
  // Clears the store and appends one row per pair, so rows keep the order given. All 24 cells of a
  // row are written as "<id>:<column>" before the sort column is overwritten with its text. The
  // list is then rebuilt from the filled store, so the header clicks in each test act on these
  // rows.
  void Fill(int column, const std::vector<std::pair<std::string, std::string>>& rows) {
    m_store.DeleteAll();
    for (const auto& [id, text] : rows) {
      // The count is read before AppendRow, so r is the index of the row about to be added.
      const int r = m_store.RowCount();
      m_store.AppendRow();
      // Row "B" gets "B:0" through "B:23"; IdsOf later recovers the id from one of these cells.
      for (int c = 0; c < 24; ++c) m_store.SetCell(r, c, id + ":" + std::to_string(c));
      m_store.SetCell(r, column, text);
      m_ids.push_back(id);
    }
    m_list = OfficerList(m_store);
  }
  // The ids in the list's row order (after header clicks).
  std::vector<std::string> Ids(int sortColumn) const { return IdsOf(m_list.rows(), sortColumn); }
  // The ids in the store's row order (after the sort functions), checking
  // that every row still holds one id's cells.
  static std::vector<std::string> IdsOf(const TextStore& store, int sortColumn) {
    std::vector<std::string> ids;
    for (int r = 0; r < store.RowCount(); ++r) {
      // The id is read from a cell outside the sort column, because that column holds the test
      // text. Column 1 is used when sorting column 0, otherwise column 0.
      const std::string other = store.GetCell(r, sortColumn == 0 ? 1 : 0);
      // Everything before the first colon is the id, so "C:0" gives "C".
      const std::string id = other.substr(0, other.find(':'));
      // Every cell other than the sort column must still read "<id>:<c>" for this row's id. A sort
      // that moved only some cells of a row fails here, with the row named.
      for (int c = 0; c < 24; ++c) {
        if (c != sortColumn) {
          EXPECT_EQ(store.GetCell(r, c), id + ":" + std::to_string(c)) << "row " << r;
        }
      }
      ids.push_back(id);
    }
    return ids;
  }
  using V = std::vector<std::string>;
  // The list that header clicks sort; each Fill replaces it.
  OfficerList m_list;
  // Rows as Fill wrote them; the selection-sort tests sort this store directly instead of the
  // list.
  TextStore m_store;
  std::vector<std::string> m_ids;
};

class FirstClickTest : public SortTest, public ::testing::WithParamInterface<int> {};
// Runs once for each column, 0 through 23. With the texts "  5", "  9" and "  1", an ascending
// click gives C, A, B and a descending click gives B, A, C.
TEST_P(FirstClickTest, AscendingUpToColumnSixDescendingFromSeven) {
  const int c = GetParam();
  Fill(c, {{"A", "  5"}, {"B", "  9"}, {"C", "  1"}});
  m_list.clickColumn(c);
  if (c <= 6) {
    EXPECT_EQ(Ids(c), (V{"C", "A", "B"}));
    // ascendingNext gives the direction of the column's next click, so it is false right after an
    // ascending sort.
    EXPECT_EQ(m_list.ascendingNext(c), false);
  } else {
    EXPECT_EQ(Ids(c), (V{"B", "A", "C"}));
    EXPECT_EQ(m_list.ascendingNext(c), true);
  }
  m_list.clickColumn(c);  // the second click reverses
  EXPECT_EQ(Ids(c), c <= 6 ? (V{"B", "A", "C"}) : (V{"C", "A", "B"}));
  // Two clicks bring the column's flag back to its start: true up to column 6, false from column
  // 7.
  EXPECT_EQ(m_list.ascendingNext(c), (c <= 6 ? 1 : 0) == 1);
  // A click on one column must leave every other column's starting direction unchanged.
  for (int other = 0; other < 24; ++other) {
    if (other != c) {
      EXPECT_EQ(m_list.ascendingNext(other), (other <= 6 ? 1 : 0) == 1) << other;
    }
  }
}
// One instance for each column from 0 to 23.
INSTANTIATE_TEST_SUITE_P(AllColumns, FirstClickTest, ::testing::Range(0, 24), ByNumber{"Column"});

struct TieCase {
  const char* name;  // the case's name
  bool ascending;
  std::vector<std::string> texts;  // rows A, B, C, ...
  // The ids in the store's row order after one selection sort on column 8.
  std::vector<std::string> order;
};

class TieTest : public SortTest, public ::testing::WithParamInterface<TieCase> {};
// SelectionSortRows exchanges whole rows, so equal texts need not keep their order. Each case
// fixes exactly where the exchanges leave the tied rows.
TEST_P(TieTest, SelectionSortExchangesRows) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::size_t i = 0; i < GetParam().texts.size(); ++i) {
    // Row i gets the one-letter id 'A' + i, so three texts give rows A, B and C.
    rows.emplace_back(std::string(1, static_cast<char>('A' + i)), GetParam().texts[i]);
  }
  // The sort runs on m_store directly, so the list's own direction flags play no part.
  Fill(8, rows);
  if (GetParam().ascending) SelectionSortRows(m_store, m_store.RowCount(), 8, SortDirection::Ascending);
  else SelectionSortRows(m_store, m_store.RowCount(), 8, SortDirection::Descending);
  EXPECT_EQ(IdsOf(m_store, 8), GetParam().order);
}
// Ascending 5, 5, 3: the first pass exchanges C ("  3") with A, giving C, B, A, so A ends up
// behind B. Descending 1, 5, 5: B, the first of the two 5s, is exchanged with A, then C with A,
// giving B, C, A. Four rows 4, 2, 4, 1: D is exchanged with A, giving D, B, C, A. The tie C, A
// then stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, TieTest,
    ::testing::Values(
        TieCase{"AscendingTieChangesPlaces", true, {"  5", "  5", "  3"}, {"C", "B", "A"}},  // the two 5s change places
        TieCase{
            "DescendingTieChangesPlaces", false, {"  2", "  2", "  3"}, {"C", "B", "A"}},  // the two 2s change places
        TieCase{"AllEqualAscending", true, {"  5", "  5", "  5"}, {"A", "B", "C"}},
        TieCase{"DescendingTieAtTop", false, {"  1", "  5", "  5"}, {"B", "C", "A"}},
        TieCase{"FourRowsAscending", true, {"  4", "  2", "  4", "  1"}, {"D", "B", "C", "A"}}),
    ByNameField{});

TEST_F(SortTest, NumbersSortByTheirTexts) {
  // Blank, then minus, then digits: -5 lies between 9 and 10, -12 between 10 and 100.
  Fill(4, {{"A", "100"}, {"B", "-12"}, {"C", " 10"}, {"D", " -5"}, {"E", "  9"}});
  // Column 4 sorts ascending on its first click.
  m_list.clickColumn(4);
  EXPECT_EQ(Ids(4), (V{"E", "D", "C", "B", "A"}));
}

TEST_F(SortTest, TextsCompareAsUnsignedBytes) {
  // "a" (61) before 똠 (8C 63) before 가 (B0 A1) before 가나 before 나 (B3 AA).
  Fill(0, {{"A", K("나")}, {"B", K("가나")}, {"C", K("가")}, {"D", K("똠")}, {"E", "a"}});
  // Column 0 starts ascending; the second click gives the exact reverse.
  m_list.clickColumn(0);
  EXPECT_EQ(Ids(0), (V{"E", "D", "C", "B", "A"}));
  m_list.clickColumn(0);
  EXPECT_EQ(Ids(0), (V{"A", "B", "C", "D", "E"}));
}

TEST_F(SortTest, EmptyTextsSortFirst) {
  // The empty text compares below every other text, so on column 1's ascending click it comes
  // first.
  Fill(1, {{"A", K("다라")}, {"B", ""}, {"C", "x"}});
  m_list.clickColumn(1);
  EXPECT_EQ(Ids(1), (V{"B", "C", "A"}));
}

// Column 8 starts descending. The texts are blank-padded to three characters, so byte order
// matches numeric order: "100", " 95", " 80", then "  7".
TEST_F(SortTest, HighestLeadershipFirstThenLowest) {
  Fill(8, {{"A", " 80"}, {"B", "100"}, {"C", "  7"}, {"D", " 95"}});
  m_list.clickColumn(8);
  EXPECT_EQ(Ids(8), (V{"B", "D", "A", "C"}));
  m_list.clickColumn(8);
  EXPECT_EQ(Ids(8), (V{"C", "A", "D", "B"}));
}

TEST_F(SortTest, EachColumnKeepsItsOwnDirection) {
  Fill(3, {{"A", K("업")}, {"B", K("양평")}, {"C", K("낙양")}});
  m_list.clickColumn(3);  // ascending
  // The three texts are distinct, so the descending order must be exactly this list reversed.
  const V first = Ids(3);
  m_list.clickColumn(5);  // column 5: all different ids, does not touch column 3's flag
  // Column 5 started ascending (5 <= 6), and its click flipped the flag to false.
  EXPECT_EQ(m_list.ascendingNext(5), false);
  EXPECT_EQ(m_list.ascendingNext(3), false);
  m_list.clickColumn(3);  // descending
  V reversed = first;
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(Ids(3), reversed);
}

class FlagOnlyTest : public SortTest, public ::testing::WithParamInterface<int> {};
// Even with no rows or one row, a click flips the column's flag: column 2 from ascending to
// descending, and column 20 the other way.
TEST_P(FlagOnlyTest, EmptyOrOneRowStillFlipsTheFlag) {
  if (GetParam() == 1) Fill(2, {{"A", "x"}});
  else Fill(2, {});
  m_list.clickColumn(2);
  EXPECT_EQ(m_list.ascendingNext(2), false);
  m_list.clickColumn(20);
  EXPECT_EQ(m_list.ascendingNext(20), true);
  // Neither click adds or drops a row.
  EXPECT_EQ(m_list.rowCount(), GetParam());
  if (GetParam() == 1) {
    EXPECT_EQ(Ids(2), (V{"A"}));
  }
}
INSTANTIATE_TEST_SUITE_P(Rows, FlagOnlyTest, ::testing::Values(0, 1), ByNumber{"Rows"});

class OutOfRangeColumnTest : public SortTest, public ::testing::WithParamInterface<int> {};
// A column outside 0..23, down to the smallest int, changes nothing. This holds for the list's
// click and for both directions of the direct sort: the row order and every flag stay as they
// were.
TEST_P(OutOfRangeColumnTest, DoesNothing) {
  Fill(0, {{"B", "b"}, {"A", "a"}});
  m_list.clickColumn(GetParam());
  EXPECT_EQ(Ids(0), (V{"B", "A"}));
  // Every flag still holds its starting value: true up to column 6, false from column 7.
  for (int c = 0; c < 24; ++c) EXPECT_EQ(m_list.ascendingNext(c), (c <= 6 ? 1 : 0) == 1);
  SelectionSortRows(m_store, 2, GetParam(), SortDirection::Ascending);
  SelectionSortRows(m_store, 2, GetParam(), SortDirection::Descending);
  EXPECT_EQ(Ids(0), (V{"B", "A"}));
}
// -2147483647 - 1 spells INT_MIN. The literal 2147483648 does not fit in an int.
INSTANTIATE_TEST_SUITE_P(Columns, OutOfRangeColumnTest, ::testing::Values(-1, 24, 100, -2147483647 - 1),
                         ByNumber{"Column"});

// A count of 2 orders only A ("3") and B ("2"), giving B, A, C; C ("1") stays last although it is
// the smallest.
TEST_F(SortTest, SortsOnlyTheRowsItIsGiven) {
  Fill(6, {{"A", "3"}, {"B", "2"}, {"C", "1"}});
  SelectionSortRows(m_store, 2, 6, SortDirection::Ascending);
  EXPECT_EQ(IdsOf(m_store, 6), (V{"B", "A", "C"}));
  // A count larger than the list never reads past it.
  SelectionSortRows(m_store, 50, 6, SortDirection::Descending);
  // Rows B ("2"), A ("3") and C ("1"), sorted descending, give A, B, C.
  EXPECT_EQ(IdsOf(m_store, 6), (V{"A", "B", "C"}));
}

// Six Hangul syllables take 12 bytes in code page 949, two per syllable. After the swap, row 1
// must hold all 12 bytes and decode back to the same text.
TEST_F(SortTest, SwapRowsMovesAllCellsWhole) {
  Fill(0, {{"A", K("한가람바람결")}, {"B", "b"}});
  m_store.SwapRows(0, 1);
  EXPECT_EQ(IdsOf(m_store, 0), (V{"B", "A"}));
  EXPECT_EQ(m_store.GetCell(1, 0).size(), 12u);
  EXPECT_CP949(m_store.GetCell(1, 0), "한가람바람결");
}

// Loads a full save from a temporary file, then clicks several columns in turn. After each click,
// the column must be ordered in the direction just used. At the end, the rows must be the same as
// before the sorting, only in another order.
TEST(SortFullSave, EveryRowKeepsOneOfficersValues) {
  const SaveBuilder save = FullSave(3);
  OfficerList list;
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "findvelo-sort-full.s6";
  save.Write(path);
  // The file is removed right after the load; from here on the test uses only the loaded rows.
  ASSERT_EQ(list.load(path.string(), OfficerList::Names::Any), 0);
  std::filesystem::remove(path);
  const TextStore& store = list.rows();
  std::vector<TextStore::Row> before;
  for (int r = 0; r < store.RowCount(); ++r) before.push_back(store.GetRow(r));

  // Column 8 is clicked twice so that one column is checked in both directions. The others mix
  // columns on both sides of column 6.
  for (int c : {0, 8, 8, 23, 4, 13, 3}) {
    list.clickColumn(c);
    const bool ascending = !list.ascendingNext(c);  // the direction has flipped
    for (int r = 0; r + 1 < store.RowCount(); ++r) {
      const std::string& a = store.GetCell(r, c);
      const std::string& b = store.GetCell(r + 1, c);
      // std::string compares its chars as unsigned bytes, the order TextsCompareAsUnsignedBytes
      // pins for the sort.
      ASSERT_TRUE(ascending ? a <= b : a >= b) << "column " << c << " row " << r;
    }
  }
  std::vector<TextStore::Row> after;
  for (int r = 0; r < store.RowCount(); ++r) after.push_back(store.GetRow(r));
  // Sorting both copies compares them as multisets. Row order is ignored, but a lost, doubled or
  // mixed row still shows.
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
}

TEST(SortDirections, StartAscendingUpToColumnSixAndFlipPerClick) {
  // Before the first load every column sorts descending first.
  for (int c = 0; c < 24; ++c) EXPECT_FALSE(OfficerList().ascendingNext(c)) << c;
  // A list built from an empty store has its starting directions: ascending for columns 0 to 6.
  OfficerList list{TextStore{}};
  for (int c = 0; c < 24; ++c) EXPECT_EQ(list.ascendingNext(c), c <= 6) << c;
  list.clickColumn(0);
  EXPECT_FALSE(list.ascendingNext(0));
  list.clickColumn(0);
  EXPECT_TRUE(list.ascendingNext(0));
  // Column 9 starts descending, so after one click its next click is ascending.
  list.clickColumn(9);
  EXPECT_TRUE(list.ascendingNext(9));
  // Outside the columns: never ascending, and a click changes nothing.
  EXPECT_FALSE(list.ascendingNext(24));
  EXPECT_FALSE(list.ascendingNext(-1));
  list.clickColumn(-1);
  list.clickColumn(24);
  // Only column 9 differs from the start. Column 0 was clicked twice, and the out-of-range clicks
  // touched nothing.
  for (int c = 0; c < 24; ++c) EXPECT_EQ(list.ascendingNext(c), c <= 6 || c == 9) << c;
}

}  // namespace
}  // namespace velo::test
