#include "cells.h"

#include "tables.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace velo {
namespace {

// A short formatted text, built right to left in two 64-bit words (byte k of
// the 16 is bits 8k..8k+7 of its word) and written to memory once, in two
// stores: cells are set from these without a temporary string, and the
// cell's copy reads whole words back instead of stalling on a byte at a
// time. 16 bytes hold any int in decimal (11) or any average (12:
// "-429496729.6"), padded to the widths the cells use (at most 5).
class ShortText {
public:
  void Prepend(char c) {
    --m_begin;
    const std::uint64_t bits = static_cast<std::uint64_t>(static_cast<unsigned char>(c));
    if (m_begin >= 8)
      m_high |= bits << (8 * (m_begin - 8));
    else
      m_low |= bits << (8 * m_begin);
  }
  void PrependDigits(unsigned long long magnitude) {
    do {
      Prepend(static_cast<char>('0' + magnitude % 10));
      magnitude /= 10;
    } while (magnitude != 0);
  }
  // Right-aligns in `width` bytes, blank-filled on the left; a cell's widths
  // are constants of at most 5.
  void PadLeft(int width) {
    while (static_cast<int>(kBytes - m_begin) < width && m_begin > 0) Prepend(' ');
  }
  // The text, in `memory`, valid while `memory` lives.
  std::string_view Write(char (&memory)[16]) const {
    const std::uint64_t words[2] = {ToLittleEndian(m_low), ToLittleEndian(m_high)};
    std::memcpy(memory, words, sizeof words);
    return std::string_view(memory + m_begin, kBytes - m_begin);
  }

private:
  static constexpr std::size_t kBytes = 16;
  static std::uint64_t ToLittleEndian(std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::big) {
      std::uint64_t out = 0;
      for (int i = 0; i < 8; ++i) out |= ((word >> (8 * i)) & 0xFF) << (8 * (7 - i));
      return out;
    }
    return word;
  }
  std::uint64_t m_low = 0;
  std::uint64_t m_high = 0;
  std::size_t m_begin = kBytes;
};

ShortText DigitsOf(int value) {
  ShortText out;
  const long long wide = value;
  out.PrependDigits(static_cast<unsigned long long>(wide < 0 ? -wide : wide));
  if (wide < 0) out.Prepend('-');
  return out;
}

// sum / 5.0 has exactly one decimal: sum * 2 tenths.
ShortText AverageDigitsOf(int sum) {
  const long long tenths = static_cast<long long>(sum) * 2;
  const unsigned long long magnitude = static_cast<unsigned long long>(tenths < 0 ? -tenths : tenths);
  ShortText out;
  out.Prepend(static_cast<char>('0' + magnitude % 10));
  out.Prepend('.');
  out.PrependDigits(magnitude / 10);
  if (tenths < 0) out.Prepend('-');
  return out;
}

// Right-aligns the text in `width` characters, blank-filled on the left.
std::string PadLeft(std::string_view text, int width) {
  std::string out;
  if (static_cast<int>(text.size()) < width) out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
  out.append(text);
  return out;
}

// "%3d" of 0..999, the values almost every number cell holds: such a cell is
// set straight from this table (the last `width` bytes of an entry for
// widths 2 and 3), with no formatting at all.
struct ThreeDigitTable {
  char text[1000][3];
  constexpr ThreeDigitTable() : text{} {
    for (int v = 0; v < 1000; ++v) {
      text[v][0] = v >= 100 ? static_cast<char>('0' + v / 100) : ' ';
      text[v][1] = v >= 10 ? static_cast<char>('0' + v / 10 % 10) : ' ';
      text[v][2] = static_cast<char>('0' + v % 10);
    }
  }
};
constexpr ThreeDigitTable kThreeDigits;

// Any other value: formatted on the stack. Kept out of line so that the
// table path of SetIntCell saves no registers.
[[gnu::noinline]] void SetFormattedIntCell(TextStore& store, int row, int column, int value, int width) {
  ShortText text = DigitsOf(value);
  text.PadLeft(width);
  char memory[16];
  store.SetCell(row, column, text.Write(memory));
}

void SetIntCell(TextStore& store, int row, int column, int value, int width) {
  if (value >= 0 && ((width == 3 && value < 1000) || (width == 2 && value < 100)))
    store.SetCell(row, column, std::string_view(kThreeDigits.text[value] + 3 - width, static_cast<std::size_t>(width)));
  else
    SetFormattedIntCell(store, row, column, value, width);
}

void SetAverageCell(TextStore& store, int row, int column, int sum) {
  ShortText text = AverageDigitsOf(sum);
  text.PadLeft(5);
  char memory[16];
  store.SetCell(row, column, text.Write(memory));
}

}  // namespace

std::string FormatInt(int value, int width) {
  char memory[16];
  return PadLeft(DigitsOf(value).Write(memory), width);
}

std::string FormatAverage(int sum) {
  char memory[16];
  return PadLeft(AverageDigitsOf(sum).Write(memory), 5);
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
void SetAgeCell(TextStore& store, int row, int age) { SetIntCell(store, row, COLUMN_AGE, age, 3); }
void SetDebutYearCell(TextStore& store, int row, int year) { SetIntCell(store, row, COLUMN_DEBUT_YEAR, year, 3); }
void SetBirthYearCell(TextStore& store, int row, int year) { SetIntCell(store, row, COLUMN_BIRTH_YEAR, year, 3); }
void SetCurAverageCell(TextStore& store, int row, int sum) { SetAverageCell(store, row, COLUMN_CUR_AVERAGE, sum); }
void SetCurAbilityCell(TextStore& store, int row, int ability, int value) {
  if (ability >= 0 && ability < ABILITY_COUNT) SetIntCell(store, row, COLUMN_CUR_ABILITY + ability, value, 3);
}
void SetMaxAverageCell(TextStore& store, int row, int sum) { SetAverageCell(store, row, COLUMN_MAX_AVERAGE, sum); }
void SetMaxAbilityCell(TextStore& store, int row, int ability, int value) {
  if (ability >= 0 && ability < ABILITY_COUNT) SetIntCell(store, row, COLUMN_MAX_ABILITY + ability, value, 3);
}
void SetAmbitionCell(TextStore& store, int row, int value) { SetIntCell(store, row, COLUMN_AMBITION, value, 2); }
void SetLoyaltyCell(TextStore& store, int row, int value) { SetIntCell(store, row, COLUMN_LOYALTY, value, 2); }
void SetBraveryCell(TextStore& store, int row, int value) { SetIntCell(store, row, COLUMN_BRAVERY, value, 2); }
void SetCalmnessCell(TextStore& store, int row, int value) { SetIntCell(store, row, COLUMN_CALMNESS, value, 2); }
void SetGrowthTypeCell(TextStore& store, int row, int officer, int growthType) {
  store.SetCell(row, COLUMN_GROWTH_TYPE, GrowthTypeText(officer, growthType));
}

}  // namespace velo
