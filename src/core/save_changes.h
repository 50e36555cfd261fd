// What changed between two saves of one game, officer by officer: who on the
// list of undiscovered officers was found, who moved, and who appeared. A
// record's index is its identity in both saves. Every text is code page 949.
#pragma once

#include "save_file.h"

#include <array>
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

// The same changes grouped as a person reads them: found, moved, appeared,
// each group in record order.
std::vector<SaveChange> ChangesByKind(std::vector<SaveChange> changes);

// "발견", "이동" or "등장".
const std::string& ChangeKindText(ChangeKind kind);

inline constexpr int CHANGE_COLUMN_COUNT = 6;
// The headers of a list of changes: 구분, 성명, 자, 상태, 이전 소재, 현재 소재.
const std::array<std::string, CHANGE_COLUMN_COUNT>& ChangeColumnHeaders();
// A change's texts under those headers.
std::array<std::string, CHANGE_COLUMN_COUNT> ChangeRowTexts(const SaveChange& change);
// What a marked row of the list says of its change: "소재: 낙양 → 장안" for a
// move, "새로 등장 (소재: 장안)" for an officer who appeared, empty otherwise.
std::string ChangeTip(const SaveChange& change);

// "발견 N명, 이동 M명, 등장 K명", leaving out the parts that are zero; empty
// when nothing changed.
std::string ChangeSummary(const std::vector<SaveChange>& changes);

}  // namespace velo
