// Builds the treasure catalog's rows from a save given by the input and checks
// each one against the bytes it came from.
//
// Input: a save input (fuzz_input.h).
#include "fuzz_input.h"

#include "cells.h"
#include "codepage.h"
#include "tables.h"
#include "treasures.h"

namespace {

using namespace velo;
using namespace velo::fuzz;

constexpr char kNoOwner[] = "\xB9\xCC\xB9\xDF\xB0\xDF";  // 미발견

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Kept between runs so that their buffers are reused.
  static std::vector<unsigned char> image;
  static SaveFile file;
  SaveImage(data, size, image);
  file.OpenBytes(image.data(), image.size());
  const std::vector<TreasureRow> rows = ReadTreasureRows(file);

  FUZZ_CHECK(rows.size() == static_cast<std::size_t>(TREASURE_COUNT));
  for (int k = 0; k < TREASURE_COUNT; ++k) {
    const TreasureRow& row = rows[static_cast<std::size_t>(k)];
    const long rec = TreasureOffset(k);
    FUZZ_CHECK(row.item == Field(image, rec + OFF_ITEM_NAME, ITEM_NAME_SIZE));

    const int owner = At(image, rec + OFF_OWNER) + 256 * At(image, rec + OFF_OWNER + 1);
    std::string expected;
    if (owner == OWNER_NONE) {
      expected = kNoOwner;
    } else if (owner >= OFFICER_COUNT) {
      expected = "?" + std::to_string(owner);
    } else {
      const long o = OfficerOffset(owner);
      expected = PadRight(PlaceText(At(image, o + OFF_LOCATION)), 4) + "(" + Field(image, o + OFF_NAME, NAME_HALF_SIZE) +
                 Field(image, o + OFF_NAME + NAME_HALF_SIZE, NAME_HALF_SIZE) + ":" +
                 Field(image, o + OFF_STYLE_NAME, STYLE_NAME_LONG_SIZE) + ")";
    }
    FUZZ_CHECK_MSG(row.owner == expected, "treasure " + std::to_string(k));
    FUZZ_CHECK(ValidUtf8(Cp949ToUtf8(row.item)));
    FUZZ_CHECK(ValidUtf8(Cp949ToUtf8(row.owner)));
  }
  return 0;
}
