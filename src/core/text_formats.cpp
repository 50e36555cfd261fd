#include "text_formats.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

namespace velo {
namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// Decodes the code point at text[pos] and moves pos past it. A byte that does
// not begin a well-formed sequence (overlong forms, surrogates and values past
// U+10FFFF included) gives kInvalid and moves pos on by one.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, cp = b0 & 0x1F, minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, cp = b0 & 0x0F, minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return kInvalid;
  }
  if (pos + length > text.size()) {
    ++pos;
    return kInvalid;
  }
  for (int k = 1; k < length; ++k) {
    const unsigned char b = byte(pos + k);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kInvalid;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kInvalid;
  }
  pos += length;
  return cp;
}

bool InRanges(char32_t cp, const char32_t (*ranges)[2], std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (cp >= ranges[i][0] && cp <= ranges[i][1]) return true;
  }
  return false;
}

// East Asian Wide and Fullwidth blocks that code page 949 texts and the
// usual terminal fonts draw two columns wide.
constexpr char32_t kWide[][2] = {
    {0x1100, 0x115F},   // Hangul Jamo, leading consonants
    {0x2329, 0x232A},   // angle brackets
    {0x2E80, 0x303E},   // CJK radicals, symbols and punctuation, ideographic space
    {0x3041, 0x33FF},   // kana, Bopomofo, Hangul compatibility Jamo, CJK compatibility
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs (Hanja)
    {0xA000, 0xA4CF},   // Yi
    {0xA960, 0xA97F},   // Hangul Jamo extended A
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE10, 0xFE19},   // vertical forms
    {0xFE30, 0xFE6F},   // CJK compatibility forms, small forms
    {0xFF00, 0xFF60},   // full-width forms
    {0xFFE0, 0xFFE6},   // full-width signs
    {0x1F300, 0x1F64F}, // pictographs and emoticons
    {0x1F900, 0x1F9FF},
    {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
};

// Marks that combine with the character before them and take no column.
constexpr char32_t kZero[][2] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x1160, 0x11FF}, {0x200B, 0x200F},
    {0x202A, 0x202E}, {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0x302A, 0x302F}, {0x3099, 0x309A},
    {0xD7B0, 0xD7FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

int CodePointWidth(char32_t cp) {
  if (cp == kInvalid) return 1;
  if (IsControl(cp)) return 0;
  if (InRanges(cp, kZero, std::size(kZero))) return 0;
  if (InRanges(cp, kWide, std::size(kWide))) return 2;
  return 1;
}

}  // namespace

int DisplayWidth(std::string_view utf8) {
  int width = 0;
  for (std::size_t pos = 0; pos < utf8.size();) width += CodePointWidth(NextCodePoint(utf8, pos));
  return width;
}

std::string TerminalSafe(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t cp = NextCodePoint(utf8, pos);
    if (cp == kInvalid || IsControl(cp)) {
      out += kReplacement;
    } else {
      out.append(utf8.substr(start, pos - start));
    }
  }
  return out;
}

std::string JsonString(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(utf8.size() + 2);
  out += '"';
  for (const char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7F) {
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 0x0F];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

namespace {

// A number as the cells write one: blanks, an optional minus, digits with an
// optional decimal part, blanks ("  -3", " 60.0").
bool IsNumberCell(std::string_view text) {
  std::size_t pos = text.find_first_not_of(' ');
  if (pos == std::string_view::npos) return false;
  if (text[pos] == '-') ++pos;
  const auto digits = [&] {
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    return pos > start;
  };
  if (!digits()) return false;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    if (!digits()) return false;
  }
  return text.find_first_not_of(' ', pos) == std::string_view::npos;
}

// A spreadsheet takes a cell that starts with one of these (after any blanks)
// as a formula, and a formula can run commands.
bool LooksLikeFormula(std::string_view text) {
  const std::size_t pos = text.find_first_not_of(' ');
  if (pos == std::string_view::npos) return false;
  return std::string_view("=+-@\t\r").find(text[pos]) != std::string_view::npos && !IsNumberCell(text);
}

}  // namespace

std::string CsvField(std::string_view utf8) {
  std::string text;
  if (LooksLikeFormula(utf8)) text = "'";
  text.append(utf8);
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

void WriteCsvRecord(std::ostream& out, const TextRow& fields, OutputTarget target) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out << ',';
    if (target == OutputTarget::Terminal)
      out << TerminalSafe(CsvField(fields[i]));
    else
      out << CsvField(fields[i]);
  }
  out << "\r\n";
}

std::string JsonArray(const TextRow& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ", ";
    out += JsonString(texts[i]);
  }
  out += ']';
  return out;
}

void WriteTable(std::ostream& out, const TextRow& header, const std::vector<TextRow>& rows,
                const std::vector<bool>& rightAlign) {
  std::size_t columns = header.size();
  for (const TextRow& row : rows) columns = std::max(columns, row.size());
  if (columns == 0) return;

  const auto safeCell = [](const TextRow& row, std::size_t c) {
    return c < row.size() ? TerminalSafe(row[c]) : std::string();
  };
  std::vector<int> widths(columns, 0);
  const auto measure = [&](const TextRow& row) {
    for (std::size_t c = 0; c < columns; ++c) widths[c] = std::max(widths[c], DisplayWidth(safeCell(row, c)));
  };
  measure(header);
  for (const TextRow& row : rows) measure(row);

  const auto writeLine = [&](const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t c = 0; c < columns; ++c) {
      const int pad = widths[c] - DisplayWidth(cells[c]);
      const bool last = c + 1 == columns;
      const bool right = c < rightAlign.size() && rightAlign[c];
      if (c > 0) line += "  ";
      if (right) line.append(pad, ' ');
      line += cells[c];
      if (!right && !last) line.append(pad, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  };
  const auto writeRow = [&](const TextRow& row) {
    std::vector<std::string> cells(columns);
    for (std::size_t c = 0; c < columns; ++c) cells[c] = safeCell(row, c);
    writeLine(cells);
  };

  writeRow(header);
  std::vector<std::string> rule(columns);
  for (std::size_t c = 0; c < columns; ++c) rule[c] = std::string(widths[c], '-');
  writeLine(rule);
  for (const TextRow& row : rows) writeRow(row);
}

void WriteJsonRows(std::ostream& out, const TextRow* columns, const std::vector<TextRow>& rows) {
  out << '{';
  if (columns != nullptr) out << "\"columns\": " << JsonArray(*columns) << ", ";
  out << "\"rows\": [";
  for (std::size_t i = 0; i < rows.size(); ++i) out << (i == 0 ? "\n  " : ",\n  ") << JsonArray(rows[i]);
  out << (rows.empty() ? "]}\n" : "\n]}\n");
}

void WriteRows(std::ostream& out, TextFormat format, const TextRow& header, const std::vector<TextRow>& rows,
               bool jsonColumns, const std::vector<bool>& rightAlign, OutputTarget target) {
  switch (format) {
    case TextFormat::Table:
      WriteTable(out, header, rows, rightAlign);
      break;
    case TextFormat::Csv:
      WriteCsvRecord(out, header, target);
      for (const TextRow& row : rows) WriteCsvRecord(out, row, target);
      break;
    case TextFormat::Json:
      WriteJsonRows(out, jsonColumns ? &header : nullptr, rows);
      break;
  }
}

}  // namespace velo
