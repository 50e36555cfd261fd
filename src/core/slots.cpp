#include "slots.h"

#include "codepage.h"
#include "layout.h"
#include "regular_file.h"
#include "save_file.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace velo {

std::string SlotFileName(int slot) {
  char name[32];
  std::snprintf(name, sizeof name, "Saveda%02d.s6", slot);
  return name;
}

int SlotFromFileName(std::string_view name) {
  for (int slot = 1; slot <= SLOT_COUNT; ++slot)
    if (name == SlotFileName(slot)) return slot;
  return -1;
}

SlotInfo ReadSlot(const std::string& path) {
  // Only the header is read: the chooser opens ten files at once.
  std::vector<unsigned char> bytes;
  switch (ReadRegularFile(path, static_cast<std::size_t>(DESCRIPTION_OFFSET + DESCRIPTION_SIZE), bytes)) {
    case FileStatus::Ok: break;
    case FileStatus::Missing: return {SlotState::Unused, {}};
    case FileStatus::NotAFile:
    case FileStatus::CannotRead: return {SlotState::Unreadable, {}};
  }
  SaveFile file;
  file.OpenBytes(bytes.data(), bytes.size());
  char description[DESCRIPTION_SIZE];
  file.Seek(DESCRIPTION_OFFSET);
  file.Read(description, sizeof description);
  return {SlotState::Used, std::string(CutAtNul(description, sizeof description))};
}

std::optional<std::string> ReadSlotDescription(const std::string& path) {
  SlotInfo slot = ReadSlot(path);
  if (slot.state != SlotState::Used) return std::nullopt;
  return std::move(slot.description);
}

}  // namespace velo
