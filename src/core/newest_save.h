// Following the newest save: while the window (or the page) shows one slot of
// the game folder, the game may save into another. Which slot counts as
// newly written, from two looks at the folder's ten slot files, and what the
// player is told when it is opened.
#pragma once

#include "layout.h"
#include "slots.h"

#include <array>
#include <cstdint>
#include <string>

namespace velo {

// What tells one version of a slot file from another without reading it.
struct SlotStamp {
  bool exists = false;
  std::int64_t size = -1;
  std::int64_t modifiedMs = 0;  // last modification, ms since the epoch
  std::int64_t changedMs = 0;   // last status change (a rename over it changes it)
  bool operator==(const SlotStamp&) const = default;
};

// The stamps of slots 1..10, at index slot - 1.
using SlotStamps = std::array<SlotStamp, SLOT_COUNT>;

// The slot, other than `shownSlot`, that the game wrote between the look
// `before` and the look `now`: a slot file that is there, differs from
// before and holds a whole save (`completeSize` bytes at least). Of several,
// the one modified last; of those, the highest slot. 0 when none: a file
// still short of a whole save does not count yet, nor a removed one, nor the
// slot shown (its own reload reads that).
int NewlyWrittenSlot(const SlotStamps& before, const SlotStamps& now, int shownSlot,
                     std::int64_t completeSize = static_cast<std::int64_t>(SAVE_MIN_SIZE));

// The status text when the newly written slot is opened, UTF-8:
// "Saveda03에 새로 저장된 화일을 엽니다". Empty for a number that is no slot.
std::string NewSaveOpenedText(int slot);

}  // namespace velo
