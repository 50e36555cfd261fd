/*
 * Parses the typed filter line into conditions and tests list rows against them. The constructor
 * encodes the text to code page 949 and gives each blank-separated condition to parseCondition,
 * which splits it at commas into words, watch marks, text tests and number tests. finish() then
 * turns the number tests into merged ranges. A row passes only if every condition holds, or fails
 * when it is negated, and holds() accepts a row when any alternative does.
 */
#include "officer_filter.h"

#include "codepage.h"
#include "columns.h"
#include "officer_filter_terms.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

namespace velo {

// This is shown to players as help, so it must describe the syntax that parseCondition accepts.
const char kOfficerFilterHelp[] =
    "낱말은 성명·자·꿈·소재에서 찾습니다: 양양\n"
    "항목과 수를 비교합니다 (>= <= > < = !=): 최고무력>=90, 나이<30\n"
    "통솔·무력·지력·정치·매력은 현재 능력, 앞에 '최고'를 붙이면 최고 능력입니다 (최고지력).\n"
    "수 항목: 나이 등장연도 탄생연도 현재능력 최고능력 야망 의리 용맹 냉정, 범위는 무력=80~90\n"
    "글자 항목은 글자 전체와 같은지 봅니다: 소재=양양, 꿈=왕좌, 성장유형=조숙\n"
    "빈칸으로 나눈 조건은 모두 맞아야 하고, 쉼표는 '또는'입니다: 소재=양양,신야\n"
    "앞에 -를 붙이면 그 조건에 맞는 장수를 뺍니다: -양양\n"
    "@관심은 관심 장수(F8)입니다: @관심, @관심 소재=양양, -@관심";

namespace {

using filter_terms::Field;
using filter_terms::FindField;
using filter_terms::kCellDigits;
using filter_terms::kOperatorChars;
using filter_terms::kTypedDigits;
using filter_terms::NormalizeTyped;
using filter_terms::ParseTenths;
using filter_terms::SplitConditions;
using filter_terms::Trim;

// Where a word alone is looked for.
constexpr int kWordColumns[] = {COLUMN_NAME, COLUMN_STYLE_NAME, COLUMN_DREAM, COLUMN_PLACE};

}  // namespace

OfficerFilter::OfficerFilter(std::string_view utf8) {
  std::string cp949;
  // When encoding fails, the filter becomes invalid with no conditions, so matches() passes every
  // row.
  if (!EncodeCp949(NormalizeTyped(utf8), cp949)) {
    m_error = "완성형 한글(code page 949)에 없는 글자는 찾을 수 없습니다";
    return;
  }
  for (const std::string& condition : SplitConditions(cp949)) {
    // One bad condition clears the conditions already parsed, so an invalid filter keeps neither
    // conditions nor the watch-list flag.
    if (!parseCondition(condition)) {
      m_conditions.clear();
      m_usesWatchList = false;
      return;
    }
  }
}

void OfficerFilter::fail(std::string_view cp949Term, const char* what) {
  // The term is held in code page 949, so it is converted back to UTF-8 for the message.
  m_error = "'" + Cp949ToUtf8(cp949Term) + "': " + what;
}

bool OfficerFilter::parseCondition(std::string_view text) {
  Condition condition;
  // A leading '-' negates the whole condition, covering all of its alternatives together.
  if (text.front() == '-') {
    condition.negated = true;
    text.remove_prefix(1);
    // "--양양" or "- -양양": which way it was meant is anyone's guess.
    if (!text.empty() && text.front() == '-') {
      fail(text, "빼기(-)는 한 번만 붙입니다");
      return false;
    }
  }
  // The field and operator that an alternative without its own takes over.
  const Field* lastField = nullptr;
  Op lastOp = Op::Equal;

  std::size_t pos = 0;
  // Each pass takes the text up to the next comma or the end. After the last alternative, pos
  // passes size() and the loop stops; "양양,신야" gives 양양 and then 신야.
  while (pos <= text.size()) {
    const std::size_t comma = std::min(text.find(',', pos), text.size());
    const std::string_view alternative = text.substr(pos, comma - pos);
    pos = comma + 1;
    if (alternative.empty()) continue;  // "양양," while the next one is typed
    static const std::string watchWord = ToCp949(kWatchWord);
    if (alternative == watchWord) {
      condition.watched = true;
      condition.empty = false;
      m_usesWatchList = true;
      continue;
    }

    const std::size_t opAt = alternative.find_first_of(kOperatorChars);
    // A bare term counts as a word only while no field has been seen in this condition. In
    // "소재=양양,신야" the second term reuses 소재 and =.
    if (opAt == std::string_view::npos && lastField == nullptr) {
      condition.words.emplace(alternative);
      condition.longestWord = std::max(condition.longestWord, alternative.size());
      condition.empty = false;
      continue;
    }

    const Field* field = lastField;
    Op op = lastOp;
    std::string_view value = alternative;
    if (opAt != std::string_view::npos) {
      const std::string_view name = alternative.substr(0, opAt);
      if (!name.empty()) {
        field = FindField(name);
        if (field == nullptr) {
          fail(alternative, "모르는 항목입니다");
          return false;
        }
      } else if (field == nullptr) {
        fail(alternative, "비교 기호 앞에 항목 이름이 없습니다");
        return false;
      }
      // Two-character operators are listed before their one-character prefixes, so ">=90" reads as
      // >= and 90. Otherwise it would read as > with the value "=90", which the double-operator
      // check rejects.
      static constexpr struct {
        std::string_view text;
        Op op;
      } kOps[] = {{">=", Op::GreaterEqual}, {"=>", Op::GreaterEqual}, {"<=", Op::LessEqual}, {"=<", Op::LessEqual},
                  {"!=", Op::NotEqual},     {"<>", Op::NotEqual},     {"==", Op::Equal},     {">", Op::Greater},
                  {"<", Op::Less},          {"=", Op::Equal}};
      const std::string_view rest = alternative.substr(opAt);
      std::size_t opLength = 0;
      for (const auto& candidate : kOps) {
        if (rest.starts_with(candidate.text)) {
          op = candidate.op;
          opLength = candidate.text.size();
          break;
        }
      }
      if (opLength == 0) {
        fail(alternative, "비교 기호는 >= <= > < = != 입니다");
        return false;
      }
      value = rest.substr(opLength);
      if (value.find_first_of(kOperatorChars) != std::string_view::npos) {
        fail(alternative, "비교 기호가 두 번 있습니다");
        return false;
      }
    }
    if (value.empty()) {
      fail(alternative, "비교할 값이 없습니다");
      return false;
    }

    Test test;
    test.column = field->column;
    test.op = op;
    if (!field->number) {
      if (op != Op::Equal && op != Op::NotEqual) {
        fail(alternative, "글자 항목은 = 나 != 로만 비교합니다");
        return false;
      }
      test.kind = Kind::Text;
      test.text = value;
    } else {
      test.kind = Kind::Number;
      const std::size_t tilde = value.find('~');
      // With no tilde, substr(0, npos) takes the whole value and high repeats low, so a single
      // number becomes a range of one.
      std::optional<std::int64_t> low = ParseTenths(value.substr(0, tilde), kTypedDigits);
      std::optional<std::int64_t> high = low;
      if (tilde != std::string_view::npos) {
        if (op != Op::Equal && op != Op::NotEqual) {
          fail(alternative, "범위(~)는 = 나 != 와 함께 씁니다");
          return false;
        }
        high = ParseTenths(value.substr(tilde + 1), kTypedDigits);
        test.range = true;
      }
      if (!low || !high) {
        fail(alternative, "수가 아닙니다 (예: 최고무력>=90, 무력=80~90)");
        return false;
      }
      // Ordering the two ends makes "무력=90~80" the same as "무력=80~90".
      test.low = std::min(*low, *high);
      test.high = std::max(*low, *high);
    }
    if (test.kind == Kind::Text) {
      // Text tests are grouped by column under their operator, because holds() only needs to know
      // whether the trimmed cell is among the values.
      auto& texts = test.op == Op::Equal ? condition.equalTexts : condition.unequalTexts;
      texts[test.column].insert(std::move(test.text));
    } else {
      condition.numbers.push_back(std::move(test));
    }
    condition.empty = false;
    // These are kept for the following alternatives that name no field of their own.
    lastField = field;
    lastOp = op;
  }
  // A condition made only of empty alternatives, such as ",", adds nothing.
  if (!condition.empty) {
    condition.finish();
    m_conditions.push_back(std::move(condition));
  }
  return true;
}

void OfficerFilter::Condition::finish() {
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  for (const Test& test : numbers) {
    auto& ranges = numberRanges[test.column];
    // Each number test becomes inclusive ranges in tenths. "나이<20" gives [lowest, 199], ">60"
    // gives [601, highest], and != gives the two ranges outside low..high.
    switch (test.op) {
      case Op::Less: ranges.emplace_back(kLowest, test.low - 1); break;
      case Op::LessEqual: ranges.emplace_back(kLowest, test.low); break;
      case Op::Greater: ranges.emplace_back(test.low + 1, kHighest); break;
      case Op::GreaterEqual: ranges.emplace_back(test.low, kHighest); break;
      case Op::Equal: ranges.emplace_back(test.low, test.high); break;
      case Op::NotEqual:
        ranges.emplace_back(kLowest, test.low - 1);
        ranges.emplace_back(test.high + 1, kHighest);
        break;
    }
  }
  numbers.clear();
  for (auto& [column, ranges] : numberRanges) {
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<std::int64_t, std::int64_t>> merged;
    for (const auto& range : ranges) {
      // Sorted ranges merge when they overlap or touch, so [800,900] and [901,950] become
      // [800,950]. The +1 is skipped at the highest value so the sum cannot overflow.
      if (!merged.empty() && range.first <= merged.back().second + (merged.back().second < kHighest ? 1 : 0)) {
        merged.back().second = std::max(merged.back().second, range.second);
      } else {
        merged.push_back(range);
      }
    }
    ranges = std::move(merged);
  }
}

// Whether any alternative of `condition` holds for the row.
bool OfficerFilter::holds(const Condition& condition, const TextStore& rows, int row, const RowTest& watched) const {
  // An empty RowTest means that no row is watched.
  if (condition.watched && watched && watched(row)) return true;
  if (!condition.words.empty()) {
    // Every piece of the cell that starts on a character and is no longer
    // than the longest word is looked up: a word is found inside the cell
    // exactly when one of these pieces is that word.
    std::string piece;
    for (const int column : kWordColumns) {
      const std::string text = rows.GetCell(row, column);
      const std::string_view cell = Trim(text);
      // A byte from 0x81 up starts a two-byte code page 949 character, so pieces begin only on
      // character boundaries and "조" is never matched against a second byte.
      for (std::size_t i = 0; i < cell.size(); i += static_cast<unsigned char>(cell[i]) >= 0x81 ? 2 : 1) {
        const std::size_t most = std::min(condition.longestWord, cell.size() - i);
        for (std::size_t length = 1; length <= most; ++length) {
          piece.assign(cell.data() + i, length);
          if (condition.words.count(piece) != 0) return true;
        }
      }
    }
  }
  for (const auto& [column, values] : condition.equalTexts) {
    // The trimmed cell must equal a whole value, and one matching value is enough.
    if (values.count(std::string(Trim(rows.GetCell(row, column)))) != 0) return true;
  }
  for (const auto& [column, values] : condition.unequalTexts) {
    // "!=A,B" holds unless the cell is every one of them: two different
    // values always leave one the cell is not.
    if (values.size() > 1 || values.count(std::string(Trim(rows.GetCell(row, column)))) == 0) return true;
  }
  for (const auto& [column, ranges] : condition.numberRanges) {
    const std::optional<std::int64_t> value = ParseTenths(Trim(rows.GetCell(row, column)), kCellDigits);
    if (!value) continue;  // only numbers compare
    // The last range that starts at or below the value holds it, if any does.
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), *value,
                                        [](std::int64_t v, const auto& range) { return v < range.first; });
    // Because the ranges are sorted and disjoint, only the range just before the first one
    // starting above the value can hold it. With [lowest,199] and [601,highest], a value of 250
    // picks the first range and lies past its end.
    if (after != ranges.begin() && *value <= std::prev(after)->second) return true;
  }
  return false;
}

bool OfficerFilter::matches(const TextStore& rows, int row, const RowTest& watched) const {
  if (!isValid()) return true;
  for (const Condition& condition : m_conditions) {
    // A plain condition rejects the row when it does not hold, and a negated condition rejects it
    // when it does.
    if (holds(condition, rows, row, watched) == condition.negated) return false;
  }
  return true;
}

std::vector<int> OfficerFilter::matchingRows(const TextStore& rows, const RowTest& watched) const {
  std::vector<int> out;
  // Space is reserved for every row, since at most that many can pass, and the indexes come out in
  // ascending order.
  out.reserve(static_cast<std::size_t>(rows.RowCount()));
  for (int row = 0; row < rows.RowCount(); ++row)
    if (matches(rows, row, watched)) out.push_back(row);
  return out;
}

}  // namespace velo
