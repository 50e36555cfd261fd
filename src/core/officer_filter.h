// The filter line above the officer list: a short text a player types to
// narrow the list ("양양", "최고무력>=90"), parsed once and then matched
// against the code page 949 cell texts of each row.
//
// Syntax (kOfficerFilterHelp says the same for a person):
//   - Blanks separate conditions; a row is shown when every condition holds.
//   - A word alone matches inside 성명, 자, 꿈 and 소재, on whole characters:
//     "양양", "조".
//   - FIELD OP VALUE compares one column: OP is one of >= <= > < = !=
//     (also written => =< == <> and in full-width forms, ≥ ≤ ≠). Number
//     columns compare as numbers, one decimal allowed ("최고능력>=77.4"); the
//     ability names alone (통솔 무력 지력 정치 매력) are the current
//     abilities, "최고" in front names the maximum ones (최고무력).
//     "=A~B" and "!=A~B" test an inclusive range. Text columns (성명 자 꿈
//     소재 성장유형) take = and != on the whole text: "소재=양양".
//   - Commas give alternatives inside one condition, any of which may hold:
//     "양양,신야". An alternative with no field of its own takes the field
//     and operator of the one before it: "소재=양양,신야", "나이<20,>60".
//   - A "-" in front of a condition inverts it: "-양양", also with blanks
//     between ("- 양양"); a second "-" is an error.
//   - Blanks around an operator or a comma are allowed: "무력 >= 90".
//   - The word "@관심" (kWatchWord) holds for the watched officers: alone,
//     with other conditions ("@관심 소재=양양"), as an alternative
//     ("@관심,양양") or inverted ("-@관심"). No name holds an "@", so it is
//     never looked for in the texts.
//
// A text that breaks these rules gives an invalid filter: error() tells why,
// and the filter passes every row, so a line half typed never empties the
// list; the face marks the field and shows the message.
#pragma once

#include "text_store.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velo {

// The syntax in a few lines of UTF-8, for tooltips and help pages.
extern const char kOfficerFilterHelp[];
// The word that stands for the watched officers, UTF-8.
inline constexpr char kWatchWord[] = "@관심";

class OfficerFilter {
public:
  // The empty filter: every row passes.
  OfficerFilter() = default;
  // Parses a filter as typed (UTF-8). Never fails; see isValid().
  explicit OfficerFilter(std::string_view utf8);

  // No condition: every row passes (also true for blanks only).
  bool isEmpty() const { return m_conditions.empty(); }
  bool isValid() const { return m_error.empty(); }
  // Why the text is not a filter, in UTF-8 for a status bar; empty when valid.
  const std::string& error() const { return m_error; }

  // Which rows hold a watched officer, for the watch word; without it no
  // row does.
  using RowTest = std::function<bool(int row)>;

  // Whether row `row` of `rows` passes. An invalid filter passes every row.
  bool matches(const TextStore& rows, int row, const RowTest& watched = {}) const;
  // The indexes of the rows that pass, in the rows' order.
  std::vector<int> matchingRows(const TextStore& rows, const RowTest& watched = {}) const;
  // Whether the watch word is in the filter: a change of the watch list
  // changes which rows pass.
  bool usesWatchList() const { return m_usesWatchList; }

private:
  enum class Op { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };
  enum class Kind { Word, Text, Number };
  struct Test {
    Kind kind = Kind::Word;
    int column = -1;  // Text and Number
    Op op = Op::Equal;
    std::string text;          // Word and Text: code page 949
    std::int64_t low = 0;      // Number: tenths
    std::int64_t high = 0;     // Number: tenths; above low for a range
    bool range = false;
  };
  // The alternatives of one condition, sorted for the look-up: words and
  // whole texts go in hash sets and the number comparisons of a column
  // become sorted ranges, so a pasted line of thousands of alternatives costs
  // a row no more than a few do.
  struct Condition {
    bool negated = false;
    bool empty = true;
    bool watched = false;  // the watch word is one of the alternatives
    std::unordered_set<std::string> words;
    std::size_t longestWord = 0;
    std::unordered_map<int, std::unordered_set<std::string>> equalTexts;    // column -> values
    std::unordered_map<int, std::unordered_set<std::string>> unequalTexts;  // column -> values
    std::vector<Test> numbers;  // as typed, until finish() sorts them
    // Column -> the values (tenths) any number alternative accepts, as
    // sorted ranges that neither overlap nor touch.
    std::unordered_map<int, std::vector<std::pair<std::int64_t, std::int64_t>>> numberRanges;
    void finish();
  };

  bool parseCondition(std::string_view cp949);
  bool holds(const Condition& condition, const TextStore& rows, int row, const RowTest& watched) const;

  void fail(std::string_view cp949Term, const char* what);

  std::vector<Condition> m_conditions;
  std::string m_error;
  bool m_usesWatchList = false;
};

}  // namespace velo
