// The 21 texts of the officer card, from a list row or from a save record.
#pragma once

#include "officer_reader.h"
#include "text_store.h"

#include <functional>
#include <string>
#include <string_view>

namespace velo {

struct PersonCard {
  std::string m_strDDay;
  std::string m_strPlace;
  std::string m_strDream;
  std::string m_strAge;
  std::string m_strDebutYear;
  std::string m_strBirthYear;
  std::string m_strCurAbility1, m_strCurAbility2, m_strCurAbility3, m_strCurAbility4, m_strCurAbility5;
  std::string m_strMaxAbility1, m_strMaxAbility2, m_strMaxAbility3, m_strMaxAbility4, m_strMaxAbility5;
  std::string m_strNameTitle;
  std::string m_strMaxTitle;
  std::string m_strCurTitle;
  std::string m_strOther;
  std::string m_strGrowth;
};

// The card's members in their binding order, with the control each one fills
// and its name without the m_str prefix (the export's JSON keys).
struct CardField {
  const char* key;
  int controlId;
  std::string PersonCard::*member;
};
inline constexpr int CARD_FIELD_COUNT = 21;
extern const CardField CardFields[CARD_FIELD_COUNT];

// Days from the given local date to 3 January 2002 (negative after it).
int GetDDay(int year, int month, int day);
// The same for today's local date.
int GetDDay();
// 0 gives "*^^*", a positive count "%d"; a negative count leaves the text as it is.
void SetDDayText(PersonCard& card, int dday);

// The card of a list row, copied from its cells as they stand.
PersonCard CardFromRow(const TextStore& store, int row, int dday);
// The card of the reader's current record, read from the open save.
PersonCard CardFromRecord(OfficerReader& reader, int year, int dday);

// Compacted 12-byte name equals the entry byte for byte. An empty entry, or
// one longer than 12 bytes, can never match.
inline constexpr int SEARCH_NAME_MAX = 12;

enum FindResult : int { FIND_DONE = 1, FIND_CANNOT_OPEN = -1 };

// Scans all 650 records of `path` for `name` (code page 949). For each match,
// in record order, the save is closed, show(card) runs, and the save is opened
// again; a failed open (at the start or after a card) returns -1 at once.
// Returns 1 after a full scan; *matches gets the number of cards shown.
int FindOfficer(OfficerReader& reader, const std::string& path, std::string_view name, int year, int dday,
                const std::function<void(const PersonCard&)>& show, int* matches = nullptr);

}  // namespace velo
