#include "save_changes.h"

#include "codepage.h"
#include "layout.h"
#include "officer_record.h"
#include "tables.h"

#include <array>

namespace velo {
namespace {

bool WhollyInFile(const SaveFile& file, int officer) {
  return file.View(OfficerOffset(officer), OFFICER_RECORD_SIZE) != nullptr;
}

bool OnList(const OfficerRecord& record) {
  const int officer = record.Index();
  return record.Status() == STATUS_UNDISCOVERED && !(officer >= SKIP_FIRST && officer <= SKIP_LAST);
}

}  // namespace

std::vector<SaveChange> CompareSaves(const SaveFile& older, const SaveFile& newer) {
  std::vector<SaveChange> changes;
  for (int officer = 0; officer < OFFICER_COUNT; ++officer) {
    if (!WhollyInFile(older, officer) || !WhollyInFile(newer, officer)) continue;
    const OfficerRecord before(older, officer);
    const OfficerRecord after(newer, officer);
    const bool wasListed = OnList(before);
    const bool isListed = OnList(after);
    if (!wasListed && !isListed) continue;
    const std::string from = wasListed ? PlaceText(before.Location()) : std::string();
    const std::string to = isListed ? PlaceText(after.Location()) : std::string();
    ChangeKind kind;
    if (wasListed && !isListed)
      kind = ChangeKind::Found;
    else if (!wasListed)
      kind = ChangeKind::Appeared;
    else if (from != to)
      kind = ChangeKind::Moved;
    else
      continue;
    changes.push_back({kind, officer, after.Name(), after.StyleName(), StatusText(after.Status()), from, to});
  }
  return changes;
}

const std::string& ChangeKindText(ChangeKind kind) {
  static const std::array<std::string, 3> texts = {ToCp949("발견"), ToCp949("이동"), ToCp949("등장")};
  return texts[static_cast<std::size_t>(kind)];
}

std::string ChangeSummary(const std::vector<SaveChange>& changes) {
  std::array<int, 3> counts{};
  for (const SaveChange& change : changes) ++counts[static_cast<std::size_t>(change.kind)];
  static const std::string unit = ToCp949("명");
  std::string summary;
  for (std::size_t k = 0; k < counts.size(); ++k) {
    if (counts[k] == 0) continue;
    if (!summary.empty()) summary += ", ";
    summary += ChangeKindText(static_cast<ChangeKind>(k));
    summary += ' ';
    summary += std::to_string(counts[k]);
    summary += unit;
  }
  return summary;
}

}  // namespace velo
