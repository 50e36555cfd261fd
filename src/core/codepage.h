// Code page 949 <-> UTF-8. Every text of a save is code page 949; the core keeps
// those bytes and converts only where a person reads them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velo {

// Decodes code page 949 bytes; a byte sequence that is not valid code page 949
// becomes U+FFFD and decoding goes on after it. Never fails.
std::string Cp949ToUtf8(std::string_view cp949);

// Text of a fixed-width field: up to its first NUL, or all of it.
std::string_view CutAtNul(const char* field, std::size_t width);

// Encodes UTF-8 text as code page 949: with the platform's converter, or,
// where that decodes code page 949 but cannot encode it (the WebAssembly C
// library), with the decoder read backwards over every two-byte code: the
// same conversion, inverted. False (out cleared) when the text is not valid
// UTF-8 or holds a character that code page 949 lacks.
bool EncodeCp949(std::string_view utf8, std::string& out);

// Code page 949 bytes of one of the program's own texts, written in UTF-8 in
// the source. Throws std::invalid_argument for a text that has no such form,
// which the tables' tests would show at once.
std::string ToCp949(std::string_view utf8);

// A table of the program's own texts in code page 949, in the table's order.
template <std::size_t N>
std::array<std::string, N> ToCp949Table(const char* const (&utf8)[N]) {
  std::array<std::string, N> out;
  for (std::size_t k = 0; k < N; ++k) out[k] = ToCp949(utf8[k]);
  return out;
}

}  // namespace velo
