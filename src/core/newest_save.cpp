/*
 * Compares two snapshots of the slot stamps to find which slot file the game newly wrote, and
 * builds the status line that announces that slot when it is opened.
 */
#include "newest_save.h"

namespace velo {

int NewlyWrittenSlot(const SlotStamps& before, const SlotStamps& now, int shownSlot, std::int64_t completeSize) {
  int newest = 0;
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
    const SlotStamp& was = before[static_cast<std::size_t>(slot - 1)];
    const SlotStamp& is = now[static_cast<std::size_t>(slot - 1)];
    if (slot == shownSlot || !is.exists || is == was || is.size < completeSize) continue;
    // Slots are visited in rising order, so the >= lets a later slot win a tie in modification
    // time.
    if (newest == 0 || is.modifiedMs >= now[static_cast<std::size_t>(newest - 1)].modifiedMs) newest = slot;
  }
  return newest;
}

std::string NewSaveOpenedText(int slot) {
  if (slot < 1 || slot > SLOT_COUNT) return {};
  std::string name = SlotFileName(slot);
  name.erase(name.find('.'));  // "Saveda03"
  return name + "에 새로 저장된 화일을 엽니다";
}

}  // namespace velo
