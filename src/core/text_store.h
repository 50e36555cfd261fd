// Rows of 24 cell texts (code page 949): the only store of what the list shows.
#pragma once

#include "columns.h"

#include <array>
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
  void SetCell(int row, int column, std::string_view text);
  const std::string& GetCell(int row, int column) const;
  void DeleteAll();
  int RowCount() const { return static_cast<int>(m_rows.size()); }
  // Exchanges the texts of all 24 cells of two rows.
  void SwapRows(int a, int b);
  const Row& GetRow(int row) const;

private:
  std::vector<Row> m_rows;
};

}  // namespace velo
