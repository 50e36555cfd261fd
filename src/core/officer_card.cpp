/*
 * Builds the officer card's code page 949 texts, either from a list row's cells or from a record
 * of the open save, and computes the D-Day count the card shows. Both builders share the fixed
 * labels that Labels() converts once, and both set the D-Day text through SetDDayText. CardFields
 * links each card text to an export key, in binding order, through member pointers.
 */
#include "officer_card.h"

#include "cells.h"
#include "codepage.h"
#include "columns.h"

#include <ctime>

namespace velo {
namespace {

// The card's fixed texts, converted to code page 949 once.
struct CardLabels {
  std::string curTitle = ToCp949("현재능력:");
  std::string maxTitle = ToCp949("최고능력:");
  std::string discontent = ToCp949("불만도:");
  std::string hiddenDiscontent = ToCp949("불만도:***");  // a list row does not hold the discontent
  std::string ambition = ToCp949("    야망:");
  std::string loyalty = ToCp949("/15    의리:");
  std::string bravery = ToCp949("/15    용맹:");
  std::string calmness = ToCp949("/7    냉정:");
};

// A function-local static, so the conversions run on the first call only and every later call
// returns the same object.
const CardLabels& Labels() {
  static const CardLabels labels;
  return labels;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(long long y, long long m, long long d) {
  // Moves January and February into the previous year so the leap day ends the year, then splits
  // years into 400-year eras of 146097 days, counts the day inside the era and shifts the origin
  // to 1970-01-01.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace

// Ability entries leave `text` null and pick one slot of curAbility or maxAbility by index, so
// CardField::Of reaches all 21 texts the same way.
const CardField CardFields[CARD_FIELD_COUNT] = {
    {"DDay", &OfficerCard::dDay, nullptr, 0},
    {"Place", &OfficerCard::place, nullptr, 0},
    {"Dream", &OfficerCard::dream, nullptr, 0},
    {"Age", &OfficerCard::age, nullptr, 0},
    {"DebutYear", &OfficerCard::debutYear, nullptr, 0},
    {"BirthYear", &OfficerCard::birthYear, nullptr, 0},
    {"CurAbility1", nullptr, &OfficerCard::curAbility, 0},
    {"CurAbility2", nullptr, &OfficerCard::curAbility, 1},
    {"CurAbility3", nullptr, &OfficerCard::curAbility, 2},
    {"CurAbility4", nullptr, &OfficerCard::curAbility, 3},
    {"CurAbility5", nullptr, &OfficerCard::curAbility, 4},
    {"MaxAbility1", nullptr, &OfficerCard::maxAbility, 0},
    {"MaxAbility2", nullptr, &OfficerCard::maxAbility, 1},
    {"MaxAbility3", nullptr, &OfficerCard::maxAbility, 2},
    {"MaxAbility4", nullptr, &OfficerCard::maxAbility, 3},
    {"MaxAbility5", nullptr, &OfficerCard::maxAbility, 4},
    {"NameTitle", &OfficerCard::nameTitle, nullptr, 0},
    {"MaxTitle", &OfficerCard::maxTitle, nullptr, 0},
    {"CurTitle", &OfficerCard::curTitle, nullptr, 0},
    {"Other", &OfficerCard::other, nullptr, 0},
    {"Growth", &OfficerCard::growth, nullptr, 0},
};

std::string CardAbilityLabel(int ability) {
  // An index outside the ability range gives an empty label instead of reading past the names.
  if (ability < 0 || ability >= ABILITY_COUNT) return {};
  return Cp949ToUtf8(AbilityNames()[static_cast<std::size_t>(ability)]) + ":";
}

int GetDDay(int year, int month, int day) {
  // Counts the days from the given date to 2002-01-03, so the day before gives 1 and the day after
  // gives -1. The result is clamped so that far-off years cannot overflow an int.
  const long long days = DaysFromCivil(2002, 1, 3) - DaysFromCivil(year, month, day);
  if (days > 0x7fffffffLL) return 0x7fffffff;
  if (days < -0x7fffffffLL) return -0x7fffffff;
  return static_cast<int>(days);
}

int GetDDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r is the POSIX thread-safe form; tm_year counts from 1900 and tm_mon from 0, hence
  // the corrections.
  localtime_r(&now, &local);
  return GetDDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void SetDDayText(OfficerCard& card, int dday) {
  // A new card starts with an empty dDay, so a negative count leaves it empty.
  if (dday == 0)
    card.dDay = "*^^*";
  else if (dday > 0)
    card.dDay = std::to_string(dday);
}

OfficerCard CardFromRow(const TextStore& rows, int row, int dday) {
  const CardLabels& labels = Labels();
  auto cell = [&](int column) -> std::string { return rows.GetCell(row, column); };
  OfficerCard card;
  card.nameTitle = cell(COLUMN_NAME);
  // The style name is added in parentheses only when the cell has one, and no status is added,
  // unlike CardFromRecord.
  if (!cell(COLUMN_STYLE_NAME).empty()) card.nameTitle += "(" + cell(COLUMN_STYLE_NAME) + ")";
  card.dream = cell(COLUMN_DREAM);
  card.place = cell(COLUMN_PLACE);
  card.age = cell(COLUMN_AGE);
  card.debutYear = cell(COLUMN_DEBUT_YEAR);
  card.birthYear = cell(COLUMN_BIRTH_YEAR);
  card.curTitle = labels.curTitle + cell(COLUMN_CUR_AVERAGE);
  card.maxTitle = labels.maxTitle + cell(COLUMN_MAX_AVERAGE);
  for (int k = 0; k < ABILITY_COUNT; ++k) {
    card.curAbility[k] = cell(COLUMN_CUR_ABILITY + k);
    card.maxAbility[k] = cell(COLUMN_MAX_ABILITY + k);
  }
  // A row holds no discontent, so the hidden label stands in for it; the other four values are
  // copied from their cells.
  card.other = labels.hiddenDiscontent + labels.ambition + cell(COLUMN_AMBITION) + labels.loyalty +
               cell(COLUMN_LOYALTY) + labels.bravery + cell(COLUMN_BRAVERY) + labels.calmness +
               cell(COLUMN_CALMNESS) + "/7    ";
  card.growth = cell(COLUMN_GROWTH_TYPE);
  SetDDayText(card, dday);
  return card;
}

OfficerCard CardFromRecord(OfficerRecord& record, int year, int dday) {
  const CardLabels& labels = Labels();
  OfficerCard card;
  const std::string styleName = record.StyleName();
  card.nameTitle = record.Name();
  // The parentheses are always written. They hold the status, preceded by the style name and a
  // colon when there is one: name(style:status).
  card.nameTitle += '(';
  if (!styleName.empty()) {
    card.nameTitle += styleName;
    card.nameTitle += ':';
  }
  card.nameTitle += StatusText(record.Status());
  card.nameTitle += ')';

  card.dream = DreamText(record.Dream());
  card.place = PlaceText(record.Location());
  const int birthYear = record.BirthYear();
  // Age counts the birth year as 1: game year 200 with birth year 181 gives 20.
  card.age = FormatInt(year - birthYear + 1, 2);
  card.debutYear = FormatInt(record.DebutYear(), 3);
  card.birthYear = FormatInt(birthYear, 3);

  int curSum = 0, maxSum = 0;
  for (int k = 0; k < ABILITY_COUNT; ++k) {
    const int cur = record.CurAbility(k);
    const int max = record.MaxAbility(k);
    curSum += cur;
    maxSum += max;
    card.curAbility[k] = FormatInt(cur, 3);
    card.maxAbility[k] = FormatInt(max, 3);
  }
  card.curTitle = labels.curTitle + FormatAverage(curSum);
  card.maxTitle = labels.maxTitle + FormatAverage(maxSum);

  SetDDayText(card, dday);

  card.other = labels.discontent + FormatInt(record.Discontent(), 3) + labels.ambition +
               FormatInt(record.Ambition(), 2) + labels.loyalty + FormatInt(record.Loyalty(), 2) + labels.bravery +
               std::to_string(record.Bravery()) + labels.calmness + std::to_string(record.Calmness()) + "/7";
  card.growth = GrowthTypeText(record.Index(), record.GrowthType());
  return card;
}

}  // namespace velo
