// The treasure catalog's 36 rows.
#pragma once

#include "save_file.h"

#include <string>
#include <vector>

namespace velo {

struct TreasureRow {
  std::string item;   // code page 949
  std::string owner;  // "%-4s(%s%s:%s)" or "미발견"; code page 949
};

// Owners of 650 or more, other than 0xFFFF, show this placeholder ("?" and the value).
std::string BadOwnerText(int owner);

// Reads the 36 rows from an open save.
std::vector<TreasureRow> ReadTreasureRows(SaveFile& file);
// Opens path, reads the rows, closes it. False when it cannot be opened.
bool LoadTreasureRows(const std::string& path, std::vector<TreasureRow>& rows);

}  // namespace velo
