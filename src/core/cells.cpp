#include "cells.h"

#include "tables.h"

#include <charconv>
#include <cstdlib>

namespace velo {
namespace {

// Right-aligns the text in `width` characters, blank-filled on the left.
std::string PadLeft(const char* text, int len, int width) {
  std::string out;
  if (len < width) out.assign(static_cast<std::size_t>(width - len), ' ');
  out.append(text, static_cast<std::size_t>(len));
  return out;
}

}  // namespace

std::string FormatInt(int value, int width) {
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return PadLeft(buf, static_cast<int>(res.ptr - buf), width);
}

std::string FormatAverage(int sum) {
  // sum / 5.0 has exactly one decimal: sum * 2 tenths.
  long long tenths = static_cast<long long>(sum) * 2;
  char buf[32];
  char* p = buf;
  if (tenths < 0) *p++ = '-';
  unsigned long long magnitude = static_cast<unsigned long long>(std::llabs(tenths));
  auto res = std::to_chars(p, buf + sizeof buf - 2, magnitude / 10);
  p = res.ptr;
  *p++ = '.';
  *p++ = static_cast<char>('0' + magnitude % 10);
  return PadLeft(buf, static_cast<int>(p - buf), 5);
}

std::string PadRight(std::string_view text, int width) {
  std::string out(text);
  if (static_cast<int>(out.size()) < width) out.append(static_cast<std::size_t>(width) - out.size(), ' ');
  return out;
}

void InsertNameItem(TextStore& store, int row, std::string_view name) {
  store.InsertRow(row);
  store.SetCell(row, COLUMN_NAME, name);
}
void SetStyleNameCell(TextStore& store, int row, std::string_view styleName) { store.SetCell(row, COLUMN_STYLE_NAME, styleName); }
void SetDreamCell(TextStore& store, int row, int dream) { store.SetCell(row, COLUMN_DREAM, DreamText(dream)); }
void SetLocationCell(TextStore& store, int row, int location) { store.SetCell(row, COLUMN_PLACE, PlaceText(location)); }
void SetAgeCell(TextStore& store, int row, int age) { store.SetCell(row, COLUMN_AGE, FormatInt(age, 3)); }
void SetDebutYearCell(TextStore& store, int row, int year) { store.SetCell(row, COLUMN_DEBUT_YEAR, FormatInt(year, 3)); }
void SetBirthYearCell(TextStore& store, int row, int year) { store.SetCell(row, COLUMN_BIRTH_YEAR, FormatInt(year, 3)); }
void SetCurAverageCell(TextStore& store, int row, int sum) { store.SetCell(row, COLUMN_CUR_AVERAGE, FormatAverage(sum)); }
void SetCurAbilityCell(TextStore& store, int row, int ability, int value) {
  if (ability >= 0 && ability < ABILITY_COUNT) store.SetCell(row, COLUMN_CUR_ABILITY + ability, FormatInt(value, 3));
}
void SetMaxAverageCell(TextStore& store, int row, int sum) { store.SetCell(row, COLUMN_MAX_AVERAGE, FormatAverage(sum)); }
void SetMaxAbilityCell(TextStore& store, int row, int ability, int value) {
  if (ability >= 0 && ability < ABILITY_COUNT) store.SetCell(row, COLUMN_MAX_ABILITY + ability, FormatInt(value, 3));
}
void SetAmbitionCell(TextStore& store, int row, int value) { store.SetCell(row, COLUMN_AMBITION, FormatInt(value, 2)); }
void SetLoyaltyCell(TextStore& store, int row, int value) { store.SetCell(row, COLUMN_LOYALTY, FormatInt(value, 2)); }
void SetBraveryCell(TextStore& store, int row, int value) { store.SetCell(row, COLUMN_BRAVERY, FormatInt(value, 2)); }
void SetCalmnessCell(TextStore& store, int row, int value) { store.SetCell(row, COLUMN_CALMNESS, FormatInt(value, 2)); }
void SetGrowthTypeCell(TextStore& store, int row, int officer, int growthType) {
  store.SetCell(row, COLUMN_GROWTH_TYPE, GrowthTypeText(officer, growthType));
}

}  // namespace velo
