// The officer list's columns and the text each cell shows. One place formats
// cells; the window and the export only show what is formatted here.
#pragma once

#include "columns.h"
#include "officer_record.h"
#include "text_store.h"

#include <string>
#include <string_view>

namespace velo {

// C-style formatting without locale or allocation beyond the short string.
std::string FormatInt(int value, int width);            // "%<width>d"
std::string FormatAverage(int sum);                     // "%5.1f" of sum / 5.0
std::string PadRight(std::string_view text, int width); // "%-<width>s", width in bytes

// Appends the officer's row: the name, style name, dream and place texts
// (a code outside its table shows the table's placeholder), age in
// `gameYear`, debut and birth years, both averages ("%5.1f" of the sum / 5)
// and their five abilities ("%3d"), ambition, loyalty, bravery, calmness
// ("%2d") and growth type. Every cell is written once, in place.
void AppendOfficerRow(TextStore& store, const OfficerRecord& record, int gameYear);

}  // namespace velo
