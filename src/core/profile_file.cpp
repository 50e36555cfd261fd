/*
 * Reads and writes settings text in the INI form used by Qt's settings class, keeping each value
 * in its raw escaped form under its group and key. Parse splits lines into group headers and
 * key=value pairs, unescaping only the key names. Format writes General first, then the other
 * groups in map order, escaping keys again. The typed accessors (Text, Flag, Number and their
 * setters) decode or encode a raw value only when called, so a value they cannot interpret is kept
 * byte for byte and written back as it was read. Read caps the size before parsing; Write creates
 * missing parent folders, then hands the text to ReplaceFileAtomically.
 */
#include "profile_file.h"

#include "regular_file.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace velo {

namespace {

// Keys without a slash belong to this group.
constexpr char kGeneral[] = "General";
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::string_view kByteArrayOpen = "@ByteArray(";

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Meant for characters IsHex accepted: for a letter, OR-ing 0x20 lowercases it, so 'B' and 'b'
// both give 11.
int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

void AppendUtf8(std::string& out, std::uint32_t cp) {
  // Code points beyond Unicode and surrogate halves become U+FFFD. For example, 0xE9 takes the
  // two-byte branch and becomes C3 A9.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    // Lead bytes C0, C1 and F5..FF get length 0 and fail at once.
    const std::size_t length = b0 < 0x80 ? 1 : b0 >= 0xC2 && b0 <= 0xDF ? 2 : b0 >= 0xE0 && b0 <= 0xEF ? 3 : b0 >= 0xF0 && b0 <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    std::uint32_t cp = length == 1 ? b0 : b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    // least[n] is the smallest code point that needs n bytes, so anything below it is an overlong
    // form: "C3 A9" passes, while "C0 A9" fails already at its lead byte.
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// A group or key name as Qt writes it: letters, digits and _-. as they are,
// '/' as '\', anything else as %XX (%UXXXX beyond Latin-1).
std::string EscapeKey(std::string_view name) {
  std::string out;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/') {
      out += '\\';
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.') {
      out += c;
    } else {
      // Escaping is per byte, so each byte of a multi-byte UTF-8 name gets its own escape: é
      // becomes "%C3%A9", and a blank becomes "%20".
      out += '%';
      out += kHexDigits[u >> 4];
      out += kHexDigits[u & 15];
    }
  }
  return out;
}

std::string UnescapeKey(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      out += '/';
    } else if (c == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2])) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else if (c == '%' && i + 5 < text.size() && text[i + 1] == 'U' && IsHex(text[i + 2]) && IsHex(text[i + 3]) &&
               IsHex(text[i + 4]) && IsHex(text[i + 5])) {
      std::uint32_t cp = 0;
      for (int k = 2; k < 6; ++k) cp = cp * 16 + static_cast<std::uint32_t>(HexValue(text[i + k]));
      AppendUtf8(out, cp);
      i += 5;
    } else {
      out += c;
    }
  }
  return out;
}

// A value as Qt's settings class escapes a string (`bytes` false: UTF-8 text,
// written as it is) or the inside of a byte array (`bytes` true: everything
// outside printable ASCII as \xHH).
std::string EscapeValue(std::string_view text, bool bytes) {
  std::string out;
  bool needsQuotes = false;
  // UnescapeValue takes every hex digit after \x, so a hex digit right after a \0 or \xHH escape
  // is hex-escaped too: bytes 01 and '4' become "\x1\x34".
  bool escapeNextIfHex = false;
  static constexpr char kLower[] = "0123456789abcdef";
  const auto hexEscape = [&](unsigned u) {
    out += "\\x";
    if (u >= 16) out += kLower[u >> 4];
    out += kLower[u & 15];
  };
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // A ';' , or '=' anywhere quotes the whole value, so that on reading a ';' is not taken for a
    // comment.
    if (c == ';' || c == ',' || c == '=') needsQuotes = true;
    if (escapeNextIfHex && IsHex(c)) {
      hexEscape(u);
      continue;
    }
    escapeNextIfHex = false;
    switch (c) {
      case '\0':
        out += "\\0";
        escapeNextIfHex = true;
        break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"':
      case '\\':
        out += '\\';
        out += c;
        break;
      default:
        // In text mode, bytes from 0x80 up pass through, so UTF-8 stays intact; in byte mode they
        // and DEL become \xHH.
        if (u <= 0x1F || (u >= 0x7F && bytes)) {
          hexEscape(u);
          escapeNextIfHex = true;
        } else {
          out += c;
        }
    }
  }
  // Leading or trailing blanks force quotes, because the reader drops unquoted blanks at both
  // ends.
  if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
  return out;
}

// One unit of an unescaped value: a byte as it stood in the file, or a
// character an escape gave.
struct Unit {
  bool escaped;
  std::uint32_t value;
};

// A value as Qt's settings class reads it: blanks around it dropped, quotes
// taken away, backslash escapes decoded (\n, \"; \xHH… and \ooo take every
// digit that follows), a ';' outside quotes starting a comment.
std::vector<Unit> UnescapeValue(std::string_view text) {
  std::vector<Unit> out;
  std::size_t keep = 0;  // units up to the last one that is not a trailing unquoted blank
  bool quoted = false;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
      // A quote mark counts as content for trimming, so the blanks inside " a " survive, and so do
      // blanks that stand before an opening quote.
      keep = out.size();
      continue;
    }
    if (c == ';' && !quoted) break;
    if (c != '\\') {
      out.push_back({false, static_cast<unsigned char>(c)});
      if (quoted || (c != ' ' && c != '\t')) keep = out.size();
      continue;
    }
    // A backslash at the very end adds nothing.
    if (++i >= text.size()) break;
    const char e = text[i];
    std::uint32_t value = static_cast<unsigned char>(e);
    switch (e) {
      case 'a': value = '\a'; break;
      case 'b': value = '\b'; break;
      case 'f': value = '\f'; break;
      case 'n': value = '\n'; break;
      case 'r': value = '\r'; break;
      case 't': value = '\t'; break;
      case 'v': value = '\v'; break;
      case 'x':
        if (i + 1 >= text.size() || !IsHex(text[i + 1])) continue;  // Qt drops a bare \x
        // Hex and octal runs are masked to 16 bits: "\x41" gives 0x41, and a longer run keeps only
        // its last four hex digits.
        value = 0;
        while (i + 1 < text.size() && IsHex(text[i + 1])) value = ((value << 4) + HexValue(text[++i])) & 0xFFFF;
        break;
      // Any other escaped character stands for itself, as with \" and \\; a digit 0..7 starts an
      // octal run, so "\101" gives 65.
      default:
        if (e >= '0' && e <= '7') {
          value = static_cast<std::uint32_t>(e - '0');
          while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7') value = ((value << 3) + (text[++i] - '0')) & 0xFFFF;
        }
    }
    out.push_back({true, value});
    keep = out.size();
  }
  out.resize(keep);
  return out;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Splits at the first slash: "a/b/c" is key "b/c" in group "a".
std::pair<std::string, std::string> SplitKey(std::string_view key) {
  const std::size_t slash = key.find('/');
  if (slash == std::string_view::npos) return {kGeneral, std::string(key)};
  return {std::string(key.substr(0, slash)), std::string(key.substr(slash + 1))};
}

}  // namespace

ProfileFile ProfileFile::Parse(std::string_view text) {
  ProfileFile profile;
  std::string group = kGeneral;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // TrimBlanks also drops '\r', so lines ending in CR LF parse like plain ones.
    std::string_view line = TrimBlanks(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      if (close == std::string_view::npos) continue;  // not a section line: ignored
      // The group name runs up to the first ']'; the rest of the line is ignored.
      group = UnescapeKey(TrimBlanks(line.substr(1, close - 1)));
      // Qt writes a group that is really called "General" as "%General".
      if (group == "%General") group = kGeneral;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) continue;  // garbage: ignored
    const std::string key = UnescapeKey(TrimBlanks(line.substr(0, equals)));
    if (key.empty()) continue;
    // The value is stored raw, blanks after '=' included, which UnescapeValue later drops. When a
    // key repeats, the last one wins.
    profile.m_groups[group][key] = std::string(line.substr(equals + 1));
  }
  return profile;
}

std::string ProfileFile::Format() const {
  std::string out;
  const auto writeGroup = [&](const std::string& name, const std::map<std::string, std::string>& keys) {
    if (keys.empty()) return;
    // Groups are separated by a blank line, and a group with no keys writes no header.
    if (!out.empty()) out += '\n';
    out += '[' + (name == kGeneral ? std::string(kGeneral) : EscapeKey(name)) + "]\n";
    for (const auto& [key, raw] : keys) out += EscapeKey(key) + '=' + raw + '\n';
  };
  // General goes first whatever its place in the map's order.
  if (const auto general = m_groups.find(kGeneral); general != m_groups.end()) writeGroup(kGeneral, general->second);
  for (const auto& [name, keys] : m_groups)
    if (name != kGeneral) writeGroup(name, keys);
  return out;
}

ProfileStatus ProfileFile::Read(const std::string& path, ProfileFile& profile) {
  profile = ProfileFile();
  std::vector<unsigned char> bytes;
  // Asks for one byte more than the limit, so an oversized file shows up as too large instead of
  // being read cut short.
  switch (ReadRegularFile(path, PROFILE_MAX_BYTES + 1, bytes)) {
    case FileStatus::Ok: break;
    case FileStatus::Missing: return ProfileStatus::Missing;
    case FileStatus::NotAFile: return ProfileStatus::NotAFile;
    case FileStatus::CannotRead: return ProfileStatus::CannotRead;
  }
  // profile stays the empty one set above.
  if (bytes.size() > PROFILE_MAX_BYTES) return ProfileStatus::TooLarge;
  profile = Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return ProfileStatus::Ok;
}

bool ProfileFile::Write(const std::string& path) const {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // ec absorbs a failure here; the result then rests on the replace call alone.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  const std::string text = Format();
  return ReplaceFileAtomically(path, text.data(), text.size());
}

const std::string* ProfileFile::Raw(std::string_view key) const {
  const auto [group, name] = SplitKey(key);
  const auto g = m_groups.find(group);
  if (g == m_groups.end()) return nullptr;
  const auto k = g->second.find(name);
  return k == g->second.end() ? nullptr : &k->second;
}

void ProfileFile::SetRaw(std::string_view key, std::string raw) {
  const auto [group, name] = SplitKey(key);
  m_groups[group][name] = std::move(raw);
}

bool ProfileFile::Contains(std::string_view key) const { return Raw(key) != nullptr; }

void ProfileFile::Remove(std::string_view key) {
  const auto [group, name] = SplitKey(key);
  const auto g = m_groups.find(group);
  if (g == m_groups.end()) return;
  g->second.erase(name);
  // An emptied group is erased, so m_groups holds no empty group left by a removal.
  if (g->second.empty()) m_groups.erase(g);
}

std::optional<std::string> ProfileFile::Text(std::string_view key) const {
  const std::string* raw = Raw(key);
  if (raw == nullptr) return std::nullopt;
  const std::vector<Unit> units = UnescapeValue(*raw);
  std::string plain;  // the units as Qt sees them before the type is told
  for (const Unit& u : units) {
    if (u.escaped) AppendUtf8(plain, u.value);
    else plain += static_cast<char>(u.value);
  }
  // Units between "@ByteArray(" and the final ')' each become one byte, and an escaped value above
  // 0xFF becomes '?'. For example, the raw "@ByteArray(\xe9)" gives the single byte E9.
  if (plain.starts_with(kByteArrayOpen) && plain.ends_with(')')) {
    // Every character of a byte array stands for one byte.
    std::string bytes;
    const std::size_t open = kByteArrayOpen.size();
    for (std::size_t k = open; k + 1 < units.size(); ++k)
      bytes += static_cast<char>(units[k].value <= 0xFF ? units[k].value : '?');
    return bytes;
  }
  // "@@x" reads as "@x", which undoes the doubling in SetText.
  if (plain.starts_with("@@")) return plain.substr(1);
  if (plain.starts_with("@")) return std::nullopt;  // a variant, a list or "@Invalid()"
  return plain;
}

void ProfileFile::SetText(std::string_view key, std::string_view bytes) {
  // Bytes that are not valid UTF-8 are stored as a byte array, so Text returns the same bytes.
  if (!IsUtf8(bytes)) {
    SetBytes(key, bytes);
    return;
  }
  std::string text(bytes);
  // Doubling a leading '@' keeps text such as "@Invalid()" from being read back as a typed value.
  if (text.starts_with('@')) text.insert(0, 1, '@');
  SetRaw(key, EscapeValue(text, false));
}

void ProfileFile::SetBytes(std::string_view key, std::string_view bytes) {
  SetRaw(key, EscapeValue(std::string(kByteArrayOpen) + std::string(bytes) + ')', true));
}

std::optional<bool> ProfileFile::Flag(std::string_view key) const {
  const std::optional<std::string> text = Text(key);
  if (!text) return std::nullopt;
  if (*text == "true") return true;
  if (*text == "false") return false;
  // QVariant's reading of a string as a bool: "", "0" and "false" are false.
  return !(text->empty() || *text == "0");
}

void ProfileFile::SetFlag(std::string_view key, bool on) { SetRaw(key, on ? "true" : "false"); }

std::optional<long long> ProfileFile::Number(std::string_view key) const {
  const std::optional<std::string> text = Text(key);
  if (!text || text->empty()) return std::nullopt;
  long long value = 0;
  const char* first = text->data();
  const char* last = first + text->size();
  // from_chars refuses a leading '+', so it is skipped here: "+12" gives 12. Trailing text, blanks
  // or an out-of-range value give nothing.
  if (*first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

void ProfileFile::SetNumber(std::string_view key, long long value) { SetRaw(key, std::to_string(value)); }

}  // namespace velo
