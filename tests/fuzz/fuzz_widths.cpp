// Reads a width file made of the input bytes, then writes widths taken from
// the input and reads them back.
//
// Input: the width file itself. For the writing half, the input read as
// 16-bit signed little-endian numbers gives the 24 widths (0 past its end).
#include "fuzz_input.h"

#include "column_widths.h"

#include <algorithm>
#include <string>

using namespace velo;
using namespace velo::fuzz;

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
  MemFile written("FindVelo.Zel");
  FUZZ_CHECK(SaveColumnWidths(written.Path(), dragged));
  const std::vector<unsigned char> bytes = written.ReadAll();
  FUZZ_CHECK(bytes.size() == 24);
  ColumnWidths back{};
  FUZZ_CHECK(LoadColumnWidths(written.Path(), back));
  for (std::size_t k = 0; k < 24; ++k) {
    FUZZ_CHECK(bytes[k] == std::clamp(dragged[k], 0, 255));
    FUZZ_CHECK(back[k] == bytes[k]);
  }
  return 0;
}
