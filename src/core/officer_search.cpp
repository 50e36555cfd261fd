#include "officer_search.h"

#include "layout.h"

namespace velo {

int FindOfficer(const std::string& path, std::string_view name, int year, int dday,
                const std::function<void(const OfficerCard&)>& show, int* matches) {
  int found = 0;
  auto finish = [&](int result) {
    if (matches) *matches = found;
    return result;
  };
  SaveFile file;
  if (!file.Open(path)) return finish(FIND_CANNOT_OPEN);
  // A longer entry can equal no compacted name; it is never cut down to fit.
  // An empty entry names nobody: it would otherwise match every empty record
  // of a blank or damaged save, one card after another.
  const bool canMatch = !name.empty() && name.size() <= static_cast<std::size_t>(SEARCH_NAME_MAX);
  for (int officer = 0; officer < OFFICER_COUNT; ++officer) {
    OfficerRecord record(file, officer);
    if (canMatch && name == record.Name()) {
      ++found;
      const OfficerCard card = CardFromRecord(record, year, dday);
      file.Close();
      if (show) show(card);
      if (!file.Open(path)) return finish(FIND_CANNOT_OPEN);
    }
  }
  file.Close();
  return finish(FIND_DONE);
}

}  // namespace velo
