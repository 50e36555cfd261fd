/*
 * Maps slot numbers to save file names and reads the header part of a slot file that the chooser
 * shows. WouldReplaceSlotFile first compares the path's last part to the ten names, ignoring ASCII
 * case. Only if the path already exists does it go on to compare device and inode with each slot
 * file in the same folder.
 */
#include "slots.h"

#include "codepage.h"
#include "layout.h"
#include "regular_file.h"
#include "save_file.h"

#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace velo {

std::string SlotFileName(int slot) {
  char name[32];
  // For example, slot 3 gives "Saveda03.s6" and slot 10 gives "Saveda10.s6".
  std::snprintf(name, sizeof name, "Saveda%02d.s6", slot);
  return name;
}

int SlotFromFileName(std::string_view name) {
  // The match is exact: "saveda03.s6" and "Saveda3.s6" both give -1.
  for (int slot = 1; slot <= SLOT_COUNT; ++slot)
    if (name == SlotFileName(slot)) return slot;
  return -1;
}

bool WouldReplaceSlotFile(const std::string& path) {
  const std::filesystem::path target(path);
  std::string name = target.filename().string();
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
    std::string slotName = SlotFileName(slot);
    for (char& c : slotName)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (name == slotName) return true;
  }
  struct stat existing {};
  // lstat identifies the path itself, not a link's target; a path that does not exist cannot alias
  // a slot file.
  if (::lstat(path.c_str(), &existing) != 0) return false;
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
    const std::string slotPath = (folder / SlotFileName(slot)).string();
    struct stat save {};
    // Each slot file is checked both as itself and as what it links to, which catches a hard link
    // and a slot file that is a symbolic link to the path.
    for (const bool follow : {false, true}) {
      if ((follow ? ::stat(slotPath.c_str(), &save) : ::lstat(slotPath.c_str(), &save)) == 0 &&
          save.st_dev == existing.st_dev && save.st_ino == existing.st_ino)
        return true;
    }
  }
  return false;
}

SlotInfo ReadSlot(const std::string& path) {
  // Only the header is read: the chooser opens ten files at once.
  std::vector<unsigned char> bytes;
  // Only the bytes up to the end of the description are asked for.
  switch (ReadRegularFile(path, static_cast<std::size_t>(DESCRIPTION_OFFSET + DESCRIPTION_SIZE), bytes)) {
    case FileStatus::Ok: break;
    case FileStatus::Missing: return {SlotState::Unused, {}};
    case FileStatus::NotAFile:
    case FileStatus::CannotRead: return {SlotState::Unreadable, {}};
  }
  SaveFile file;
  // A file that ends before the description's end still counts as Used: the missing bytes read as
  // zeros, and the first of them ends the description.
  file.OpenBytes(bytes.data(), bytes.size());
  char description[DESCRIPTION_SIZE];
  file.Seek(DESCRIPTION_OFFSET);
  file.Read(description, sizeof description);
  return {SlotState::Used, std::string(CutAtNul(description, sizeof description))};
}

std::optional<std::string> ReadSlotDescription(const std::string& path) {
  // Unused and Unreadable both give nothing.
  SlotInfo slot = ReadSlot(path);
  if (slot.state != SlotState::Used) return std::nullopt;
  return std::move(slot.description);
}

}  // namespace velo
