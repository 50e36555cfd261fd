// Rows of 24 cell texts (code page 949): the only store of what the list shows.
#pragma once

#include "columns.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace velo {

class TextStore {
public:
  static constexpr int kColumns = COLUMN_COUNT;
  using Row = std::array<std::string, kColumns>;

  // Inserts an empty row at index (clamped to 0..RowCount()); returns its index.
  int InsertRow(int index);
  // Out-of-range rows or columns are ignored on write and read as "".
  // Any text is kept whole, NUL bytes and length included.
  void SetCell(int row, int column, std::string_view text) {
    // The path every cell a load makes takes: an existing cell, a short text
    // over a short one. Written in place: NUL-fill, then the text and its size.
    if (static_cast<unsigned>(row) < m_rows.size() && static_cast<unsigned>(column) < kColumns &&
        text.size() <= kInlineBytes) {
      Cell& cell = m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (cell.size != kLongText) {
        Cell fresh{};
        CopyShort(fresh.bytes, text.data(), text.size());
        fresh.size = static_cast<std::uint8_t>(text.size());
        cell = fresh;
        return;
      }
    }
    SetCellOtherwise(row, column, text);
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
  // A cell holds up to kInlineBytes bytes of text in place, NUL-filled after
  // the text. Longer texts (no cell the list formats makes one; callers of
  // SetCell may) live whole in m_longTexts, and the cell holds their index.
  static constexpr std::size_t kInlineBytes = 15;
  static constexpr std::uint8_t kLongText = 0xFF;
  struct Cell {
    char bytes[kInlineBytes];
    std::uint8_t size;  // 0..kInlineBytes, or kLongText
  };
  static_assert(sizeof(Cell) == 16);
  using StoredRow = std::array<Cell, kColumns>;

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
