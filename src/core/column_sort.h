// The sort behind a header click, over the first n rows of a list.
#pragma once

#include "text_store.h"

namespace velo {

// Selection sorts comparing the column's texts byte-wise unsigned. A selection
// sort because its tie order (equal texts change places as it exchanges rows)
// is the order the game's players know; any faster sort must give exactly the
// same order. n larger than the list counts the list; a column outside 0..23
// does nothing.
void SortAscending(TextStore& store, int n, int column);
void SortDescending(TextStore& store, int n, int column);

}  // namespace velo
