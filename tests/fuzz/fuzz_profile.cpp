// The settings profile's reader and writer on any bytes: the input read as a
// profile is written and read again to the same text, and the input kept as
// a value (text and byte array) reads back as the same bytes.
#include "fuzz_input.h"

#include "profile_file.h"

#include <string>
#include <string_view>

using namespace velo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const std::string written = ProfileFile::Parse(input).Format();
  FUZZ_CHECK_MSG(ProfileFile::Parse(written).Format() == written, written);

  ProfileFile profile = ProfileFile::Parse(input);
  profile.SetText("Window/GameFolder", input);
  profile.SetBytes("Window/Geometry", input);
  profile.SetText("Recent File List/File1", input);
  const ProfileFile again = ProfileFile::Parse(profile.Format());
  FUZZ_CHECK(again.Text("Window/GameFolder") == std::string(input));
  FUZZ_CHECK(again.Text("Window/Geometry") == std::string(input));
  FUZZ_CHECK(again.Text("Recent File List/File1") == std::string(input));
  return 0;
}
