#include "column_widths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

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

namespace {
// Only a regular file (or, for writing, no file yet) is used: a folder or a
// FIFO of that name must neither fail strangely nor block start-up or exit.
bool UsablePath(const std::string& path, bool mayBeMissing) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return mayBeMissing;
  return status.type() == std::filesystem::file_type::regular;
}
}  // namespace

bool LoadColumnWidths(const std::string& path, ColumnWidths& widths) {
  if (!UsablePath(path, false)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  unsigned char bytes[COLUMN_COUNT];
  in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
  const auto got = static_cast<int>(in.gcount());
  for (int k = 0; k < got; ++k) widths[static_cast<std::size_t>(k)] = bytes[k];
  return true;
}

bool SaveColumnWidths(const std::string& path, const ColumnWidths& widths) {
  if (!UsablePath(path, true)) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  char bytes[COLUMN_COUNT];
  for (int k = 0; k < COLUMN_COUNT; ++k) bytes[k] = static_cast<char>(std::clamp(widths[static_cast<std::size_t>(k)], 0, 255));
  out.write(bytes, sizeof bytes);
  out.close();
  return !out.fail();
}

}  // namespace velo
