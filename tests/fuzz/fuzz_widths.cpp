// Reads a width file made of the input bytes, then writes widths taken from
// the input and reads them back; no temporary file stays behind.
//
// Input: the width file itself. For the writing half, the input read as
// 16-bit signed little-endian numbers gives the 24 widths (0 past its end).
#include "fuzz_input.h"

#include "column_widths.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace velo;
using namespace velo::fuzz;

namespace {

// A folder of its own for the whole run, removed at the end.
struct ScratchFolder {
  std::string path = "/tmp/findvelo-fuzz-widths-XXXXXX";
  ScratchFolder() {
    if (mkdtemp(path.data()) == nullptr) Fail(__FILE__, __LINE__, "cannot create a scratch folder", path);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ColumnWidths defaults = DefaultColumnWidths();

  MemFile file("FindVelo.Zel");
  file.Write(data, size);
  ColumnWidths widths = defaults;
  FUZZ_CHECK(LoadColumnWidths(file.Path(), widths));
  for (std::size_t k = 0; k < widths.size(); ++k) {
    const int expected = k < size ? data[k] : defaults[k];
    FUZZ_CHECK_MSG(widths[k] == expected, "column " + std::to_string(k));
    FUZZ_CHECK(widths[k] >= 0 && widths[k] <= 255);
  }

  Input in(data, size);
  ColumnWidths dragged;
  for (int& w : dragged) {
    const int lo = in.Byte();
    w = static_cast<std::int16_t>(lo | in.Byte() << 8);
  }
  // The width file is replaced by renaming a new file over its name, so it
  // is written in a real folder (kept for the whole run), not a memory file.
  static const ScratchFolder scratch;
  const std::string& folder = scratch.path;
  const std::string written = folder + "/FindVelo.Zel";
  FUZZ_CHECK(SaveColumnWidths(written, dragged));
  std::vector<unsigned char> bytes;
  {
    std::ifstream in(written, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  FUZZ_CHECK(bytes.size() == 24);
  const auto entries = std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
  FUZZ_CHECK(entries == 1);
  ColumnWidths back{};
  FUZZ_CHECK(LoadColumnWidths(written, back));
  for (std::size_t k = 0; k < 24; ++k) {
    FUZZ_CHECK(bytes[k] == std::clamp(dragged[k], 0, 255));
    FUZZ_CHECK(back[k] == bytes[k]);
  }
  return 0;
}
