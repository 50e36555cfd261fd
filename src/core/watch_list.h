// The officers a player watches: a set of record indexes (0..649), kept in
// the profile for each game folder, a filter word that shows only them, and
// the change summary that names them first.
#pragma once

#include "layout.h"
#include "profile_file.h"
#include "save_changes.h"

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace velo {

// How many game folders the profile keeps a watch list for; the folder used
// longest ago goes first.
inline constexpr int WATCH_FOLDERS_KEPT = 8;
// A longer list text in the profile was not written by the viewer: ignored.
inline constexpr std::size_t WATCH_TEXT_MAX = 4 * OFFICER_COUNT;

class WatchList {
public:
  bool contains(int record) const { return record >= 0 && record < OFFICER_COUNT && m_records.test(record); }
  // Watches or stops watching one officer; false (nothing changes) for an
  // index outside 0..649.
  bool set(int record, bool on);
  // The command on several officers: when any of them is not watched, all
  // are watched; otherwise none is. Indexes outside 0..649 are passed over.
  // Whether they are watched now.
  bool toggle(const std::vector<int>& records);
  bool empty() const { return m_records.none(); }
  int size() const { return static_cast<int>(m_records.count()); }
  std::vector<int> records() const;  // ascending

  // "3,45,300": the records in ascending order, comma-separated.
  std::string toText() const;
  // The list that `text` names: entries that are not a record index (not
  // decimal digits, out of range, empty) are passed over, and so is a text
  // longer than WATCH_TEXT_MAX.
  static WatchList fromText(std::string_view text);

  bool operator==(const WatchList&) const = default;

private:
  std::bitset<OFFICER_COUNT> m_records;
};

// The watch list of the game folder `folder` (the file system's bytes) in
// the profile: group "WatchedOfficers", keys FolderN (the folder, a byte
// array when it is not UTF-8) and OfficersN (the list text), N from 1, the
// folder used last first. Empty when none; bad entries are passed over.
WatchList ReadWatchList(const ProfileFile& profile, std::string_view folder);
// Stores `list` as the folder's, first; an empty list removes the folder's
// entry. At most WATCH_FOLDERS_KEPT folders stay.
void WriteWatchList(ProfileFile& profile, std::string_view folder, const WatchList& list);

// The change summary with the watched officers first, code page 949:
// "관심 장수: 조운 발견, 관우 이동 · 발견 3명, 이동 2명" (at most five names,
// then "외 N명"); ChangeSummary alone when no watched officer changed.
std::string WatchedChangeSummary(const std::vector<SaveChange>& changes, const WatchList& watched);

}  // namespace velo
