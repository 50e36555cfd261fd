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

// Cell setters: each fills one cell of an existing row `row`.
void SetStyleNameCell(TextStore& store, int row, std::string_view styleName);
void SetDreamCell(TextStore& store, int row, int dream);
void SetLocationCell(TextStore& store, int row, int location);
void SetAgeCell(TextStore& store, int row, int age);
void SetDebutYearCell(TextStore& store, int row, int year);
void SetBirthYearCell(TextStore& store, int row, int year);
void SetCurAverageCell(TextStore& store, int row, int sum);
void SetCurAbilityCell(TextStore& store, int row, int ability, int value);  // ability 0..4; another number is ignored
void SetMaxAverageCell(TextStore& store, int row, int sum);
void SetMaxAbilityCell(TextStore& store, int row, int ability, int value);  // ability 0..4
void SetAmbitionCell(TextStore& store, int row, int value);
void SetLoyaltyCell(TextStore& store, int row, int value);
void SetBraveryCell(TextStore& store, int row, int value);
void SetCalmnessCell(TextStore& store, int row, int value);
void SetGrowthTypeCell(TextStore& store, int row, int officer, int growthType);

// Appends the officer's row, as the setters above fill it: the name, style
// name, dream and place codes, age in `gameYear`, debut and birth years, both
// averages and their five abilities, ambition, loyalty, bravery, calmness and
// growth type. Every cell is written once, in place.
void AppendOfficerRow(TextStore& store, const OfficerRecord& record, int gameYear);

}  // namespace velo
