// The export's three output formats over rows of UTF-8 texts: a table for a
// terminal, CSV for spreadsheets, JSON for scripts.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace velo::cli {

using TextRow = std::vector<std::string>;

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

// A record of fields joined by commas and ended by CRLF.
void WriteCsvRecord(std::ostream& out, const TextRow& fields);

// A JSON array of strings on one line: ["a", "b"].
std::string JsonArray(const TextRow& texts);

// A table for a terminal: the header, a rule of dashes, then the rows. Each
// column is as wide as its widest text (display width), columns are two
// blanks apart, and the last column is not padded, so no line ends in blanks.
// A column whose rightAlign entry is true is padded on the left.
void WriteTable(std::ostream& out, const TextRow& header, const std::vector<TextRow>& rows,
                const std::vector<bool>& rightAlign = {});

}  // namespace velo::cli
