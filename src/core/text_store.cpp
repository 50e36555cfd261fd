#include "text_store.h"

#include <algorithm>

namespace velo {
namespace {
const std::string kEmpty;
const TextStore::Row kEmptyRow{};
}  // namespace

int TextStore::InsertRow(int index) {
  index = std::clamp(index, 0, RowCount());
  m_rows.insert(m_rows.begin() + index, Row{});
  return index;
}

void TextStore::SetCell(int row, int column, std::string_view text) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= kColumns) return;
  m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].assign(text);
}

const std::string& TextStore::GetCell(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= kColumns) return kEmpty;
  return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const TextStore::Row& TextStore::GetRow(int row) const {
  if (row < 0 || row >= RowCount()) return kEmptyRow;
  return m_rows[static_cast<std::size_t>(row)];
}

void TextStore::DeleteAll() { m_rows.clear(); }

void TextStore::SwapRows(int a, int b) {
  if (a < 0 || b < 0 || a >= RowCount() || b >= RowCount() || a == b) return;
  std::swap(m_rows[static_cast<std::size_t>(a)], m_rows[static_cast<std::size_t>(b)]);
}

}  // namespace velo
