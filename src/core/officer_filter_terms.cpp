#include "officer_filter_terms.h"

#include "codepage.h"
#include "columns.h"
#include "tables.h"

#include <algorithm>

namespace velo::filter_terms {

namespace {

struct FieldName {
  const char* utf8;
  int column;
  bool number;
};

// Every name a comparison may use. The ability names alone are the current
// abilities, as the list's headers are; "최고" in front names the maximum ones.
constexpr FieldName kFieldNames[] = {
    {"성명", COLUMN_NAME, false},
    {"이름", COLUMN_NAME, false},
    {"자", COLUMN_STYLE_NAME, false},
    {"꿈", COLUMN_DREAM, false},
    {"소재", COLUMN_PLACE, false},
    {"성장유형", COLUMN_GROWTH_TYPE, false},
    {"성장", COLUMN_GROWTH_TYPE, false},
    {"나이", COLUMN_AGE, true},
    {"등장연도", COLUMN_DEBUT_YEAR, true},
    {"등장", COLUMN_DEBUT_YEAR, true},
    {"탄생연도", COLUMN_BIRTH_YEAR, true},
    {"탄생", COLUMN_BIRTH_YEAR, true},
    {"현재능력", COLUMN_CUR_AVERAGE, true},
    {"현재", COLUMN_CUR_AVERAGE, true},
    {"최고능력", COLUMN_MAX_AVERAGE, true},
    {"최고", COLUMN_MAX_AVERAGE, true},
    {"야망", COLUMN_AMBITION, true},
    {"의리", COLUMN_LOYALTY, true},
    {"용맹", COLUMN_BRAVERY, true},
    {"냉정", COLUMN_CALMNESS, true},
};

const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = [] {
    std::vector<Field> out;
    for (const FieldName& f : kFieldNames) out.push_back({ToCp949(f.utf8), f.column, f.number});
    // The abilities by the names the headers give them: alone (or with 현재)
    // the current ones, with 최고 the maximum ones.
    const std::string current = ToCp949("현재");
    const std::string maximum = ToCp949("최고");
    for (int k = 0; k < ABILITY_COUNT; ++k) {
      const std::string& name = AbilityNames()[k];
      out.push_back({name, COLUMN_CUR_ABILITY + k, true});
      out.push_back({current + name, COLUMN_CUR_ABILITY + k, true});
      out.push_back({maximum + name, COLUMN_MAX_ABILITY + k, true});
    }
    return out;
  }();
  return fields;
}

// Decodes one UTF-8 sequence at text[pos]; nothing for a malformed one.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  int length = b0 < 0x80 ? 1 : b0 >= 0xC2 && b0 <= 0xDF ? 2 : b0 >= 0xE0 && b0 <= 0xEF ? 3 : b0 >= 0xF0 && b0 <= 0xF4 ? 4 : 0;
  if (length == 0 || pos + length > text.size()) return std::nullopt;
  char32_t cp = length == 1 ? b0 : b0 & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(text[pos + k]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += length;
  return cp;
}

// Operator and comma bytes join a blank-separated token to its neighbour.
bool GluesAfter(char c) { return c == '<' || c == '>' || c == '=' || c == '~' || c == ','; }
bool GluesBefore(char c) { return GluesAfter(c) || c == '!'; }

}  // namespace

const Field* FindField(std::string_view cp949) {
  for (const Field& f : Fields())
    if (f.cp949 == cp949) return &f;
  return nullptr;
}

std::string NormalizeTyped(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const std::optional<char32_t> cp = NextCodePoint(utf8, pos);
    if (!cp) {
      out += utf8[pos++];  // left for the encoder to refuse
      continue;
    }
    if (*cp == '\t' || *cp == '\n' || *cp == '\r' || *cp == 0x3000) {
      out += ' ';
    } else if (*cp >= 0xFF01 && *cp <= 0xFF20) {  // ！ … ＠, the full-width digits among them
      out += static_cast<char>(*cp - 0xFF01 + 0x21);
    } else if (*cp == 0xFF5E || *cp == 0x301C) {  // ～ 〜
      out += '~';
    } else if (*cp == 0x2265) {
      out += ">=";
    } else if (*cp == 0x2264) {
      out += "<=";
    } else if (*cp == 0x2260) {
      out += "!=";
    } else {
      out.append(utf8.substr(start, pos - start));
    }
  }
  return out;
}

std::vector<std::string> SplitConditions(std::string_view cp949) {
  std::vector<std::string> tokens;
  std::size_t pos = 0;
  while (pos < cp949.size()) {
    if (cp949[pos] == ' ') {
      ++pos;
      continue;
    }
    const std::size_t end = std::min(cp949.find(' ', pos), cp949.size());
    tokens.emplace_back(cp949.substr(pos, end - pos));
    pos = end;
  }
  std::vector<std::string> conditions;
  for (std::string& token : tokens) {
    if (!conditions.empty() && (conditions.back() == "-" || GluesAfter(conditions.back().back()) || GluesBefore(token.front()))) {
      conditions.back() += token;
    } else {
      conditions.push_back(std::move(token));
    }
  }
  return conditions;
}

}  // namespace velo::filter_terms
