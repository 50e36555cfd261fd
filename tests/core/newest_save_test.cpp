// Which slot the game newly wrote, from two looks at the folder's slot files,
// and what the player is told when it is opened.
#include "newest_save.h"

#include "case_names.h"

#include <gtest/gtest.h>

#include <functional>

namespace velo::test {
namespace {

// A save counts as whole only from this size up; the case with one byte less is treated as a file
// still being written and yields no slot.
constexpr std::int64_t kWhole = static_cast<std::int64_t>(SAVE_MIN_SIZE);

// Both time fields get the same value, so a case can move changedMs alone to model a file renamed
// over a slot.
SlotStamp Stamp(std::int64_t size, std::int64_t modified) { return {true, size, modified, modified}; }

// Slots 1, 2 and 3 hold whole saves of times 100, 200 and 300.
SlotStamps ThreeSlots() {
  // Slots 4 to 10 stay value-initialised, that is, absent. Slot n sits at index n - 1.
  SlotStamps stamps{};
  for (int slot = 1; slot <= 3; ++slot) stamps[slot - 1] = Stamp(kWhole, 100 * slot);
  return stamps;
}

// A shownSlot of 0 means no slot is open. An expected value of 0 means no slot counts as newly
// written.
struct NewestCase {
  const char* name;
  int shownSlot;
  std::function<void(SlotStamps& now)> edit;
  int expected;
};

// Worked examples: a whole file rewritten at time 900 at index 1 gives slot 2. Two files with the
// same time give the higher slot. A later but short file at 999 loses to a whole one at 900.
const NewestCase kCases[] = {
    {"NothingWritten", 1, [](SlotStamps&) {}, 0},
    {"AnotherSlotRewritten", 1, [](SlotStamps& s) { s[1] = Stamp(kWhole, 900); }, 2},
    {"AnEmptySlotWritten", 1, [](SlotStamps& s) { s[6] = Stamp(kWhole, 900); }, 7},
    {"TheLastSlotWritten", 1, [](SlotStamps& s) { s[9] = Stamp(kWhole + 5, 900); }, 10},
    {"OnlyTheShownSlotWritten", 2, [](SlotStamps& s) { s[1] = Stamp(kWhole, 900); }, 0},
    {"ShortFileStillBeingWritten", 1, [](SlotStamps& s) { s[2] = Stamp(kWhole - 1, 900); }, 0},
    {"EmptyFileJustMade", 1, [](SlotStamps& s) { s[4] = Stamp(0, 900); }, 0},
    {"ASlotRemoved", 1, [](SlotStamps& s) { s[1] = SlotStamp{}; }, 0},
    {"RenamedOverWithTheSameTimeAndSize", 1, [](SlotStamps& s) { s[2].changedMs = 901; }, 3},
    {"OfTwoTheOneModifiedLast", 1,
     [](SlotStamps& s) {
       s[1] = Stamp(kWhole, 950);
       s[2] = Stamp(kWhole, 900);
     },
     2},
    {"OfTwoAtOneTimeTheHigherSlot", 1,
     [](SlotStamps& s) {
       s[1] = Stamp(kWhole, 900);
       s[2] = Stamp(kWhole, 900);
     },
     3},
    {"AWholeOneBesideAShortOne", 1,
     [](SlotStamps& s) {
       s[1] = Stamp(kWhole, 900);
       s[2] = Stamp(1000, 999);
     },
     2},
    {"NoSlotShown", 0, [](SlotStamps& s) { s[0] = Stamp(kWhole, 900); }, 1},
};

class NewestSaveTest : public ::testing::TestWithParam<NewestCase> {};

TEST_P(NewestSaveTest, NewlyWrittenSlot) {
  const NewestCase& c = GetParam();
  const SlotStamps before = ThreeSlots();
  SlotStamps now = before;
  c.edit(now);
  // Only now differs from before, through the case's edit.
  EXPECT_EQ(NewlyWrittenSlot(before, now, c.shownSlot), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewestSaveTest, ::testing::ValuesIn(kCases), ByNameField());

// Slot numbers print with two digits, and 0 or 11 yield an empty text.
TEST(NewestSaveText, NamesTheSlotAndNothingElse) {
  EXPECT_EQ(NewSaveOpenedText(3), "Saveda03에 새로 저장된 화일을 엽니다");
  EXPECT_EQ(NewSaveOpenedText(10), "Saveda10에 새로 저장된 화일을 엽니다");
  EXPECT_EQ(NewSaveOpenedText(0), "");
  EXPECT_EQ(NewSaveOpenedText(11), "");
}

}  // namespace
}  // namespace velo::test
