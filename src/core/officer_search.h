// Finding officers by name in a save: every record, discovered or not.
#pragma once

#include "officer_card.h"

#include <functional>
#include <string>
#include <string_view>

namespace velo {

// Compacted 12-byte name equals the entry byte for byte. An empty entry, or
// one longer than 12 bytes, can never match.
inline constexpr int SEARCH_NAME_MAX = 12;

enum FindResult : int { FIND_DONE = 1, FIND_CANNOT_OPEN = -1 };

// Scans all 650 records of `path` for `name` (code page 949). For each match,
// in record order, the save is closed, show(card) runs, and the save is opened
// again, so that a card left open never holds the game's file; a failed open
// (at the start or after a card) returns -1 at once. Returns 1 after a full
// scan; *matches gets the number of cards shown.
int FindOfficer(const std::string& path, std::string_view name, int year, int dday,
                const std::function<void(const OfficerCard&)>& show, int* matches = nullptr);

}  // namespace velo
