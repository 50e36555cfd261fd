// Column widths and the width file FindVelo.Zel (one byte per column).
#pragma once

#include "columns.h"

#include <array>
#include <string>

namespace velo {

using ColumnWidths = std::array<int, COLUMN_COUNT>;
inline constexpr char WIDTH_FILE_NAME[] = "FindVelo.Zel";

ColumnWidths DefaultColumnWidths();
// On a screen whose full-screen client width is exactly 1024, every column gets 10 more.
void ApplyScreenRule(ColumnWidths& widths, int fullScreenClientWidth);
// Byte k of the file becomes the width of column k. A shorter file gives its
// bytes to the first columns and leaves the rest; a missing one changes nothing.
// Only a regular file is read (a link to one too), never blocking.
// False when the file cannot be opened.
bool LoadColumnWidths(const std::string& path, ColumnWidths& widths);
// Writes exactly one byte per column, each min(width, 255) (negative widths as 0), as a
// new file renamed over the name: a link there is replaced, never written
// through; a folder, FIFO or device there is left alone.
// False when the file cannot be written.
bool SaveColumnWidths(const std::string& path, const ColumnWidths& widths);

}  // namespace velo
