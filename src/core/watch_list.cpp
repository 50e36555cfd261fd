/*
 * Keeps watched officer record indexes in a bitset, turns them to and from comma-separated text,
 * and stores that text in the profile in numbered Folder/Officers key pairs, one pair per game
 * folder. Reading and writing both go through Entries, and WriteWatchList rewrites every pair so
 * that the latest folder written is number 1. WatchedChangeSummary puts the changed watched
 * officers before ChangeSummary's text.
 */
#include "watch_list.h"

#include "codepage.h"

#include <algorithm>

namespace velo {
namespace {

const std::string kGroup = "WatchedOfficers/";
constexpr int kNamesShown = 5;

std::string FolderKey(int n) { return kGroup + "Folder" + std::to_string(n); }
std::string OfficersKey(int n) { return kGroup + "Officers" + std::to_string(n); }

// The folders and lists the profile holds, in order; entries without a
// folder are passed over.
std::vector<std::pair<std::string, std::string>> Entries(const ProfileFile& profile) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (int n = 1; n <= WATCH_FOLDERS_KEPT; ++n) {
    const std::optional<std::string> folder = profile.Text(FolderKey(n));
    const std::optional<std::string> officers = profile.Text(OfficersKey(n));
    // A pair with an empty folder or a missing list key is skipped without stopping the scan; an
    // empty list text is kept.
    if (!folder || folder->empty() || !officers) continue;
    entries.emplace_back(*folder, *officers);
  }
  return entries;
}

}  // namespace

bool WatchList::set(int record, bool on) {
  if (record < 0 || record >= OFFICER_COUNT) return false;
  m_records.set(static_cast<std::size_t>(record), on);
  return true;
}

// Checks the valid indexes first, then gives each the same state. With {3, 5} and only 3 watched,
// both become watched and it returns true; with both watched, both are cleared and it returns
// false; with no valid index, nothing changes and it returns false.
bool WatchList::toggle(const std::vector<int>& records) {
  bool allWatched = true;
  bool any = false;
  for (const int record : records) {
    if (record < 0 || record >= OFFICER_COUNT) continue;
    any = true;
    if (!contains(record)) allWatched = false;
  }
  if (!any) return false;
  for (const int record : records) set(record, !allWatched);
  return !allWatched;
}

std::vector<int> WatchList::records() const {
  std::vector<int> records;
  for (int r = 0; r < OFFICER_COUNT; ++r)
    if (m_records.test(static_cast<std::size_t>(r))) records.push_back(r);
  return records;
}

std::string WatchList::toText() const {
  std::string text;
  for (const int record : records()) {
    if (!text.empty()) text += ',';
    text += std::to_string(record);
  }
  return text;
}

WatchList WatchList::fromText(std::string_view text) {
  WatchList list;
  if (text.size() > WATCH_TEXT_MAX) return list;
  std::size_t start = 0;
  // The <= lets a trailing comma or an empty text yield one last empty entry, which is skipped.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string_view entry = text.substr(start, end - start);
    // Allowing at most three digits keeps stoi from overflowing, and set drops indexes outside the
    // table, so "3,,abc,45" gives {3, 45}.
    const bool digits = !entry.empty() && entry.size() <= 3 &&
                        std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) list.set(std::stoi(std::string(entry)), true);
    start = end + 1;
  }
  return list;
}

WatchList ReadWatchList(const ProfileFile& profile, std::string_view folder) {
  if (folder.empty()) return {};
  for (const auto& [kept, officers] : Entries(profile))
    if (kept == folder) return WatchList::fromText(officers);
  return {};
}

void WriteWatchList(ProfileFile& profile, std::string_view folder, const WatchList& list) {
  if (folder.empty()) return;
  std::vector<std::pair<std::string, std::string>> entries = Entries(profile);
  std::erase_if(entries, [&](const auto& entry) { return entry.first == folder; });
  // The folder's old pair is dropped first, so it never appears twice; a non-empty list goes in
  // front, and resize cuts pairs from the end.
  if (!list.empty()) entries.insert(entries.begin(), {std::string(folder), list.toText()});
  if (entries.size() > static_cast<std::size_t>(WATCH_FOLDERS_KEPT)) entries.resize(WATCH_FOLDERS_KEPT);
  // Every numbered key is removed before rewriting, so pairs past the new count do not linger from
  // a longer list.
  for (int n = 1; n <= WATCH_FOLDERS_KEPT; ++n) {
    profile.Remove(FolderKey(n));
    profile.Remove(OfficersKey(n));
  }
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    profile.SetText(FolderKey(n), entries[k].first);
    profile.SetText(OfficersKey(n), entries[k].second);
  }
}

std::string WatchedChangeSummary(const std::vector<SaveChange>& changes, const WatchList& watched) {
  const std::string all = ChangeSummary(changes);
  std::vector<SaveChange> mine;
  for (const SaveChange& change : changes)
    if (watched.contains(change.record)) mine.push_back(change);
  if (mine.empty()) return all;
  mine = ChangesByKind(std::move(mine));
  std::string names;
  const int shown = std::min(static_cast<int>(mine.size()), kNamesShown);
  for (int k = 0; k < shown; ++k) {
    if (k > 0) names += ", ";
    names += mine[static_cast<std::size_t>(k)].name + ' ' + ChangeKindText(mine[static_cast<std::size_t>(k)].kind);
  }
  // Past five names the rest are only counted: seven watched changes give five names, then 외 2명.
  if (static_cast<int>(mine.size()) > shown)
    names += ' ' + ToCp949("외 " + std::to_string(mine.size() - static_cast<std::size_t>(shown)) + "명");
  return ToCp949("관심 장수: ") + names + ToCp949(" · ") + all;
}

}  // namespace velo
