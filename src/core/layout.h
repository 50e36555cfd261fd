// Byte layout of a save file: where every item the viewer reads lives.
#pragma once

#include <cstddef>

namespace velo {

// Header: the slot description, with the date text (and the game year) inside it.
inline constexpr long DESCRIPTION_OFFSET = 14;
inline constexpr int DESCRIPTION_SIZE = 54;
inline constexpr long DATE_OFFSET = 25;
inline constexpr int DATE_SIZE = 10;
inline constexpr int YEAR_SIZE = 3;

// Officer table.
inline constexpr long OFFICER_TABLE_OFFSET = 97616;
inline constexpr long OFFICER_RECORD_SIZE = 650;
inline constexpr int OFFICER_COUNT = 650;

// Offsets inside one officer record.
inline constexpr long OFF_NAME = 0;           // 12 bytes: surname (6) + given name (6)
inline constexpr int NAME_SIZE = 12;
inline constexpr int NAME_HALF_SIZE = 6;
inline constexpr long OFF_STYLE_NAME = 12;    // 4 bytes in the list and search, 6 in the catalog
inline constexpr int STYLE_NAME_SIZE = 4;
inline constexpr int STYLE_NAME_LONG_SIZE = 6;
inline constexpr long OFF_STATUS = 34;
inline constexpr long OFF_DEBUT_YEAR = 36;
inline constexpr long OFF_BIRTH_YEAR = 38;
inline constexpr long OFF_MAX_ABILITY = 48;   // five 2-byte values
inline constexpr long OFF_CUR_ABILITY = 58;   // five 2-byte values
inline constexpr long OFF_LOCATION = 76;
inline constexpr long OFF_DISCONTENT = 86;
inline constexpr long OFF_DREAM = 88;
inline constexpr long OFF_AMBITION_LOYALTY = 118;
inline constexpr long OFF_BRAVERY_CALMNESS = 119;
inline constexpr long OFF_GROWTH = 120;

// Treasure table.
inline constexpr long TREASURE_TABLE_OFFSET = 538902;
inline constexpr long TREASURE_RECORD_SIZE = 34;
inline constexpr int TREASURE_COUNT = 36;
inline constexpr long OFF_ITEM_NAME = 0;
inline constexpr int ITEM_NAME_SIZE = 10;
inline constexpr long OFF_OWNER = 16;
inline constexpr int OWNER_NONE = 0xFFFF;

// The listing leaves out these records whatever their status.
inline constexpr int SKIP_FIRST = 520;
inline constexpr int SKIP_LAST = 549;
inline constexpr int STATUS_UNDISCOVERED = 2;

// A save that holds every item the viewer reads is at least this long.
inline constexpr std::size_t SAVE_MIN_SIZE = 540126;

inline constexpr long OfficerOffset(int officer) { return OFFICER_TABLE_OFFSET + OFFICER_RECORD_SIZE * officer; }
inline constexpr long TreasureOffset(int treasure) { return TREASURE_TABLE_OFFSET + TREASURE_RECORD_SIZE * treasure; }

}  // namespace velo
