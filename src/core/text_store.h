// Rows of 24 cell texts (code page 949): the only store of what the list shows.
#pragma once

#include "columns.h"
#include "layout.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace velo {

// A word whose first byte in memory is its lowest byte, on any machine: texts
// built in words keep their byte order when stored.
inline std::uint64_t ToLittleEndian(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) {
    std::uint64_t out = 0;
    for (int i = 0; i < 8; ++i) out |= ((word >> (8 * i)) & 0xFF) << (8 * (7 - i));
    return out;
  }
  return word;
}

class TextStore {
public:
  static constexpr int kColumns = COLUMN_COUNT;
  using Row = std::array<std::string, kColumns>;

  // A short text in the form a cell holds it in place: up to kCapacity bytes,
  // NUL-filled after the text, then the size. A formatter builds one in two
  // words and a load writes it straight into its row, with no string between.
  class Cell {
  public:
    static constexpr std::size_t kCapacity = 15;

    constexpr Cell() = default;  // ""
    static constexpr bool Fits(std::string_view text) { return text.size() <= kCapacity; }
    // The text; of a text longer than kCapacity (check Fits first) only the
    // first kCapacity bytes.
    static Cell Of(std::string_view text) {
      Cell cell;
      const std::size_t n = text.size() < kCapacity ? text.size() : kCapacity;
      CopyShort(cell.m_bytes, text.data(), n);
      cell.m_size = static_cast<std::uint8_t>(n);
      return cell;
    }
    // The text of `size` bytes whose byte k is bits 8k..8k+7 of `low` (bytes
    // 0..7) or of `high` (bytes 8..14). Bits past the size are ignored; a
    // size over kCapacity is taken as kCapacity.
    static Cell FromWords(std::uint64_t low, std::uint64_t high, std::size_t size) {
      if (size > kCapacity) size = kCapacity;
      // Keep the NUL fill: clear every byte past the text.
      low &= size >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * size)) - 1;
      high &= size <= 8 ? 0 : (std::uint64_t{1} << (8 * (size - 8))) - 1;
      high |= static_cast<std::uint64_t>(size) << 56;
      Cell cell;
      const std::uint64_t words[2] = {ToLittleEndian(low), ToLittleEndian(high)};
      std::memcpy(&cell, words, sizeof words);
      return cell;
    }
    std::string_view Text() const { return std::string_view(m_bytes, m_size); }

  private:
    friend class TextStore;
    char m_bytes[kCapacity] = {};
    std::uint8_t m_size = 0;  // 0..kCapacity, or kLongText in a store's cell
  };
  using CellRow = std::array<Cell, kColumns>;

  // Out-of-range rows or columns are ignored on write and read as "".
  // Any text is kept whole, NUL bytes and length included.
  void SetCell(int row, int column, std::string_view text) {
    // The path every cell a load makes takes: an existing cell, a short text
    // over a short one. Written in place: NUL-fill, then the text and its size.
    if (static_cast<unsigned>(row) < m_rows.size() && static_cast<unsigned>(column) < kColumns &&
        Cell::Fits(text)) {
      Cell& cell = m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (cell.m_size != kLongText) {
        cell = Cell::Of(text);
        return;
      }
    }
    SetCellOtherwise(row, column, text);
  }
  // The same with a text already in cell form.
  void SetCell(int row, int column, const Cell& text) {
    if (static_cast<unsigned>(row) < m_rows.size() && static_cast<unsigned>(column) < kColumns) {
      Cell& cell = m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (cell.m_size == kLongText) ReleaseLongText(cell);
      cell = text;
    }
  }
  // Appends a row, every cell "", and returns its cells to be written in
  // place, by column. The reference is valid until the rows next change.
  CellRow& AppendRow() {
    if (m_rows.capacity() < kReservedRows) m_rows.reserve(kReservedRows);
    return m_rows.emplace_back();
  }
  // A copy of the cell's text. Every text the list's cells make fits the
  // string's inline buffer, so the copy does not allocate.
  std::string GetCell(int row, int column) const;
  void DeleteAll();
  int RowCount() const { return static_cast<int>(m_rows.size()); }
  // Exchanges the texts of all 24 cells of two rows.
  void SwapRows(int a, int b);
  // Copies of the row's 24 texts (all "" for a row that does not exist).
  Row GetRow(int row) const;

private:
  // A cell holds up to Cell::kCapacity bytes of text in place. Longer texts
  // (no cell the list formats makes one; callers of SetCell may) live whole
  // in m_longTexts, and the cell holds their index and the size kLongText.
  static constexpr std::uint8_t kLongText = 0xFF;
  static_assert(sizeof(Cell) == 16);
  using StoredRow = CellRow;
  // A list holds at most one row per officer record: reserving that many
  // rows up front means a load appends into memory taken once, never moving
  // rows.
  static constexpr std::size_t kReservedRows = OFFICER_COUNT;

  std::string_view Text(const Cell& cell) const;
  // Copies n <= 16 bytes with fixed-size moves that the compiler emits inline
  // (two overlapping halves), instead of a library call for every cell.
  static void CopyShort(char* out, const char* in, std::size_t n) {
    if (n >= 8) {
      std::memcpy(out, in, 8);
      std::memcpy(out + n - 8, in + n - 8, 8);
    } else if (n >= 4) {
      std::memcpy(out, in, 4);
      std::memcpy(out + n - 4, in + n - 4, 4);
    } else if (n >= 2) {
      std::memcpy(out, in, 2);
      std::memcpy(out + n - 2, in + n - 2, 2);
    } else if (n == 1) {
      out[0] = in[0];
    }
  }
  // SetCell's other cases: out of range, a long text, a cell that held one.
  void SetCellOtherwise(int row, int column, std::string_view text);
  void SetLongText(Cell& cell, std::string_view text);
  void ReleaseLongText(Cell& cell);  // a cell that holds a long text

  std::vector<StoredRow> m_rows;
  std::vector<std::string> m_longTexts;
  std::vector<std::uint32_t> m_freeLongTexts;  // indices into m_longTexts no cell uses
};

}  // namespace velo
