// Code page 949 <-> UTF-8. Every text of a save is code page 949; the core keeps
// those bytes and converts only where a person reads them.
#pragma once

#include <string>
#include <string_view>

namespace velo {

// Decodes code page 949 bytes; a byte sequence that is not valid code page 949
// becomes U+FFFD and decoding goes on after it. Never fails.
std::string Cp949ToUtf8(std::string_view cp949);

// Encodes UTF-8 text as code page 949. False (out left empty) when the text
// is not valid UTF-8 or holds a character that code page 949 lacks.
bool Utf8ToCp949(std::string_view utf8, std::string& out);

// Text of a fixed-width field: up to its first NUL, or all of it.
std::string_view CutAtNul(const char* field, std::size_t width);

}  // namespace velo
