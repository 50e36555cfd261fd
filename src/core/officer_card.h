// The 21 texts of the officer card, from a list row or from a save record,
// and the D-Day count the card shows.
#pragma once

#include "officer_record.h"
#include "tables.h"
#include "text_store.h"

#include <array>
#include <string>

namespace velo {

// Every text is code page 949.
struct OfficerCard {
  std::string dDay;
  std::string place;
  std::string dream;
  std::string age;
  std::string debutYear;
  std::string birthYear;
  std::array<std::string, ABILITY_COUNT> curAbility;
  std::array<std::string, ABILITY_COUNT> maxAbility;
  std::string nameTitle;  // the caption of the card's first box
  std::string maxTitle;   // "최고능력:" and the average
  std::string curTitle;   // "현재능력:" and the average
  std::string other;      // discontent, ambition, loyalty, bravery, calmness in one line
  std::string growth;
};

// The card's texts in their binding order, named by the export's JSON keys.
struct CardField {
  const char* key;
  std::string OfficerCard::*text;                                     // a single text, or nullptr
  std::array<std::string, ABILITY_COUNT> OfficerCard::*abilities;  // with `ability`, when text is nullptr
  int ability;

  const std::string& Of(const OfficerCard& card) const { return text ? card.*text : (card.*abilities)[ability]; }
  std::string& Of(OfficerCard& card) const { return text ? card.*text : (card.*abilities)[ability]; }
};
inline constexpr int CARD_FIELD_COUNT = 21;
extern const CardField CardFields[CARD_FIELD_COUNT];

// The fixed label before ability 0..4 of the card, under 현재능력 and 최고능력
// alike: its name and a colon ("통솔:"), in UTF-8.
std::string CardAbilityLabel(int ability);

// Days from the given local date to 3 January 2002 (negative after it).
int GetDDay(int year, int month, int day);
// The same for today's local date.
int GetDDay();
// 0 gives "*^^*", a positive count "%d"; a negative count leaves the text as it is.
void SetDDayText(OfficerCard& card, int dday);

// The card of a list row, copied from its cells as they stand.
OfficerCard CardFromRow(const TextStore& rows, int row, int dday);
// The card of one record, read from the open save.
OfficerCard CardFromRecord(OfficerRecord& record, int year, int dday);

}  // namespace velo
