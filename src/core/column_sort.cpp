/*
 * Both sorts pass the first n rows and the column to SelectionSortRows and differ only in the
 * direction they pass.
 */
#include "column_sort.h"

#include "selection_sort.h"

namespace velo {

void SortAscending(TextStore& store, int n, int column) {
  SelectionSortRows(store, n, column, SortDirection::Ascending);
}

void SortDescending(TextStore& store, int n, int column) {
  SelectionSortRows(store, n, column, SortDirection::Descending);
}

}  // namespace velo
