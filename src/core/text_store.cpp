/*
 * The out-of-line parts of TextStore: reading a cell's text and the slower write paths that handle
 * long texts. A cell whose size byte is kLongText holds, in its first four bytes, an index into
 * m_longTexts instead of text. ReleaseLongText frees a string and queues its index in
 * m_freeLongTexts, and SetLongText takes a queued index before growing the vector, so indices are
 * reused. DeleteAll empties the rows and both long-text vectors together, so no cell is left
 * holding an index whose string is gone.
 */
#include "text_store.h"

#include <algorithm>
#include <cstring>

namespace velo {

std::string_view TextStore::Text(const Cell& cell) const {
  if (cell.m_size == kLongText) {
    std::uint32_t index;
    std::memcpy(&index, cell.m_bytes, sizeof index);
    // The index was written by SetLongText and stays valid until ReleaseLongText or DeleteAll.
    return m_longTexts[index];
  }
  return std::string_view(cell.m_bytes, cell.m_size);
}

void TextStore::ReleaseLongText(Cell& cell) {
  std::uint32_t index;
  std::memcpy(&index, cell.m_bytes, sizeof index);
  // Clearing and shrinking frees the string's memory at once. The cell still holds the index, so
  // the caller must overwrite it next or the index would be used twice.
  m_longTexts[index].clear();
  m_longTexts[index].shrink_to_fit();
  m_freeLongTexts.push_back(index);
}

void TextStore::SetCellOtherwise(int row, int column, std::string_view text) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= kColumns) return;
  Cell& cell = m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  // Any text over 15 bytes goes long, whether or not the cell already held a long text;
  // SetLongText reuses that cell's own string in that case.
  if (text.size() > Cell::kCapacity) {
    SetLongText(cell, text);
    return;
  }
  // Releasing before the overwrite keeps the index reusable; otherwise the string would stay
  // allocated with no cell pointing at it.
  if (cell.m_size == kLongText) ReleaseLongText(cell);
  cell = Cell::Of(text);
}

// Kept out of SetCell's path: no cell the list formats is this long.
void TextStore::SetLongText(Cell& cell, std::string_view text) {
  // A cell that is already long keeps its index and only replaces the string's contents.
  if (cell.m_size == kLongText) {
    std::uint32_t index;
    std::memcpy(&index, cell.m_bytes, sizeof index);
    m_longTexts[index].assign(text);
    return;
  }
  std::uint32_t index;
  if (!m_freeLongTexts.empty()) {
    index = m_freeLongTexts.back();
    m_freeLongTexts.pop_back();
    m_longTexts[index].assign(text);
  } else {
    index = static_cast<std::uint32_t>(m_longTexts.size());
    m_longTexts.emplace_back(text);
  }
  // The cell is zeroed first, so bytes 4..14 are NUL. The size is then set to kLongText, which
  // marks the first four bytes as an index.
  cell = Cell();
  std::memcpy(cell.m_bytes, &index, sizeof index);
  cell.m_size = kLongText;
}

std::string TextStore::GetCell(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= kColumns) return std::string();
  return std::string(Text(m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
}

TextStore::Row TextStore::GetRow(int row) const {
  Row out;
  if (row < 0 || row >= RowCount()) return out;
  const StoredRow& stored = m_rows[static_cast<std::size_t>(row)];
  for (std::size_t c = 0; c < stored.size(); ++c) out[c].assign(Text(stored[c]));
  return out;
}

void TextStore::DeleteAll() {
  m_rows.clear();  // keeps the rows' memory for the next load
  m_longTexts.clear();
  m_freeLongTexts.clear();
}

void TextStore::SwapRows(int a, int b) {
  if (a < 0 || b < 0 || a >= RowCount() || b >= RowCount() || a == b) return;
  // Whole cell arrays are exchanged, so long-text indices move with their cells and m_longTexts
  // needs no change.
  std::swap(m_rows[static_cast<std::size_t>(a)], m_rows[static_cast<std::size_t>(b)]);
}

}  // namespace velo
