// The ten save slots and their file names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velo {

inline constexpr int SLOT_COUNT = 10;

// "Saveda%02d.s6"
std::string SlotFileName(int slot);
// 1..10 for an exact, case-sensitive slot file name; -1 for anything else.
int SlotFromFileName(std::string_view name);
// Whether writing `path` could replace a save: its last part is a slot file's
// name in any letter case (with dots or blanks after it, which some file
// systems drop), as it would be on a case-insensitive mount; or it already is
// the same file (device and inode) as a slot file of its folder, such as a
// hard link. Anything that writes a file refuses such a name.
bool WouldReplaceSlotFile(const std::string& path);
// The 54-byte description at offset 14 up to its first NUL (code page 949),
// or nothing when the file cannot be opened.
std::optional<std::string> ReadSlotDescription(const std::string& path);

// What the slot chooser shows for one slot file.
enum class SlotState {
  Used,        // a readable save: its description is shown
  Unused,      // no file of that name
  Unreadable,  // something is there but cannot be read as a save (permission, folder, FIFO, dangling link)
};
struct SlotInfo {
  SlotState state = SlotState::Unused;
  std::string description;  // for Used: as ReadSlotDescription gives it
};
SlotInfo ReadSlot(const std::string& path);

}  // namespace velo
