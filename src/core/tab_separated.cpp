/*
 * Builds the clipboard text for the officer list. Each field is trimmed of padding blanks, decoded
 * to UTF-8 and cleared of tabs and line breaks, so each line keeps one field per column.
 */
#include "tab_separated.h"

#include "codepage.h"
#include "columns.h"

namespace velo {
namespace {

void AppendField(std::string& out, std::string_view cp949) {
  // A text of blanks alone adds nothing; "  7 " is cut to "7".
  const std::size_t first = cp949.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  cp949 = cp949.substr(first, cp949.find_last_not_of(' ') - first + 1);
  // Tabs and line breaks are replaced only after decoding.
  for (char c : Cp949ToUtf8(cp949)) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

}  // namespace

std::string TabSeparatedRows(const TextStore& rows, std::span<const int> rowIndexes) {
  std::string out;
  for (int c = 0; c < COLUMN_COUNT; ++c) {
    if (c > 0) out += '\t';
    AppendField(out, ColumnHeaders()[c]);
  }
  out += '\n';
  for (const int row : rowIndexes) {
    for (int c = 0; c < COLUMN_COUNT; ++c) {
      if (c > 0) out += '\t';
      AppendField(out, rows.GetCell(row, c));
    }
    out += '\n';
  }
  return out;
}

}  // namespace velo
