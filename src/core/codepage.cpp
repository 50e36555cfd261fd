#include "codepage.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>
#include <unordered_map>

namespace velo {
namespace {

// One converter per direction and thread, opened on first use.
class Converter {
public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
  void Reset() { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }
  // Converts as much as it can; returns iconv's result and errno in err.
  // A converter that moves the output backwards or past its end (the
  // WebAssembly C library does so for some codes it does not know) is taken
  // as refusing the input: nothing is consumed or written.
  size_t Run(const char*& in, size_t& inLeft, char*& out, size_t& outLeft, int& err) {
    char* src = const_cast<char*>(in);
    char* const outStart = out;
    const size_t inStartLeft = inLeft;
    const size_t outStartLeft = outLeft;
    errno = 0;
    size_t r = iconv(m_cd, &src, &inLeft, &out, &outLeft);
    err = errno;
    if (out < outStart || outLeft > outStartLeft || static_cast<size_t>(out - outStart) + outLeft != outStartLeft ||
        inLeft > inStartLeft) {
      out = outStart;
      outLeft = outStartLeft;
      inLeft = inStartLeft;
      err = EILSEQ;
      return static_cast<size_t>(-1);
    }
    in = src;
    return r;
  }

private:
  iconv_t m_cd;
};

Converter& Decoder() {
  thread_local Converter c("UTF-8", "CP949");
  return c;
}
Converter& Encoder() {
  thread_local Converter c("CP949", "UTF-8");
  return c;
}

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// Decodes with one iconv call; false at the first sequence it refuses.
bool DecodeWhole(Converter& conv, std::string_view cp949, std::string& out) {
  conv.Reset();
  // A two-byte character becomes at most three UTF-8 bytes.
  out.resize(cp949.size() * 2 + 4);
  const char* in = cp949.data();
  size_t inLeft = cp949.size();
  char* dst = out.data();
  size_t outLeft = out.size();
  int err = 0;
  if (conv.Run(in, inLeft, dst, outLeft, err) == static_cast<size_t>(-1) || inLeft != 0) return false;
  out.resize(static_cast<size_t>(dst - out.data()));
  return true;
}

bool IsTrailByte(unsigned char c) {
  return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A) || (c >= 0x81 && c <= 0xFE);
}

// Decodes one character at a time: ASCII as it is, a lead byte with its trail
// byte through the converter. A unit the converter refuses becomes U+FFFD; it
// spans both bytes when the second is a trail byte, else only the lead byte.
std::string DecodeByUnits(Converter& conv, std::string_view cp949) {
  std::string out;
  out.reserve(cp949.size() * 2);
  size_t i = 0;
  while (i < cp949.size()) {
    const auto lead = static_cast<unsigned char>(cp949[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    const bool hasTrail = i + 1 < cp949.size() && IsTrailByte(static_cast<unsigned char>(cp949[i + 1]));
    if (lead >= 0x81 && lead <= 0xFE && hasTrail) {
      char buf[8];
      const char* in = cp949.data() + i;
      size_t inLeft = 2;
      char* dst = buf;
      size_t outLeft = sizeof buf;
      int err = 0;
      conv.Reset();
      if (conv.Run(in, inLeft, dst, outLeft, err) != static_cast<size_t>(-1) && inLeft == 0) {
        out.append(buf, static_cast<size_t>(dst - buf));
      } else {
        out += kReplacement;
      }
      i += 2;
      continue;
    }
    out += kReplacement;
    ++i;
  }
  return out;
}

}  // namespace

std::string Cp949ToUtf8(std::string_view cp949) {
  if (IsAscii(cp949)) return std::string(cp949);
  Converter& conv = Decoder();
  if (!conv.Ok()) {
    // No converter: keep ASCII, mark everything else.
    std::string out;
    for (unsigned char c : cp949) out += c < 0x80 ? std::string(1, char(c)) : std::string(kReplacement);
    return out;
  }
  std::string out;
  if (DecodeWhole(conv, cp949, out)) return out;
  return DecodeByUnits(conv, cp949);
}

namespace {

// The platform's converter; false (out cleared) where it has no form.
bool EncodeWithConverter(std::string_view utf8, std::string& out) {
  out.clear();
  if (IsAscii(utf8)) {
    out.assign(utf8);
    return true;
  }
  Converter& conv = Encoder();
  if (!conv.Ok()) return false;
  conv.Reset();
  std::string buf(utf8.size() + 4, '\0');  // never longer than the UTF-8 text
  const char* in = utf8.data();
  size_t inLeft = utf8.size();
  char* dst = buf.data();
  size_t outLeft = buf.size();
  int err = 0;
  if (conv.Run(in, inLeft, dst, outLeft, err) == static_cast<size_t>(-1)) return false;
  buf.resize(static_cast<size_t>(dst - buf.data()));
  out = std::move(buf);
  return true;
}

}  // namespace

std::string_view CutAtNul(const char* field, std::size_t width) {
  const void* nul = std::memchr(field, 0, width);
  return std::string_view(field, nul ? static_cast<const char*>(nul) - field : width);
}

namespace {

bool EncodeByDecoding(std::string_view utf8, std::string& out) {
  static const std::unordered_map<std::string, std::string> table = [] {
    std::unordered_map<std::string, std::string> codes;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x41; trail <= 0xFE; ++trail) {
        const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
        const std::string text = Cp949ToUtf8(code);
        if (text.find(kReplacement) == std::string::npos && text.size() >= 2 && text.size() <= 4)
          codes.emplace(text, code);
      }
    }
    return codes;
  }();
  out.clear();
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const auto found = table.find(std::string(utf8.substr(i, length)));
    if (found == table.end()) {
      out.clear();
      return false;
    }
    out += found->second;
    i += length;
  }
  return true;
}

}  // namespace

bool EncodeCp949(std::string_view utf8, std::string& out) {
  return EncodeWithConverter(utf8, out) || EncodeByDecoding(utf8, out);
}

std::string ToCp949(std::string_view utf8) {
  std::string out;
  if (EncodeCp949(utf8, out)) return out;
  throw std::invalid_argument("no code page 949 form: " + std::string(utf8));
}

}  // namespace velo
