#include "slots.h"

#include "codepage.h"
#include "layout.h"
#include "save_file.h"

#include <cstdio>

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

std::optional<std::string> ReadSlotDescription(const std::string& path) {
  SaveFile file;
  if (!file.Open(path)) return std::nullopt;
  char description[DESCRIPTION_SIZE];
  file.Seek(DESCRIPTION_OFFSET);
  file.Read(description, sizeof description);
  file.Close();
  return std::string(CutAtNul(description, sizeof description));
}

}  // namespace velo
