// The words of a filter line before they become conditions: the names a
// comparison may use and their columns, the typed line made plain, the line
// cut into its conditions, and numbers read in tenths. OfficerFilter's own;
// all texts but the typed line are code page 949.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velo::filter_terms {

// Integer digits a typed number may have; more is surely a slip of the finger
// and would only overflow. Cells are read with more room.
inline constexpr std::size_t kTypedDigits = 7;
inline constexpr std::size_t kCellDigits = 15;

// All ASCII: none of these bytes can be the trail byte of a two-byte code
// page 949 character, so plain byte searches for them are safe.
inline constexpr std::string_view kOperatorChars = "<>=!";

// A name a comparison may use and the column it compares.
struct Field {
  std::string cp949;
  int column;
  bool number;
};

// The field named `cp949`; nothing for a name no comparison knows.
const Field* FindField(std::string_view cp949);

// What a Korean keyboard in full-width mode types for the operators, digits
// and blanks, and the mathematical signs, become their ASCII forms; tabs and
// line breaks (a pasted line) become blanks. Anything else stays as it is.
std::string NormalizeTyped(std::string_view utf8);

// The conditions of a line: blank-separated, except that blanks next to an
// operator or a comma join their neighbours ("무력 >= 90" is one condition)
// and a minus standing alone negates what follows it ("- 양양" is "-양양").
std::vector<std::string> SplitConditions(std::string_view cp949);

// Here in the header: every row's cells go through these.
inline std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "-12", "90", "77.4": a number in tenths, or nothing.
inline std::optional<std::int64_t> ParseTenths(std::string_view text, std::size_t maxDigits) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  const std::size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  std::string_view tenth;
  if (dot != std::string_view::npos) {
    tenth = text.substr(dot + 1);
    if (tenth.size() != 1) return std::nullopt;
  }
  if (whole.empty() || whole.size() > maxDigits) return std::nullopt;
  const auto isDigits = [](std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); };
  if (!isDigits(whole) || !isDigits(tenth)) return std::nullopt;
  std::int64_t value = 0;
  std::from_chars(whole.data(), whole.data() + whole.size(), value);
  value = value * 10 + (tenth.empty() ? 0 : tenth.front() - '0');
  return negative ? -value : value;
}

}  // namespace velo::filter_terms
