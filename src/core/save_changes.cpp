/*
 * Compares the officer records of two saves and turns the differences into display texts.
 * CompareSaves walks every record index and uses the list rule in OnList to classify each record
 * that both files hold in full. ChangesByKind reorders that result, and the remaining functions
 * build the rows, tips and summary in code page 949. Their fixed texts are converted once, on
 * first use.
 */
#include "save_changes.h"

#include "codepage.h"
#include "layout.h"
#include "officer_record.h"
#include "tables.h"

#include <algorithm>
#include <array>

namespace velo {
namespace {

bool WhollyInFile(const SaveFile& file, int officer) {
  // View gives nullptr when the file does not hold all OFFICER_RECORD_SIZE bytes at the record's
  // offset, so a cut-off record is never read.
  return file.View(OfficerOffset(officer), OFFICER_RECORD_SIZE) != nullptr;
}

bool OnList(const OfficerRecord& record) {
  const int officer = record.Index();
  // The skip range is inclusive at both ends.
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
    // Here is how a kind is chosen. If the record was listed at place A and is still listed at
    // place B, it is Moved with A to B. If it is listed at A in both saves, it is skipped.
    if (!wasListed && !isListed) continue;
    // A place is looked up only on the side that lists the officer. So Found always has an empty
    // `to`, and Appeared always has an empty `from`.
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

std::vector<SaveChange> ChangesByKind(std::vector<SaveChange> changes) {
  // The sort is stable, so CompareSaves' record order survives inside each group. The groups
  // follow the enum's order: Found, Moved, Appeared.
  std::stable_sort(changes.begin(), changes.end(),
                   [](const SaveChange& a, const SaveChange& b) { return a.kind < b.kind; });
  return changes;
}

const std::string& ChangeKindText(ChangeKind kind) {
  static const std::array<std::string, 3> texts = {ToCp949("발견"), ToCp949("이동"), ToCp949("등장")};
  // The index is the enum's value, so these texts must keep the enum's order.
  return texts[static_cast<std::size_t>(kind)];
}

const std::array<std::string, CHANGE_COLUMN_COUNT>& ChangeColumnHeaders() {
  static const char* const utf8[] = {"구분", "성명", "자", "상태", "이전 소재", "현재 소재"};
  static const auto headers = ToCp949Table(utf8);
  return headers;
}

std::array<std::string, CHANGE_COLUMN_COUNT> ChangeRowTexts(const SaveChange& change) {
  // The order must match ChangeColumnHeaders.
  return {ChangeKindText(change.kind), change.name, change.style, change.status, change.from, change.to};
}

std::string ChangeTip(const SaveChange& change) {
  static const std::string place = ToCp949("소재: ");
  static const std::string arrow = ToCp949(" → ");
  static const std::string appeared = ToCp949("새로 등장 (소재: ");
  switch (change.kind) {
    case ChangeKind::Moved:
      return place + change.from + arrow + change.to;
    case ChangeKind::Appeared:
      return appeared + change.to + ")";
    case ChangeKind::Found:
      break;
  }
  return {};
}

std::string ChangeSummary(const std::vector<SaveChange>& changes) {
  std::array<int, 3> counts{};
  // Each count is indexed by the enum's value, 0 to 2.
  for (const SaveChange& change : changes) ++counts[static_cast<std::size_t>(change.kind)];
  static const std::string unit = ToCp949("명");
  std::string summary;
  // For example, counts of 2, 0 and 1 give the Found text, a space, "2" and the unit. Then come ",
  // " and the Appeared part with "1". The Moved part is left out.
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
