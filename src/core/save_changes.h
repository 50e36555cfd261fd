// What changed between two saves of one game, officer by officer: who on the
// list of undiscovered officers was found, who moved, and who appeared. A
// record's index is its identity in both saves. Every text is code page 949.
#pragma once

#include "save_file.h"

#include <string>
#include <vector>

namespace velo {

enum class ChangeKind { Found, Moved, Appeared };

struct SaveChange {
  ChangeKind kind = ChangeKind::Found;
  int record = 0;        // 0..649
  std::string name;      // the list's 성명 and 자, as the newer save holds them
  std::string style;
  std::string status;    // the record's status text in the newer save
  std::string from;      // 소재 in the older save; empty when its list does not hold the officer
  std::string to;        // 소재 in the newer save; empty likewise
};

// The changes from `older` to `newer` in record order. Only records on the
// list of one of the two saves take part (status 미발견, outside 520..549):
// on the older list only, Found; on both with another place, Moved; on the
// newer list only, Appeared. A record that either file cuts off is not
// compared, since a save still being written would otherwise make every
// officer past its end look found.
std::vector<SaveChange> CompareSaves(const SaveFile& older, const SaveFile& newer);

// "발견", "이동" or "등장".
const std::string& ChangeKindText(ChangeKind kind);

// "발견 N명, 이동 M명, 등장 K명", leaving out the parts that are zero; empty
// when nothing changed.
std::string ChangeSummary(const std::vector<SaveChange>& changes);

}  // namespace velo
