/*
 * Builds the treasure catalog from a save. For each of TREASURE_COUNT records it reads the item
 * name and a two-byte owner. It then turns the owner into one of three texts: the "not found"
 * text, a "?" placeholder, or the owning officer's place and names read from that officer's
 * record. LoadTreasureRows wraps this with opening and closing the file.
 */
#include "treasures.h"

#include "cells.h"
#include "codepage.h"
#include "layout.h"
#include "tables.h"

namespace velo {
namespace {

// Each width must be at most 16, the size of buf. CutAtNul drops everything from the first NUL, so
// a field filled to its full width keeps all its bytes.
std::string ReadText(SaveFile& file, long offset, int width) {
  char buf[16];
  file.Seek(offset);
  file.Read(buf, static_cast<std::size_t>(width));
  return std::string(CutAtNul(buf, static_cast<std::size_t>(width)));
}

}  // namespace

std::string BadOwnerText(int owner) { return "?" + std::to_string(owner); }

std::vector<TreasureRow> ReadTreasureRows(SaveFile& file) {
  std::vector<TreasureRow> rows;
  rows.reserve(TREASURE_COUNT);
  for (int k = 0; k < TREASURE_COUNT; ++k) {
    TreasureRow row;
    const long record = TreasureOffset(k);
    row.item = ReadText(file, record + OFF_ITEM_NAME, ITEM_NAME_SIZE);

    unsigned char ownerBytes[2];
    file.Seek(record + OFF_OWNER);
    file.Read(ownerBytes, 2);
    // The owner is stored low byte first: for example, bytes 0x10, 0x01 give 16 + 256 = 272.
    const int owner = ownerBytes[0] + 256 * ownerBytes[1];

    if (owner == OWNER_NONE) {
      // The code page 949 form is converted once and then copied into every unowned row.
      static const std::string noOwner = ToCp949("미발견");
      row.owner = noOwner;
    } else if (owner >= OFFICER_COUNT) {
      row.owner = BadOwnerText(owner);
    } else {
      const long r = OfficerOffset(owner);
      unsigned char location[2];
      file.Seek(r + OFF_LOCATION);
      file.Read(location, 2);  // first byte, unsigned
      // Only the location's first byte picks the place. The place text is padded to 4 so that
      // owners line up.
      row.owner = PadRight(PlaceText(location[0]), 4);
      row.owner += '(';
      // The name is stored as two halves, and the halves are joined with nothing between them.
      row.owner += ReadText(file, r + OFF_NAME, NAME_HALF_SIZE);
      row.owner += ReadText(file, r + OFF_NAME + NAME_HALF_SIZE, NAME_HALF_SIZE);
      row.owner += ':';
      row.owner += ReadText(file, r + OFF_STYLE_NAME, STYLE_NAME_LONG_SIZE);
      row.owner += ')';
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

bool LoadTreasureRows(const std::string& path, std::vector<TreasureRow>& rows) {
  SaveFile file;
  // False is returned only when the open fails; reads after that are not checked here.
  if (!file.Open(path)) return false;
  rows = ReadTreasureRows(file);
  file.Close();
  return true;
}

}  // namespace velo
