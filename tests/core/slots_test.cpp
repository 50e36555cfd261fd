// Slot numbers, slot file names and slot descriptions.
#include "slots.h"

#include "case_names.h"
#include "layout.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace velo::test {
namespace {

// Slot numbers are written with two digits: 3 becomes "Saveda03.s6" and 10 becomes "Saveda10.s6".
// The loop checks that all ten names read back to their own slot.
TEST(Slots, FileNames) {
  EXPECT_EQ(SLOT_COUNT, 10);
  EXPECT_EQ(SlotFileName(1), "Saveda01.s6");
  EXPECT_EQ(SlotFileName(3), "Saveda03.s6");
  EXPECT_EQ(SlotFileName(9), "Saveda09.s6");
  EXPECT_EQ(SlotFileName(10), "Saveda10.s6");
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(SlotFromFileName(SlotFileName(s)), s);
}

struct SlotCase {
  const char* caseName;  // the case's name
  // The file name given to SlotFromFileName.
  std::string name;
  // Expected slot, with -1 where the name is refused.
  int slot;
};

class SlotFromFileNameTest : public ::testing::TestWithParam<SlotCase> {};
// The name must match a slot file byte for byte. Case, blanks, folder prefixes, a one-digit
// number, a short extension or a trailing NUL all give -1, as do slots 0 and 11.
TEST_P(SlotFromFileNameTest, ExactAndCaseSensitive) { EXPECT_EQ(SlotFromFileName(GetParam().name), GetParam().slot); }
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotFromFileNameTest,
    ::testing::Values(SlotCase{"Slot10", "Saveda10.s6", 10}, SlotCase{"Slot1", "Saveda01.s6", 1},
                      SlotCase{"Slot5", "Saveda05.s6", 5}, SlotCase{"Slot0", "Saveda00.s6", -1},
                      SlotCase{"Slot11", "Saveda11.s6", -1}, SlotCase{"UpperCase", "SAVEDA01.S6", -1},
                      SlotCase{"LowerCaseS", "saveda01.s6", -1}, SlotCase{"LeadingBlank", " Saveda01.s6", -1},
                      SlotCase{"TrailingBlank", "Saveda01.s6 ", -1}, SlotCase{"InFolder", "dir/Saveda01.s6", -1},
                      SlotCase{"DotSlash", "./Saveda01.s6", -1}, SlotCase{"OneDigit", "Saveda1.s6", -1},
                      SlotCase{"ShortExtension", "Saveda01.s", -1}, SlotCase{"NoExtension", "Saveda01", -1},
                      SlotCase{"Empty", "", -1}, SlotCase{"TrailingNul", std::string("Saveda01.s6\0", 12), -1}),
    [](const auto& info) { return std::string(info.param.caseName); });

// Files are written and read by bare name under the InTempDir fixture.
class SlotDescriptionTest : public InTempDir {};

TEST_F(SlotDescriptionTest, UpToTheFirstNul) {
  SaveBuilder save;
  save.Description("[01] 제1장 190년 03월 누리성");
  save.Write("Saveda01.s6");
  const auto text = ReadSlotDescription("Saveda01.s6");
  ASSERT_TRUE(text.has_value());
  EXPECT_CP949(*text, "[01] 제1장 190년 03월 누리성");
}

// Without a NUL, the whole 54-byte field is read. The X and Y placed just past it must not show
// up.
TEST_F(SlotDescriptionTest, FiftyFourBytesWithoutNulWholeAndNoMore) {
  SaveBuilder save;
  // 27 syllables at two bytes each fill the field exactly.
  save.Description("가나다라마바사아자차카타파하가나다라마바사아자차카타파");  // 27 syllables, 54 bytes
  save.Bytes(DESCRIPTION_OFFSET + DESCRIPTION_SIZE, {'X', 'Y'});
  save.Write("Saveda02.s6");
  const auto text = ReadSlotDescription("Saveda02.s6");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->size(), 54u);
  EXPECT_CP949(*text, "가나다라마바사아자차카타파하가나다라마바사아자차카타파");
}

struct ShortCase {
  const char* name;  // the case's name
  // File length after Truncate.
  std::size_t size;
  // Text that can still be read from the cut file.
  std::string expected;  // UTF-8
};

class ShortDescriptionTest : public InTempDir, public ::testing::WithParamInterface<ShortCase> {};
TEST_P(ShortDescriptionTest, BytesThatCouldBeRead) {
  SaveBuilder save;
  save.Description("[01] 제1장 190년 03월 누리성");
  // Cutting the file after the description is written checks that the reader returns what is there
  // rather than failing.
  save.Truncate(GetParam().size);
  save.Write("Saveda03.s6");
  const auto text = ReadSlotDescription("Saveda03.s6");
  ASSERT_TRUE(text.has_value());
  EXPECT_CP949(*text, GetParam().expected);
}
// The sizes place the text's first byte at 14. Size 18 holds the four bytes of "[01]". Size 25
// holds 11 bytes, "[01] 제1장 ", counting two bytes per syllable.
INSTANTIATE_TEST_SUITE_P(Cases, ShortDescriptionTest,
                         ::testing::Values(ShortCase{"EmptyFile", 0, ""}, ShortCase{"BeforeTheText", 14, ""},
                                           ShortCase{"SlotNumberOnly", 18, "[01]"},
                                           ShortCase{"CutAfterChapter", 25, "[01] 제1장 "},
                                           ShortCase{"CutAfterDate", 35, "[01] 제1장 190년 03월"},
                                           ShortCase{"WholeText", 67, "[01] 제1장 190년 03월 누리성"}),
                         ByNameField{});

// Both a missing name and a directory give no value rather than an empty text.
TEST_F(SlotDescriptionTest, MissingOrDirectoryGivesNothing) {
  EXPECT_FALSE(ReadSlotDescription("Saveda04.s6").has_value());
  std::filesystem::create_directory("Saveda05.s6");
  EXPECT_FALSE(ReadSlotDescription("Saveda05.s6").has_value());
}

// The export's guard: names that are, or may be taken for, a slot file.
struct GuardCase {
  const char* caseName;
  std::string target;
  bool refused;
};

// Test output shows the case name for a parameter instead of its bytes.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.caseName; }

class SlotGuardTest : public InTempDir, public ::testing::WithParamInterface<GuardCase> {
protected:
  // Sets up one slot file, a hard link to it beside it and one in a subfolder, a symbolic link to
  // it, and an ordinary csv.
  void SetUp() override {
    InTempDir::SetUp();
    SaveBuilder().Write("Saveda03.s6");
    std::filesystem::create_directory("sub");
    std::filesystem::create_hard_link("Saveda03.s6", "hardlink.csv");
    std::filesystem::create_hard_link("Saveda03.s6", "sub/other-folder.csv");
    std::filesystem::create_symlink("Saveda03.s6", "symlink.csv");
    SaveBuilder().Write("list.csv");
  }
};

TEST_P(SlotGuardTest, RefusesEveryNameOfASave) {
  // Refusal ignores case, folder and a trailing dot or blank, and covers slots whose file does not
  // exist yet.
  EXPECT_EQ(WouldReplaceSlotFile(GetParam().target), GetParam().refused);
  // Whatever was asked, the slot file loads only by its exact name.
  EXPECT_EQ(SlotFromFileName("saveda03.s6"), -1);
}

// A hard link in the same folder is refused, while one in another folder and a symbolic link are
// not. Slot 11, a one-digit number and extra text after ".s6" pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotGuardTest,
    ::testing::Values(GuardCase{"Exact", "Saveda03.s6", true}, GuardCase{"ExactNotThere", "Saveda07.s6", true},
                      GuardCase{"LowerCase", "saveda03.s6", true}, GuardCase{"UpperCase", "SAVEDA01.S6", true},
                      GuardCase{"MixedCase", "sAvEdA10.S6", true}, GuardCase{"InAFolder", "sub/SAVEDA02.s6", true},
                      GuardCase{"AbsoluteFolder", "/no/such/saveda05.s6", true},
                      GuardCase{"TrailingDot", "Saveda03.s6.", true}, GuardCase{"TrailingBlank", "saveda03.s6 ", true},
                      GuardCase{"HardLinkToASave", "hardlink.csv", true},
                      GuardCase{"HardLinkToASaveOfAnotherFolder", "sub/other-folder.csv", false},
                      GuardCase{"LinkIsReplacedNotFollowed", "symlink.csv", false},
                      GuardCase{"Slot11", "saveda11.s6", false}, GuardCase{"OneDigit", "saveda3.s6", false},
                      GuardCase{"MoreAfter", "Saveda03.s6.csv", false}, GuardCase{"OrdinaryFile", "list.csv", false},
                      GuardCase{"NewFile", "new.csv", false}),
    [](const auto& info) { return std::string(info.param.caseName); });

}  // namespace
}  // namespace velo::test
