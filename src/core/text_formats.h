// The three text formats of a list of UTF-8 rows: a table for a terminal, CSV
// for spreadsheets, JSON for scripts. The export writes them, the window's
// list export too.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace velo {

using TextRow = std::vector<std::string>;

enum class TextFormat { Table, Csv, Json };

// Where the text goes. A terminal gets every control character of a CSV
// field shown as U+FFFD (as the table always does), so that a save cannot
// move the cursor; a file or a pipe gets the bytes exactly.
enum class OutputTarget { Stream, Terminal };

// Columns a text takes on a terminal: East Asian wide and full-width
// characters (Hangul, Hanja, full-width forms) count 2, combining marks and
// control characters 0, everything else 1. A byte that does not begin a valid
// UTF-8 sequence counts 1.
int DisplayWidth(std::string_view utf8);

// The text with every control character (C0, DEL, C1) replaced by U+FFFD, so
// that a save cannot move the cursor or send escape sequences to a terminal.
std::string TerminalSafe(std::string_view utf8);

// A JSON string literal: quotes, backslash escapes for " and \, \u00XX for
// every control character below 0x20 and for DEL; other text as it is.
std::string JsonString(std::string_view utf8);

// One CSV field (RFC 4180): quoted, with quotes doubled, when it holds a
// comma, a quote, CR or LF; otherwise as it is, blanks included. A text that
// begins (after blanks) with =, +, -, @, a tab or CR gets a leading ' so that a
// spreadsheet shows it as text instead of running it as a formula; a number
// such as "-3" or " -0.5" stays as it is.
std::string CsvField(std::string_view utf8);

// A record of fields joined by commas and ended by CRLF. For a terminal each
// field, as quoted, passes through TerminalSafe.
void WriteCsvRecord(std::ostream& out, const TextRow& fields, OutputTarget target = OutputTarget::Stream);

// A JSON array of strings on one line: ["a", "b"].
std::string JsonArray(const TextRow& texts);

// A table for a terminal: the header, a rule of dashes, then the rows. Each
// column is as wide as its widest text (display width), columns are two
// blanks apart, and the last column is not padded, so no line ends in blanks.
// A column whose rightAlign entry is true is padded on the left.
void WriteTable(std::ostream& out, const TextRow& header, const std::vector<TextRow>& rows,
                const std::vector<bool>& rightAlign = {});

// {"columns": [...], "rows": [
//   [...],
//   [...]
// ]}
// without the columns when `columns` is null.
void WriteJsonRows(std::ostream& out, const TextRow* columns, const std::vector<TextRow>& rows);

// The header and the rows in `format`: the table (rightAlign as WriteTable
// takes it), CSV records with the header first, or JSON with the header as
// its columns when jsonColumns is true.
void WriteRows(std::ostream& out, TextFormat format, const TextRow& header, const std::vector<TextRow>& rows,
               bool jsonColumns, const std::vector<bool>& rightAlign = {},
               OutputTarget target = OutputTarget::Stream);

}  // namespace velo
