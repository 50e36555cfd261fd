// Code page 949 decoding of any bytes, and encoding back.
//
// Input: the bytes to decode (also tried as UTF-8 to encode).
#include "fuzz_input.h"

#include "codepage.h"

#include <string>
#include <string_view>

using namespace velo;
using namespace velo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = Cp949ToUtf8(bytes);
  FUZZ_CHECK(ValidUtf8(utf8));
  bool ascii = true;
  for (unsigned char c : bytes) ascii = ascii && c < 0x80;
  if (ascii) FUZZ_CHECK(utf8 == bytes);
  // Whatever decodes without a replacement character encodes back to the same bytes.
  if (utf8.find("\xEF\xBF\xBD") == std::string::npos) {
    std::string back;
    FUZZ_CHECK(EncodeCp949(utf8, back));
    FUZZ_CHECK(back == bytes);
  }

  // The same bytes taken as UTF-8: valid text with a code page 949 form decodes back to itself.
  std::string encoded;
  if (EncodeCp949(bytes, encoded)) {
    FUZZ_CHECK(ValidUtf8(bytes));
    FUZZ_CHECK(Cp949ToUtf8(encoded) == bytes);
  } else {
    FUZZ_CHECK(encoded.empty());
  }

  const std::string_view cut = CutAtNul(bytes.data(), bytes.size());
  FUZZ_CHECK(cut.size() <= bytes.size() && cut.find('\0') == std::string_view::npos);
  return 0;
}
