// Column widths: defaults, the 1024-pixel rule and the 24-byte width file.
#include "column_widths.h"

#include "case_names.h"
#include "regular_file.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace velo::test {
namespace {

// The 24 widths DefaultColumnWidths returns, one per column, in column order.
const ColumnWidths kDefaults = {62, 38, 38, 38, 38, 45, 45, 45, 38, 38, 38, 38,
                                38, 45, 38, 38, 38, 38, 38, 38, 38, 38, 38, 80};

// Reads the whole file as raw bytes. A file that cannot be opened reads as an empty vector.
std::vector<unsigned char> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so the file ends up holding exactly `bytes`; an empty vector leaves an empty
// file.
void WriteAll(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(ColumnWidths, Defaults) {
  EXPECT_EQ(DefaultColumnWidths(), kDefaults);
  EXPECT_STREQ(WIDTH_FILE_NAME, "FindVelo.Zel");
}

class ScreenRuleTest : public ::testing::TestWithParam<int> {};
// Only a client width of exactly 1024 adds 10 to every column. Any other value, including 1023,
// 1025 and larger widths, leaves the defaults as they are.
TEST_P(ScreenRuleTest, OnlyExactly1024AddsTen) {
  ColumnWidths w = DefaultColumnWidths();
  ApplyScreenRule(w, GetParam());
  if (GetParam() == 1024) {
    const ColumnWidths wider = {72, 48, 48, 48, 48, 55, 55, 55, 48, 48, 48, 48,
                                48, 55, 48, 48, 48, 48, 48, 48, 48, 48, 48, 90};
    EXPECT_EQ(w, wider);
  } else {
    EXPECT_EQ(w, kDefaults);
  }
}
INSTANTIATE_TEST_SUITE_P(Widths, ScreenRuleTest, ::testing::Values(1024, 1023, 1025, 0, 800, 1280, 2048, -1024),
                         ByNumber{"ClientWidth"});

// These tests use relative names and list ".", so they rely on the fixture's current folder
// holding only what each test writes.
class WidthFileTest : public InTempDir {};

TEST_F(WidthFileTest, RoundTrip) {
  ColumnWidths saved;
  // Each saved width becomes one byte, so the values are chosen to fit 0..255. Columns 5 and 6 are
  // set to the two ends of that range.
  for (int k = 0; k < 24; ++k) saved[k] = k * 10 + 3;  // 3 .. 233
  saved[5] = 0;
  saved[6] = 255;
  ASSERT_TRUE(SaveColumnWidths(WIDTH_FILE_NAME, saved));
  EXPECT_EQ(ReadAll(WIDTH_FILE_NAME).size(), 24u);
  ColumnWidths loaded = DefaultColumnWidths();
  ASSERT_TRUE(LoadColumnWidths(WIDTH_FILE_NAME, loaded));
  EXPECT_EQ(loaded, saved);
}

// Save clamps a width into one byte: values above 255 store 255, and negative values store 0.
struct ClampCase {
  const char* name;  // the case's name
  int width;
  unsigned char stored;
};

class WidthClampTest : public InTempDir, public ::testing::WithParamInterface<ClampCase> {};
TEST_P(WidthClampTest, StoresMinOfWidthAnd255) {
  ColumnWidths w = DefaultColumnWidths();
  w[3] = GetParam().width;
  ASSERT_TRUE(SaveColumnWidths(WIDTH_FILE_NAME, w));
  const auto bytes = ReadAll(WIDTH_FILE_NAME);
  ASSERT_EQ(bytes.size(), 24u);
  EXPECT_EQ(bytes[3], GetParam().stored);
  // Column 0 keeps its default of 62, which shows that clamping column 3 leaves the other bytes
  // alone.
  EXPECT_EQ(bytes[0], 62);
  ColumnWidths back = DefaultColumnWidths();
  ASSERT_TRUE(LoadColumnWidths(WIDTH_FILE_NAME, back));
  EXPECT_EQ(back[3], GetParam().stored);
}
INSTANTIATE_TEST_SUITE_P(Cases, WidthClampTest,
                         ::testing::Values(ClampCase{"Above255", 300, 255}, ClampCase{"Width256", 256, 255},
                                           ClampCase{"Width255", 255, 255}, ClampCase{"Width254", 254, 254},
                                           ClampCase{"Zero", 0, 0}, ClampCase{"Negative", -5, 0},
                                           ClampCase{"Huge", 100000, 255}),
                         ByNameField{});

// A 5-byte file sets columns 0..4 and leaves columns 5..23 as they were, and the load still
// reports success.
TEST_F(WidthFileTest, ShortFileGivesItsBytesToTheFirstColumns) {
  WriteAll(WIDTH_FILE_NAME, {10, 0, 200, 255, 7});
  ColumnWidths w = DefaultColumnWidths();
  ASSERT_TRUE(LoadColumnWidths(WIDTH_FILE_NAME, w));
  ColumnWidths expected = kDefaults;
  expected[0] = 10;
  expected[1] = 0;
  expected[2] = 200;
  expected[3] = 255;
  expected[4] = 7;
  EXPECT_EQ(w, expected);
}

// Only the widths are checked here; the return value for an empty file is not.
TEST_F(WidthFileTest, EmptyFileKeepsTheDefaults) {
  WriteAll(WIDTH_FILE_NAME, {});
  ColumnWidths w = DefaultColumnWidths();
  LoadColumnWidths(WIDTH_FILE_NAME, w);
  EXPECT_EQ(w, kDefaults);
}

// Loading after ApplyScreenRule replaces the rule's +10 widths entirely, so every column ends up
// at 40.
TEST_F(WidthFileTest, FileReplacesTheScreenRule) {
  std::vector<unsigned char> bytes(24, 40);
  WriteAll(WIDTH_FILE_NAME, bytes);
  ColumnWidths w = DefaultColumnWidths();
  ApplyScreenRule(w, 1024);
  ASSERT_TRUE(LoadColumnWidths(WIDTH_FILE_NAME, w));
  for (int width : w) EXPECT_EQ(width, 40);
}

// Bytes past the 24th are ignored, so column k gets k + 1.
TEST_F(WidthFileTest, OnlyTheFirst24BytesCount) {
  std::vector<unsigned char> bytes(30);
  for (int i = 0; i < 30; ++i) bytes[i] = static_cast<unsigned char>(i + 1);
  WriteAll(WIDTH_FILE_NAME, bytes);
  ColumnWidths w = DefaultColumnWidths();
  ASSERT_TRUE(LoadColumnWidths(WIDTH_FILE_NAME, w));
  for (int k = 0; k < 24; ++k) EXPECT_EQ(w[k], k + 1);
}

// Both a missing file and a folder of the same name make the load return false and leave the
// widths as they were.
TEST_F(WidthFileTest, MissingFileChangesNothing) {
  ColumnWidths w = DefaultColumnWidths();
  ApplyScreenRule(w, 1024);
  const ColumnWidths before = w;
  EXPECT_FALSE(LoadColumnWidths(WIDTH_FILE_NAME, w));
  EXPECT_EQ(w, before);
  std::filesystem::create_directory("FindVelo.Zel");
  EXPECT_FALSE(LoadColumnWidths(WIDTH_FILE_NAME, w));
  EXPECT_EQ(w, before);
}

// Saving over a 100-byte file leaves exactly the 24 default bytes, so the old tail does not
// survive.
TEST_F(WidthFileTest, SaveEmptiesALongerFile) {
  WriteAll(WIDTH_FILE_NAME, std::vector<unsigned char>(100, 9));
  ASSERT_TRUE(SaveColumnWidths(WIDTH_FILE_NAME, kDefaults));
  const auto bytes = ReadAll(WIDTH_FILE_NAME);
  EXPECT_EQ(bytes, (std::vector<unsigned char>(kDefaults.begin(), kDefaults.end())));
}

// A missing parent folder and a folder at the target name both fail the save. The folder is left
// in place rather than replaced.
TEST_F(WidthFileTest, UnwritablePathReturnsFalse) {
  EXPECT_FALSE(SaveColumnWidths("no/such/folder/FindVelo.Zel", kDefaults));
  std::filesystem::create_directory("FindVelo.Zel");
  EXPECT_FALSE(SaveColumnWidths(WIDTH_FILE_NAME, kDefaults));
  EXPECT_TRUE(std::filesystem::is_directory(WIDTH_FILE_NAME));
}

// Whatever the folder holds besides `keep`.
std::vector<std::string> OtherEntries(const std::string& keep) {
  // Entry names other than `keep`, so a test can show that no temporary or partial file is left
  // behind.
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename() != keep) others.push_back(entry.path().filename().string());
  return others;
}

// Names up to the file system's limit of 255 bytes are replaced as any other:
// the temporary name does not grow with them.
class LongNameTest : public InTempDir, public ::testing::WithParamInterface<std::size_t> {};
// The name is GetParam() bytes long in total: 255 gives 251 'n' characters plus ".csv".
TEST_P(LongNameTest, ReplacesTheNameAndLeavesNothingElse) {
  const std::string name = std::string(GetParam() - 4, 'n') + ".csv";
  WriteAll(name, {1, 2, 3});
  const std::string text = "새 내용";
  ASSERT_TRUE(ReplaceFileAtomically(name, text.data(), text.size()));
  const auto bytes = ReadAll(name);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
  EXPECT_TRUE(OtherEntries(name).empty());
  ASSERT_TRUE(SaveColumnWidths(std::string(GetParam(), 'w'), kDefaults));
  EXPECT_EQ(ReadAll(std::string(GetParam(), 'w')).size(), 24u);
}
// The lengths include values just below the 255-byte limit and the limit itself.
INSTANTIATE_TEST_SUITE_P(Lengths, LongNameTest, ::testing::Values(5, 200, 245, 246, 250, 254, 255),
                         ByNumber{"Bytes"});

// A signal handler that calls RemoveUnfinishedTemporaryFile before the
// program dies, as the window's second terminate signal does.
extern "C" void RemoveAndDie(int signalNumber) {
  // Removes the temporary file, then restores the default action and raises the signal again. That
  // way the child still dies by SIGTERM, which the parent checks.
  RemoveUnfinishedTemporaryFile();
  std::signal(signalNumber, SIG_DFL);
  ::raise(signalNumber);
}

// Any entry whose name starts with "." counts as a temporary file; directory_iterator never lists
// "." or "..".
bool HoldsTemporaryFile() {
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename().string().starts_with(".")) return true;
  return false;
}

// A program killed in the middle of a write leaves neither a temporary file
// nor a half-written file behind: the child writes a large file again and
// again and is ended while a temporary file is seen in the folder.
TEST_F(WidthFileTest, SignalDuringAWriteLeavesNoTemporaryFile) {
  // Three rounds, each with a new child. After the first round, big.bin may already exist, so
  // later rounds replace an existing file.
  for (int round = 0; round < 3; ++round) {
    // Flushing before fork keeps buffered output from being written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child loops until the signal ends it; it never returns into the test.
    if (child == 0) {
      std::signal(SIGTERM, RemoveAndDie);
      // 8 << 20 bytes (8388608) makes each write long enough for a temporary file to be seen
      // mid-write.
      const std::string big(8 << 20, 'x');
      for (;;) ReplaceFileAtomically("big.bin", big.data(), big.size());
    }
    // Waits for the state (a temporary file there), not for a time; the child
    // is ended either way.
    for (int look = 0; look < 200000 && !HoldsTemporaryFile(); ++look) usleep(100);
    // The signal is sent once a temporary file is seen, or after the wait gives up (200000 looks
    // of 100 µs, about 20 s).
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    // Only big.bin may remain; a leftover temporary file would show up here.
    EXPECT_EQ(OtherEntries("big.bin"), std::vector<std::string>()) << "round " << round;
    // If big.bin exists, it holds a complete write of 8388608 bytes, never part of one.
    if (std::filesystem::exists("big.bin")) EXPECT_EQ(std::filesystem::file_size("big.bin"), 8u << 20);
  }
}

}  // namespace
}  // namespace velo::test
