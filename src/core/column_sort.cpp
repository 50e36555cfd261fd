#include "column_sort.h"

#include "columns.h"

#include <string>

namespace velo {
namespace {

template <typename Better>
void SelectionSort(TextStore& store, int n, int column, Better better) {
  if (column < 0 || column >= COLUMN_COUNT) return;
  if (n > store.RowCount()) n = store.RowCount();
  for (int i = 0; i + 1 < n; ++i) {
    const std::string* best = &store.GetCell(i, column);
    int bestRow = i;
    for (int j = i + 1; j < n; ++j) {
      const std::string& text = store.GetCell(j, column);
      if (better(text, *best)) {
        best = &text;
        bestRow = j;
      }
    }
    if (bestRow != i) store.SwapRows(i, bestRow);
  }
}

}  // namespace

void SortAscending(TextStore& store, int n, int column) {
  // Equal texts never replace the current best.
  SelectionSort(store, n, column, [](const std::string& text, const std::string& best) { return best.compare(text) > 0; });
}

void SortDescending(TextStore& store, int n, int column) {
  SelectionSort(store, n, column, [](const std::string& text, const std::string& best) { return best.compare(text) < 0; });
}

}  // namespace velo
