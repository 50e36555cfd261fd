// The start folder: the order of the four rules, and what counts as a
// folder that holds a slot file.
#include "start_folder.h"

#include "slots.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace velo::test {
namespace {

// One case: the facts passed to ChooseStartFolder, and the path and source it must return.
struct StartCase {
  const char* name;
  StartFolderFacts facts;
  std::string path;
  StartFolderSource source;
};

class StartFolderTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartFolderTest, FirstRuleThatAppliesWins) {
  const StartFolder chosen = ChooseStartFolder(GetParam().facts);
  EXPECT_EQ(chosen.path, GetParam().path);
  EXPECT_EQ(chosen.source, GetParam().source);
}

// Read together, the cases fix the rule order. A given folder wins, even one without slots.
// Otherwise a current folder with slots wins, then a remembered folder that is present and not
// empty. Otherwise the current folder is used. An empty remembered path counts as nothing
// remembered, even when its flag is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartFolderTest,
    ::testing::Values(
        StartCase{"GivenFolderWinsOverEverything", {true, "/given", false, "/game", true}, "/given",
                  StartFolderSource::Given},
        StartCase{"GivenFolderWithoutSlotsStillWins", {true, "/given", false, "", false}, "/given",
                  StartFolderSource::Given},
        StartCase{"CurrentFolderWithSlots", {false, "/game", true, "/other", true}, "/game",
                  StartFolderSource::CurrentWithSlots},
        StartCase{"RememberedWhenCurrentHasNoSlots", {false, "/home/p", false, "/game", true}, "/game",
                  StartFolderSource::Remembered},
        StartCase{"RememberedFolderGoneFallsBackToCurrent", {false, "/home/p", false, "/game", false}, "/home/p",
                  StartFolderSource::Current},
        StartCase{"NothingRemembered", {false, "/home/p", false, "", false}, "/home/p", StartFolderSource::Current},
        StartCase{"EmptyRememberedIsNone", {false, "/home/p", false, "", true}, "/home/p",
                  StartFolderSource::Current}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

class HoldsSlotFileTest : public InTempDir {};

// The fresh folder holds nothing, so the first check is false; a single file under the slot-10
// name makes it true.
TEST_F(HoldsSlotFileTest, AnyOfTheTenSlotFiles) {
  EXPECT_FALSE(FolderHoldsSlotFile(Dir().string()));
  std::ofstream(Dir() / "Saveda10.s6") << "x";
  EXPECT_TRUE(FolderHoldsSlotFile(Dir().string()));
}

// Only exact names count. A lower-case first letter, slot number 11, an unrelated file and a
// directory under a slot name all fail the check.
TEST_F(HoldsSlotFileTest, OtherNamesAndFoldersDoNotCount) {
  std::ofstream(Dir() / "saveda01.s6") << "x";
  std::ofstream(Dir() / "Saveda11.s6") << "x";
  std::ofstream(Dir() / "FindVelo.Zel") << "x";
  std::filesystem::create_directory(Dir() / "Saveda01.s6");
  EXPECT_FALSE(FolderHoldsSlotFile(Dir().string()));
}

// A symbolic link under a slot name counts when it points at an existing file.
TEST_F(HoldsSlotFileTest, ALinkToASaveCounts) {
  std::ofstream(Dir() / "real.s6") << "x";
  std::filesystem::create_symlink(Dir() / "real.s6", Dir() / "Saveda03.s6");
  EXPECT_TRUE(FolderHoldsSlotFile(Dir().string()));
}

// A slot file in the current folder must not make a missing folder, or the empty name, report
// true.
TEST_F(HoldsSlotFileTest, AFolderThatIsNotThereOrNoName) {
  std::ofstream(Dir() / "Saveda01.s6") << "x";  // in the current folder
  EXPECT_FALSE(FolderHoldsSlotFile((Dir() / "missing").string()));
  EXPECT_FALSE(FolderHoldsSlotFile(""));
}

}  // namespace
}  // namespace velo::test
