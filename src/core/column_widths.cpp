#include "column_widths.h"

#include "regular_file.h"

#include <algorithm>
#include <vector>

namespace velo {

ColumnWidths DefaultColumnWidths() {
  ColumnWidths w;
  for (int k = 0; k < COLUMN_COUNT; ++k) {
    if (k == 0)
      w[k] = 62;
    else if (k == 5 || k == 6 || k == 7 || k == 13)
      w[k] = 45;
    else if (k == 23)
      w[k] = 80;
    else
      w[k] = 38;
  }
  return w;
}

void ApplyScreenRule(ColumnWidths& widths, int fullScreenClientWidth) {
  if (fullScreenClientWidth != 1024) return;
  for (int& w : widths) w += 10;
}

bool LoadColumnWidths(const std::string& path, ColumnWidths& widths) {
  std::vector<unsigned char> bytes;
  if (ReadRegularFile(path, widths.size(), bytes) != FileStatus::Ok) return false;
  for (std::size_t k = 0; k < bytes.size(); ++k) widths[k] = bytes[k];
  return true;
}

bool SaveColumnWidths(const std::string& path, const ColumnWidths& widths) {
  unsigned char bytes[COLUMN_COUNT];
  for (std::size_t k = 0; k < sizeof bytes; ++k) bytes[k] = static_cast<unsigned char>(std::clamp(widths[k], 0, 255));
  return ReplaceFileAtomically(path, bytes, sizeof bytes);
}

}  // namespace velo
