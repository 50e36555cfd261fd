// The name search over a save given by the input, with the entry, the game
// year and the D-Day count taken from the input. Checks the number of cards
// against a plain scan of the bytes, and every card against the one read
// from memory for the same record.
//
// Input: flags (1 byte: bits 0..3 the entry's length 1..15, 0 meaning 2
// unless bit 5 asks for the empty entry; bit 4 makes the save vanish while
// the first card is shown), the entry, the year (2 bytes, signed), the D-Day
// (1 byte, signed, times 7), then a save input. The empty entry matches
// nobody, whatever the save holds.
#include "fuzz_input.h"

#include "codepage.h"
#include "officer_card.h"
#include "officer_search.h"
#include "tables.h"

#include <string>
#include <vector>

namespace {

using namespace velo;
using namespace velo::fuzz;

bool SameCard(const OfficerCard& a, const OfficerCard& b) {
  for (const CardField& f : CardFields)
    if (f.Of(a) != f.Of(b)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const std::uint8_t flags = in.Byte();
  std::size_t length = flags & 15;
  if (length == 0 && (flags & 32) == 0) length = 2;
  const std::string entry(in.Take(length));
  const bool vanish = (flags & 16) != 0;
  const int lo = in.Byte();
  const int year = static_cast<std::int16_t>(lo | in.Byte() << 8);
  const int dday = static_cast<signed char>(in.Byte()) * 7;
  // Kept between runs so that their buffers are reused.
  static std::vector<unsigned char> image;
  static SaveFile memory;
  SaveImage(in.Rest(), in.RestSize(), image);

  std::vector<int> expected;
  if (!entry.empty() && entry.size() <= static_cast<std::size_t>(SEARCH_NAME_MAX)) {
    for (int i = 0; i < OFFICER_COUNT; ++i)
      if (CompactName(image, i) == entry) expected.push_back(i);
  }

  MemFile save("save");
  save.Write(image.data(), image.size());
  memory.OpenBytes(image.data(), image.size());

  std::size_t shown = 0;
  auto show = [&](const OfficerCard& card) {
    FUZZ_CHECK(shown < expected.size());
    const int officer = expected[shown];
    OfficerRecord record(memory, officer);
    FUZZ_CHECK(SameCard(card, CardFromRecord(record, year, dday)));
    FUZZ_CHECK(card.nameTitle.compare(0, entry.size() + 1, entry + "(") == 0);
    FUZZ_CHECK(!card.nameTitle.empty() && card.nameTitle.back() == ')');
    FUZZ_CHECK(card.dDay == (dday == 0 ? "*^^*" : dday > 0 ? std::to_string(dday) : ""));
    for (const CardField& f : CardFields) FUZZ_CHECK_MSG(ValidUtf8(Cp949ToUtf8(f.Of(card))), f.key);

    ++shown;
    if (vanish) save.Drop();
  };

  int matches = -1;
  const int result = FindOfficer(save.Path(), entry, year, dday, show, &matches);
  if (vanish && !expected.empty()) {
    FUZZ_CHECK(result == FIND_CANNOT_OPEN);
    FUZZ_CHECK(shown == 1 && matches == 1);
  } else {
    FUZZ_CHECK(result == FIND_DONE);
    FUZZ_CHECK(shown == expected.size());
    FUZZ_CHECK(matches == static_cast<int>(expected.size()));
  }
  return 0;
}
