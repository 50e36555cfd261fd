// The officer list's 24 columns, in the order the list shows them.
#pragma once

#include "tables.h"

#include <array>
#include <string>

namespace velo {

enum Column : int {
  COLUMN_NAME,
  COLUMN_STYLE_NAME,
  COLUMN_DREAM,
  COLUMN_PLACE,
  COLUMN_AGE,
  COLUMN_DEBUT_YEAR,
  COLUMN_BIRTH_YEAR,
  COLUMN_CUR_AVERAGE,
  COLUMN_CUR_ABILITY,  // the five current abilities, in ability order
  COLUMN_MAX_AVERAGE = COLUMN_CUR_ABILITY + ABILITY_COUNT,
  COLUMN_MAX_ABILITY,  // the five maximum abilities
  COLUMN_AMBITION = COLUMN_MAX_ABILITY + ABILITY_COUNT,
  COLUMN_LOYALTY,
  COLUMN_BRAVERY,
  COLUMN_CALMNESS,
  COLUMN_GROWTH_TYPE,
  COLUMN_COUNT
};
static_assert(COLUMN_COUNT == 24, "a save's list has 24 columns");

// Names and years read best from the lowest up, abilities and traits from the
// highest down: a column's first click sorts ascending up to this column.
inline constexpr int LAST_ASCENDING_COLUMN = COLUMN_BIRTH_YEAR;

// Numbers line up on the right where a face pads columns itself (the export's table).
inline constexpr bool IsNumberColumn(int column) { return column >= COLUMN_AGE && column <= COLUMN_CALMNESS; }

// The 24 headers (code page 949).
const std::array<std::string, COLUMN_COUNT>& ColumnHeaders();

// What a screen reader says for a column's header (UTF-8): the header without
// its blanks, the five abilities told apart by the group they stand under
// ("현재 무력", "최고 무력"), the two averages named so ("현재능력 평균").
std::string SpokenColumnHeader(int column);

}  // namespace velo
