// Rows of the officer list as tab-separated text for the clipboard: what a
// spreadsheet or a chat window takes when a player pastes.
#pragma once

#include "text_store.h"

#include <span>
#include <string>

namespace velo {

// The header line, then one line per given row (in the order given), each
// ended by "\n"; columns are separated by tabs. Texts are decoded to UTF-8
// and stripped of the blanks that pad them to their column ("  7" gives
// "7"). A tab or line break inside a text (only a damaged save holds one)
// becomes a blank, so every line keeps its 24 fields. Row indexes outside
// the store give empty fields.
std::string TabSeparatedRows(const TextStore& rows, std::span<const int> rowIndexes);

}  // namespace velo
