/*
 * Builds, adjusts, loads and saves the list's column widths. Callers start from the defaults, the
 * 1024-wide screen rule adds to them, and the width file stores one byte per column, which is read
 * back into the first columns it covers.
 */
#include "column_widths.h"

#include "regular_file.h"

#include <algorithm>
#include <vector>

namespace velo {

ColumnWidths DefaultColumnWidths() {
  ColumnWidths w;
  w.fill(38);  // short codes and two- or three-digit numbers
  w[COLUMN_NAME] = 62;
  // Four-digit years and the averages with their decimal.
  w[COLUMN_DEBUT_YEAR] = 45;
  w[COLUMN_BIRTH_YEAR] = 45;
  w[COLUMN_CUR_AVERAGE] = 45;
  w[COLUMN_MAX_AVERAGE] = 45;
  w[COLUMN_GROWTH_TYPE] = 80;
  return w;
}

void ApplyScreenRule(ColumnWidths& widths, int fullScreenClientWidth) {
  if (fullScreenClientWidth != 1024) return;
  for (int& w : widths) w += 10;
}

bool LoadColumnWidths(const std::string& path, ColumnWidths& widths) {
  std::vector<unsigned char> bytes;
  if (ReadRegularFile(path, widths.size(), bytes) != FileStatus::Ok) return false;
  // One byte allows widths of 0..255, the same range that SaveColumnWidths clamps to.
  for (std::size_t k = 0; k < bytes.size(); ++k) widths[k] = bytes[k];
  return true;
}

bool SaveColumnWidths(const std::string& path, const ColumnWidths& widths) {
  unsigned char bytes[COLUMN_COUNT];
  // For example, a width of 300 is stored as 255 and -4 as 0.
  for (std::size_t k = 0; k < sizeof bytes; ++k) bytes[k] = static_cast<unsigned char>(std::clamp(widths[k], 0, 255));
  return ReplaceFileAtomically(path, bytes, sizeof bytes);
}

}  // namespace velo
