// Rows of 24 cell texts (code page 949): the only store of what the list shows.
#pragma once

#include "columns.h"

#include <array>
#include <cstdint>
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
  void SetCell(int row, int column, std::string_view text);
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
  void SetLongText(Cell& cell, std::string_view text);
  void ReleaseLongText(Cell& cell);  // a cell that holds a long text

  std::vector<StoredRow> m_rows;
  std::vector<std::string> m_longTexts;
  std::vector<std::uint32_t> m_freeLongTexts;  // indices into m_longTexts no cell uses
};

}  // namespace velo
