/*
 * Chooses the folder to start in from facts the caller gathered, with a fixed order of precedence.
 * It also tests whether a folder holds any of the ten slot files.
 */
#include "start_folder.h"

#include "slots.h"

#include <filesystem>
#include <system_error>

namespace velo {

StartFolder ChooseStartFolder(const StartFolderFacts& facts) {
  if (facts.folderGiven) return {facts.current, StartFolderSource::Given};
  if (facts.currentHoldsSlot) return {facts.current, StartFolderSource::CurrentWithSlots};
  if (!facts.remembered.empty() && facts.rememberedExists) return {facts.remembered, StartFolderSource::Remembered};
  return {facts.current, StartFolderSource::Current};
}

bool FolderHoldsSlotFile(const std::string& folder) {
  if (folder.empty()) return false;
  const std::filesystem::path base(folder);
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
    std::error_code ec;
    // The error_code overload makes an unreadable path count as holding no slot file instead of
    // throwing.
    if (std::filesystem::is_regular_file(base / SlotFileName(slot), ec)) return true;
  }
  return false;
}

}  // namespace velo
