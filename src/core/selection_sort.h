// The list's header-click sort: a selection sort of rows by one column's texts.
#pragma once

#include "text_store.h"

#include <span>

namespace velo {

enum class SortDirection { Ascending, Descending };

// Sorts the first n rows (n is capped at the row count) by the texts of
// `column`, compared byte-wise unsigned as std::string::compare does, and
// leaves every row whole. The result is exactly that of the selection sort
//
//   for i in 0 .. n-2:
//     best = i
//     for j in i+1 .. n-1: if text[j] is strictly before text[best]: best = j
//     if best != i: exchange rows i and best
//
// ties included: each pass picks the first row holding the extreme text and
// makes the same exchange. A column outside 0..23 leaves the rows as they are.
// `alongside`, when given, holds one value per row (the rows' identities) and
// makes every exchange the rows make.
void SelectionSortRows(TextStore& store, int n, int column, SortDirection direction,
                       std::span<int> alongside = {});

}  // namespace velo
