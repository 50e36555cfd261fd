#include "cells.h"

#include "tables.h"

#include <array>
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

using Cell = TextStore::Cell;

// "%3d" of 0..999, the values almost every number cell holds, as the three
// bytes of a word (byte k in bits 8k..8k+7): such a cell is made from its
// entry (the last `width` bytes for widths 2 and 3) with no formatting at all.
struct ThreeDigitTable {
  std::uint32_t word[1000];
  constexpr ThreeDigitTable() : word{} {
    for (int v = 0; v < 1000; ++v) {
      const std::uint32_t hundreds = v >= 100 ? static_cast<std::uint32_t>('0' + v / 100) : ' ';
      const std::uint32_t tens = v >= 10 ? static_cast<std::uint32_t>('0' + v / 10 % 10) : ' ';
      const std::uint32_t ones = static_cast<std::uint32_t>('0' + v % 10);
      word[v] = hundreds | tens << 8 | ones << 16;
    }
  }
};
constexpr ThreeDigitTable kThreeDigits;

// Any other value: formatted on the stack, out of the table path.
[[gnu::noinline]] Cell FormattedIntCell(int value, int width) {
  ShortText text = DigitsOf(value);
  text.PadLeft(width);
  char memory[16];
  return Cell::Of(text.Write(memory));
}

// "%<width>d" for the widths the cells use (2 and 3; 11 bytes hold any int).
inline Cell IntCell(int value, int width) {
  if (width == 3 && static_cast<unsigned>(value) < 1000) return Cell::FromWords(kThreeDigits.word[value], 0, 3);
  if (width == 2 && static_cast<unsigned>(value) < 100) return Cell::FromWords(kThreeDigits.word[value] >> 8, 0, 2);
  return FormattedIntCell(value, width);
}

[[gnu::noinline]] Cell FormattedAverageCell(int sum) {
  ShortText text = AverageDigitsOf(sum);
  text.PadLeft(5);
  char memory[16];
  return Cell::Of(text.Write(memory));
}

// "%5.1f" of sum / 5.0, which is sum * 2 tenths. A sum of 0..4999 (five
// abilities of 0..999) is "%3d" of sum / 5, a point and the tenths digit.
inline Cell AverageCell(int sum) {
  if (static_cast<unsigned>(sum) < 5000) {
    const unsigned whole = static_cast<unsigned>(sum) / 5;
    const unsigned tenths = static_cast<unsigned>(sum) % 5 * 2;
    const std::uint64_t text =
        kThreeDigits.word[whole] | std::uint64_t{'.'} << 24 | static_cast<std::uint64_t>('0' + tenths) << 32;
    return Cell::FromWords(text, 0, 5);
  }
  return FormattedAverageCell(sum);
}

// The cells of the dream, place and growth type tables, made once from the
// tables' own texts, so that such a cell is one copy. A code outside its
// table (shown as a placeholder) takes the table's string way instead.
struct CodeCells {
  std::array<Cell, DREAM_COUNT> dreams;
  std::array<Cell, PLACE_COUNT> places;
  std::array<Cell, GROWTH_TYPE_COUNT> growthTypes;  // 0..3: all a record's two bits hold
  Cell prodigy;
  bool allFit = true;  // false (no table is so long) sends every text the string way
};

CodeCells MakeCodeCells() {
  CodeCells out;
  auto cellOf = [&out](const std::string& text) {
    out.allFit = out.allFit && Cell::Fits(text);
    return Cell::Of(text);
  };
  for (int code = 0; code < DREAM_COUNT; ++code) out.dreams[static_cast<std::size_t>(code)] = cellOf(DreamText(code));
  for (int code = 0; code < PLACE_COUNT; ++code) out.places[static_cast<std::size_t>(code)] = cellOf(PlaceText(code));
  for (int type = 0; type < GROWTH_TYPE_COUNT; ++type)
    out.growthTypes[static_cast<std::size_t>(type)] = cellOf(GrowthTypeText(0, type));
  out.prodigy = cellOf(GrowthTypeText(PRODIGY_A, 0));
  return out;
}

// Kept small so that every row's call is only the check that they are made.
const CodeCells& TableCells() {
  static const CodeCells cells = MakeCodeCells();
  return cells;
}

template <std::size_t N>
void SetCodeCell(TextStore& store, int row, int column, const std::array<Cell, N>& cells, std::string (*text)(int),
                 int code) {
  if (code >= 0 && static_cast<std::size_t>(code) < N && TableCells().allFit)
    store.SetCell(row, column, cells[static_cast<std::size_t>(code)]);
  else
    store.SetCell(row, column, text(code));
}

// A cell of the dream, place or growth type column, for a code outside its
// table or a text a cell cannot hold in place.
void SetDreamCell(TextStore& store, int row, int dream) {
  SetCodeCell(store, row, COLUMN_DREAM, TableCells().dreams, DreamText, dream);
}
void SetLocationCell(TextStore& store, int row, int location) {
  SetCodeCell(store, row, COLUMN_PLACE, TableCells().places, PlaceText, location);
}
void SetGrowthTypeCell(TextStore& store, int row, int officer, int growthType) {
  const CodeCells& cells = TableCells();
  if (cells.allFit && (officer == PRODIGY_A || officer == PRODIGY_B))
    store.SetCell(row, COLUMN_GROWTH_TYPE, cells.prodigy);
  else if (cells.allFit && growthType >= 0 && growthType < GROWTH_TYPE_COUNT)
    store.SetCell(row, COLUMN_GROWTH_TYPE, cells.growthTypes[static_cast<std::size_t>(growthType)]);
  else
    store.SetCell(row, COLUMN_GROWTH_TYPE, GrowthTypeText(officer, growthType));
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

void AppendOfficerRow(TextStore& store, const OfficerRecord& record, int gameYear) {
  // Every field is read before the first cell is written: a cell's bytes
  // could otherwise be taken to overlap the record's, to be read again.
  char name[NAME_SIZE];
  const std::size_t nameSize = record.NameBytes(name);
  const std::string_view styleName = record.StyleNameBytes();
  const int dream = record.Dream();
  const int place = record.Location();
  const int birthYear = record.BirthYear();
  const int debutYear = record.DebutYear();
  int cur[ABILITY_COUNT];
  int max[ABILITY_COUNT];
  int curSum = 0;
  int maxSum = 0;
#pragma GCC unroll 5
  for (int k = 0; k < ABILITY_COUNT; ++k) {
    curSum += (cur[k] = record.CurAbility(k));
    maxSum += (max[k] = record.MaxAbility(k));
  }
  const int ambition = record.Ambition();
  const int loyalty = record.Loyalty();
  const int bravery = record.Bravery();
  const int calmness = record.Calmness();
  const int officer = record.Index();
  const int growthType = record.GrowthType();

  const CodeCells& tables = TableCells();

  const int row = store.RowCount();
  TextStore::CellRow& cells = store.AppendRow();
  // A name holds at most 12 bytes and a style name 4: both fit a cell.
  cells[COLUMN_NAME] = Cell::Of(std::string_view(name, nameSize));
  cells[COLUMN_STYLE_NAME] = Cell::Of(styleName);
  const bool inTables = static_cast<unsigned>(dream) < DREAM_COUNT && static_cast<unsigned>(place) < PLACE_COUNT;
  if (inTables) {
    cells[COLUMN_DREAM] = tables.dreams[static_cast<std::size_t>(dream)];
    cells[COLUMN_PLACE] = tables.places[static_cast<std::size_t>(place)];
  }
  cells[COLUMN_AGE] = IntCell(gameYear - birthYear + 1, 3);
  cells[COLUMN_DEBUT_YEAR] = IntCell(debutYear, 3);
  cells[COLUMN_BIRTH_YEAR] = IntCell(birthYear, 3);
  cells[COLUMN_CUR_AVERAGE] = AverageCell(curSum);
  cells[COLUMN_MAX_AVERAGE] = AverageCell(maxSum);
#pragma GCC unroll 5
  for (int k = 0; k < ABILITY_COUNT; ++k) {
    cells[static_cast<std::size_t>(COLUMN_CUR_ABILITY + k)] = IntCell(cur[k], 3);
    cells[static_cast<std::size_t>(COLUMN_MAX_ABILITY + k)] = IntCell(max[k], 3);
  }
  cells[COLUMN_AMBITION] = IntCell(ambition, 2);
  cells[COLUMN_LOYALTY] = IntCell(loyalty, 2);
  cells[COLUMN_BRAVERY] = IntCell(bravery, 2);
  cells[COLUMN_CALMNESS] = IntCell(calmness, 2);
  // A record's growth type is two bits: 0..3.
  cells[COLUMN_GROWTH_TYPE] = officer == PRODIGY_A || officer == PRODIGY_B
                                  ? tables.prodigy
                                  : tables.growthTypes[static_cast<std::size_t>(growthType) & (GROWTH_TYPE_COUNT - 1)];
  if (!inTables || !tables.allFit) {  // placeholders, or texts a cell cannot hold in place
    SetDreamCell(store, row, dream);
    SetLocationCell(store, row, place);
    SetGrowthTypeCell(store, row, officer, growthType);
  }
}

}  // namespace velo
