#include "person_card.h"

#include "cells.h"
#include "layout.h"
#include "tables.h"

#include <ctime>

namespace velo {
namespace {

// clang-format off
constexpr char kCurTitle[] = "\xC7\xF6\xC0\xE7\xB4\xC9\xB7\xC2:";          // 현재능력:
constexpr char kMaxTitle[] = "\xC3\xD6\xB0\xED\xB4\xC9\xB7\xC2:";          // 최고능력:
constexpr char kDiscontent[] = "\xBA\xD2\xB8\xB8\xB5\xB5:";                // 불만도:
constexpr char kHiddenDiscontent[] = "\xBA\xD2\xB8\xB8\xB5\xB5:***";       // 불만도:***
constexpr char kAmbition[] = "    \xBE\xDF\xB8\xC1:";                     // "    야망:"
constexpr char kLoyalty[] = "/15    \xC0\xC7\xB8\xAE:";                    // "/15    의리:"
constexpr char kBravery[] = "/15    \xBF\xEB\xB8\xCD:";                    // "/15    용맹:"
constexpr char kCalmness[] = "/7    \xB3\xC3\xC1\xA4:";                    // "/7    냉정:"
// clang-format on

// The five ability members of each row, in ability order.
constexpr std::string PersonCard::*kCurAbility[5] = {&PersonCard::m_strCurAbility1, &PersonCard::m_strCurAbility2,
                                                     &PersonCard::m_strCurAbility3, &PersonCard::m_strCurAbility4,
                                                     &PersonCard::m_strCurAbility5};
constexpr std::string PersonCard::*kMaxAbility[5] = {&PersonCard::m_strMaxAbility1, &PersonCard::m_strMaxAbility2,
                                                     &PersonCard::m_strMaxAbility3, &PersonCard::m_strMaxAbility4,
                                                     &PersonCard::m_strMaxAbility5};

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(long long y, long long m, long long d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace

const CardField CardFields[CARD_FIELD_COUNT] = {
    {"DDay", 1019, &PersonCard::m_strDDay},
    {"Place", 1002, &PersonCard::m_strPlace},
    {"Dream", 1003, &PersonCard::m_strDream},
    {"Age", 1004, &PersonCard::m_strAge},
    {"DebutYear", 1005, &PersonCard::m_strDebutYear},
    {"BirthYear", 1006, &PersonCard::m_strBirthYear},
    {"CurAbility1", 1009, &PersonCard::m_strCurAbility1},
    {"CurAbility2", 1010, &PersonCard::m_strCurAbility2},
    {"CurAbility3", 1011, &PersonCard::m_strCurAbility3},
    {"CurAbility4", 1012, &PersonCard::m_strCurAbility4},
    {"CurAbility5", 1013, &PersonCard::m_strCurAbility5},
    {"MaxAbility1", 1014, &PersonCard::m_strMaxAbility1},
    {"MaxAbility2", 1015, &PersonCard::m_strMaxAbility2},
    {"MaxAbility3", 1016, &PersonCard::m_strMaxAbility3},
    {"MaxAbility4", 1017, &PersonCard::m_strMaxAbility4},
    {"MaxAbility5", 1018, &PersonCard::m_strMaxAbility5},
    {"NameTitle", 1001, &PersonCard::m_strNameTitle},
    {"MaxTitle", 1008, &PersonCard::m_strMaxTitle},
    {"CurTitle", 1007, &PersonCard::m_strCurTitle},
    {"Other", 1023, &PersonCard::m_strOther},
    {"Growth", 1025, &PersonCard::m_strGrowth},
};

int GetDDay(int year, int month, int day) {
  const long long days = DaysFromCivil(2002, 1, 3) - DaysFromCivil(year, month, day);
  if (days > 0x7fffffffLL) return 0x7fffffff;
  if (days < -0x7fffffffLL) return -0x7fffffff;
  return static_cast<int>(days);
}

int GetDDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return GetDDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void SetDDayText(PersonCard& card, int dday) {
  if (dday == 0)
    card.m_strDDay = "*^^*";
  else if (dday > 0)
    card.m_strDDay = std::to_string(dday);
}

PersonCard CardFromRow(const TextStore& store, int row, int dday) {
  auto cell = [&](int column) -> std::string { return store.GetCell(row, column); };
  PersonCard card;
  card.m_strNameTitle = cell(0);
  if (!cell(1).empty()) card.m_strNameTitle += "(" + cell(1) + ")";
  card.m_strDream = cell(2);
  card.m_strPlace = cell(3);
  card.m_strAge = cell(4);
  card.m_strDebutYear = cell(5);
  card.m_strBirthYear = cell(6);
  card.m_strCurTitle = kCurTitle + cell(7);
  card.m_strMaxTitle = kMaxTitle + cell(13);
  for (int k = 0; k < 5; ++k) {
    card.*kCurAbility[k] = cell(8 + k);
    card.*kMaxAbility[k] = cell(14 + k);
  }
  card.m_strOther = std::string(kHiddenDiscontent) + kAmbition + cell(19) + kLoyalty + cell(20) + kBravery + cell(21) +
                    kCalmness + cell(22) + "/7    ";
  card.m_strGrowth = cell(23);
  SetDDayText(card, dday);
  return card;
}

PersonCard CardFromRecord(OfficerReader& reader, int year, int dday) {
  PersonCard card;
  char name[13];
  reader.GetName(name);
  char styleName[5];
  reader.GetStyleName(styleName);
  card.m_strNameTitle = name;
  card.m_strNameTitle += '(';
  if (styleName[0] != 0) {
    card.m_strNameTitle += styleName;
    card.m_strNameTitle += ':';
  }
  card.m_strNameTitle += StatusText(reader.GetStatus());
  card.m_strNameTitle += ')';

  card.m_strDream = DreamText(reader.GetDream());
  card.m_strPlace = PlaceText(reader.GetLocation());
  const int birthYear = reader.GetBirthYear();
  card.m_strAge = FormatInt(year - birthYear + 1, 2);
  card.m_strDebutYear = FormatInt(reader.GetDebutYear(), 3);
  card.m_strBirthYear = FormatInt(birthYear, 3);

  int curSum = 0, maxSum = 0;
  for (int k = 0; k < 5; ++k) {
    const int c = reader.GetCurAbility(k);
    const int m = reader.GetMaxAbility(k);
    curSum += c;
    maxSum += m;
    card.*kCurAbility[k] = FormatInt(c, 3);
    card.*kMaxAbility[k] = FormatInt(m, 3);
  }
  card.m_strCurTitle = kCurTitle + FormatAverage(curSum);
  card.m_strMaxTitle = kMaxTitle + FormatAverage(maxSum);

  SetDDayText(card, dday);

  int loyalty = 0, calmness = 0;
  const int ambition = reader.GetAmbitionLoyalty(loyalty);
  const int bravery = reader.GetBraveryCalmness(calmness);
  card.m_strOther = kDiscontent + FormatInt(reader.GetDiscontent(), 3) + kAmbition + FormatInt(ambition, 2) + kLoyalty +
                    FormatInt(loyalty, 2) + kBravery + std::to_string(bravery) + kCalmness + std::to_string(calmness) +
                    "/7";
  card.m_strGrowth = GrowthTypeText(reader.GetOfficer(), reader.GetGrowthType());
  return card;
}

int FindOfficer(OfficerReader& reader, const std::string& path, std::string_view name, int year, int dday,
                const std::function<void(const PersonCard&)>& show, int* matches) {
  int found = 0;
  auto finish = [&](int result) {
    if (matches) *matches = found;
    return result;
  };
  if (!reader.m_file.Open(path)) return finish(FIND_CANNOT_OPEN);
  // A longer entry can equal no compacted name; it is never cut down to fit.
  // An empty entry names nobody: it would otherwise match every empty record
  // of a blank or damaged save, one card after another.
  const bool canMatch = !name.empty() && name.size() <= static_cast<std::size_t>(SEARCH_NAME_MAX);
  reader.SetOfficer(0);
  while (reader.GetOfficer() < OFFICER_COUNT) {
    char recordName[13];
    reader.GetName(recordName);
    if (canMatch && name == std::string_view(recordName)) {
      ++found;
      const PersonCard card = CardFromRecord(reader, year, dday);
      reader.m_file.Close();
      if (show) show(card);
      if (!reader.m_file.Open(path)) return finish(FIND_CANNOT_OPEN);
    }
    reader.NextOfficer();
  }
  reader.m_file.Close();
  return finish(FIND_DONE);
}

}  // namespace velo
