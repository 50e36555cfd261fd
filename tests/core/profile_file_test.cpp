// The settings profile: Qt's INI form read and written by our own code, and
// the file rules around it (size limit, no lock, atomic replacement, links).
#include "profile_file.h"

#include "test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Reads the whole file as raw bytes in binary mode, so "\r", NUL and any other byte come back
// unchanged, with nothing added or translated.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes exactly these bytes and cuts away anything the file held before. Binary mode keeps "\r"
// as it is, and a std::string written with << includes its embedded NUL bytes.
void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// ------------------------------------------------------------- values as Qt writes them

struct ReadCase {
  const char* name;
  // The value that Text("Window/Value") must return: std::nullopt when the value is not text
  // (another @ form) or the key is absent.
  std::string line;  // as it stands under [Window]
  std::optional<std::string> text;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ProfileValueTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileValueTest, ReadsWhatQtWrote) {
  // Each case becomes a one-key [Window] section, so the key read is always Window/Value. The
  // added "\n" ends the line the way a file would.
  const ProfileFile profile = ProfileFile::Parse("[Window]\n" + GetParam().line + "\n");
  EXPECT_EQ(profile.Text("Window/Value"), GetParam().text);
}

// Worked cases: "\\101B" is octal 101 = 65 = 'A' followed by 'B'. "\\x1\\x62" gives bytes 0x01 and
// 0x62, because a hex escape takes every hex digit up to the next non-hex byte. Inside
// @ByteArray() the value may hold NUL and 0xff. @Variant, @Invalid and a missing key all give
// std::nullopt. A trailing "\r" from a CRLF line end is not part of the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileValueTest,
    ::testing::Values(
        ReadCase{"Utf8AsItIs", "Value=/게임/폴더", "/게임/폴더"s},
        ReadCase{"Empty", "Value=", ""s},
        ReadCase{"QuotedForComma", "Value=\"/a,b;c=d\"", "/a,b;c=d"s},
        ReadCase{"QuotedForBlanks", "Value=\" /x \"", " /x "s},
        ReadCase{"UnquotedBlanksDropped", "Value=   /x   ", "/x"s},
        ReadCase{"BlanksAroundEquals", "Value = /x", "/x"s},
        ReadCase{"EscapedQuoteAndBackslash", "Value=a\\\"b\\\\c", "a\"b\\c"s},
        ReadCase{"NamedEscapes", "Value=a\\tb\\nc\\rd", "a\tb\nc\rd"s},
        ReadCase{"HexEscapeTakesEveryDigit", "Value=\\x1\\x62", "\x01\x62"s},
        ReadCase{"OctalEscape", "Value=\\101B", "AB"s},
        ReadCase{"CommentAfterValue", "Value=/x ; a note", "/x"s},
        ReadCase{"SemicolonInsideQuotes", "Value=\"/x;y\"", "/x;y"s},
        ReadCase{"DoubledAt", "Value=@@home", "@home"s},
        ReadCase{"ByteArray", "Value=@ByteArray(\\x1\\x2\\0\\xff)", "\x01\x02\0\xff"s},
        ReadCase{"ByteArrayOfNonUtf8Name", "Value=@ByteArray(/bad\\xff\\xfe)", "/bad\xff\xfe"s},
        ReadCase{"ByteArrayWithEscapedHexAfterByte", "Value=@ByteArray(\\xff\\x61)", "\xff" "a"s},
        ReadCase{"OtherVariantIsNoText", "Value=@Variant(\\0\\0\\0\\x7f)", std::nullopt},
        ReadCase{"InvalidIsNoText", "Value=@Invalid()", std::nullopt},
        ReadCase{"CarriageReturnLineEnd", "Value=/x\r", "/x"s},
        ReadCase{"OtherKeyOnly", "Other=/x", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Every value read back as it was set, whatever its bytes.
class ProfileRoundTripTest : public ::testing::TestWithParam<std::pair<const char*, std::string>> {};

// The same bytes are stored once as text and once as a byte array, and each must parse back to
// exactly those bytes. On failure the formatted profile is printed, to show the escaping that was
// chosen.
TEST_P(ProfileRoundTripTest, SetTextReadsBackTheSameBytes) {
  ProfileFile profile;
  profile.SetText("Window/GameFolder", GetParam().second);
  profile.SetBytes("Window/Geometry", GetParam().second);
  const ProfileFile again = ProfileFile::Parse(profile.Format());
  EXPECT_EQ(again.Text("Window/GameFolder"), GetParam().second) << profile.Format();
  EXPECT_EQ(again.Text("Window/Geometry"), GetParam().second) << profile.Format();
}

// Builds 512 bytes: every value from 0 to 255 in order, twice. At the seam, 255 is followed by 0.
std::string AllBytes() {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  return all + all;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ProfileRoundTripTest,
    ::testing::Values(std::pair{"Empty", ""s}, std::pair{"Korean", "/home/플레이어/게임"s},
                      std::pair{"Blanks", "  /a b  "s}, std::pair{"Punctuation", "/a;b,c=d#e[f]"s},
                      std::pair{"QuotesAndBackslashes", "\"\\\\\"x\\"s}, std::pair{"Controls", "a\tb\nc\r\x01" "1\x7f"s},
                      std::pair{"NulBeforeHexDigit", "\0" "a1"s}, std::pair{"LeadingAt", "@ByteArray(x)"s},
                      std::pair{"NotUtf8", "/games/\xb0\xd4\xc0\xd3"s}, std::pair{"LoneLeadByte", "/x\xc3"s},
                      std::pair{"EveryByte", AllBytes()}),
    [](const auto& info) { return std::string(info.param.first); });

// Expected form: keys without a section go under [General], and a blank line separates sections
// with none after the last. A space in a section name becomes %20. Keys follow in the order shown,
// and a comma forces quotes around the text. Bytes are written as \x escapes with no leading zero
// (\x1, \x3) and NUL as \0.
TEST(ProfileFile, WritesQtsForm) {
  ProfileFile profile;
  profile.SetText("Recent File List/File1", "/a b/Saveda01.s6");
  profile.SetFlag("Window/AutoReload", false);
  profile.SetNumber("Window/LastSlot", 7);
  profile.SetBytes("Window/Geometry", "\x01\xd9\xd0\xcb\x00\x03"s);
  profile.SetText("Window/GameFolder", "/게임,폴더");
  profile.SetText("Loose", "x");
  EXPECT_EQ(profile.Format(),
            "[General]\nLoose=x\n\n"
            "[Recent%20File%20List]\nFile1=/a b/Saveda01.s6\n\n"
            "[Window]\nAutoReload=false\nGameFolder=\"/게임,폴더\"\n"
            "Geometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3)\nLastSlot=7\n");
}

TEST(ProfileFile, GarbageLinesAreSkipped) {
  // Every malformed line is skipped without failing the parse. Comments beginning with ';' or '#'
  // are ignored too.
  const ProfileFile profile = ProfileFile::Parse(
      "no equals sign\n=no key\n[unclosed\n\x01\x02\xff\n; comment\n# comment\n"
      "[Window]\nLastSlot=3\nAutoReload=maybe\nToolBar=false\n[Window\nStatusBar=0\n");
  // A key that follows the dropped "[unclosed" and "[Window" lines still belongs to the section
  // open before it.
  EXPECT_EQ(profile.Number("Window/LastSlot"), 3);
  EXPECT_EQ(profile.Flag("Window/ToolBar"), false);
  EXPECT_EQ(profile.Flag("Window/StatusBar"), false);  // "[Window" is no section line
  EXPECT_EQ(profile.Flag("Window/AutoReload"), true);   // any other text, as Qt reads it
  // Flag and Number read the same text differently: "maybe" counts as true for Flag but is no
  // number.
  EXPECT_EQ(profile.Number("Window/AutoReload"), std::nullopt);
}

// Setting a key that already exists replaces its value in place. Removing the last key of a
// section also drops the section header, so the empty profile formats to "".
TEST(ProfileFile, RemoveAndOverwrite) {
  ProfileFile profile = ProfileFile::Parse("[Window]\nLastSlot=3\nGameFolder=/a\n");
  profile.SetNumber("Window/LastSlot", 4);
  profile.Remove("Window/GameFolder");
  EXPECT_EQ(profile.Format(), "[Window]\nLastSlot=4\n");
  profile.Remove("Window/LastSlot");
  EXPECT_EQ(profile.Format(), "");
}

// ------------------------------------------------------------- the file on disk

enum class Setup { Missing, Regular, Garbage, Empty, Folder, Fifo, DanglingLink, LinkToProfile, TooLarge, Sparse, AtTheLimit };

struct DiskCase {
  const char* name;
  Setup setup;
  ProfileStatus read;
  // lastSlot is checked right after Read, before any write. afterWrite is taken with
  // symlink_status, so a link is reported as a link and not as its target.
  std::optional<long long> lastSlot;  // what a read finds
  bool written;                       // whether a write replaces the name
  fs::file_type afterWrite;           // what the name is afterwards (not followed)
};

void PrintTo(const DiskCase& c, std::ostream* os) { *os << c.name; }

class ProfileDiskTest : public InTempDir, public ::testing::WithParamInterface<DiskCase> {};

// A relative path, so the case's files stay inside the fixture's working folder.
constexpr char kProfile[] = "config/findvelo.ini";
const std::string kGood = "[Window]\nLastSlot=5\n";

void MakeSetup(Setup setup) {
  // "config" is always created, so Missing means that only the file itself is absent.
  fs::create_directories("config");
  switch (setup) {
    case Setup::Missing: break;
    case Setup::Regular: Spit(kProfile, kGood); break;
    case Setup::Garbage: Spit(kProfile, "\xff\xfe\x00\x01 garbage\n[[[\n===\n"s + kGood + "\x80\x81\n"); break;
    case Setup::Empty: Spit(kProfile, ""); break;
    case Setup::Folder: fs::create_directory(kProfile); break;
    // ASSERT_EQ inside a void function ends only MakeSetup; the test goes on and fails at the
    // following checks.
    case Setup::Fifo: ASSERT_EQ(mkfifo(kProfile, 0644), 0); break;
    case Setup::DanglingLink: fs::create_symlink("gone.ini", kProfile); break;
    case Setup::LinkToProfile:
      Spit("elsewhere.ini", kGood);
      // The link target is resolved from the link's own folder, config, so "../elsewhere.ini"
      // points at the file written just above.
      fs::create_symlink("../elsewhere.ini", kProfile);
      break;
    // kGood plus PROFILE_MAX_BYTES semicolons, which is kGood.size() bytes over the limit.
    case Setup::TooLarge: Spit(kProfile, kGood + std::string(PROFILE_MAX_BYTES, ';')); break;
    case Setup::Sparse: {
      Spit(kProfile, kGood);
      // 3 << 30 = 3221225472 bytes of reported size, almost all of it holes. The size alone must
      // cause the rejection.
      fs::resize_file(kProfile, 3ull << 30);  // 3 GB of holes
      break;
    }
    // Exactly PROFILE_MAX_BYTES bytes in total, which must still read as Ok.
    case Setup::AtTheLimit: Spit(kProfile, kGood + std::string(PROFILE_MAX_BYTES - kGood.size(), '\n')); break;
  }
}

TEST_P(ProfileDiskTest, ReadsAndWritesByTheFileRules) {
  const DiskCase& c = GetParam();
  MakeSetup(c.setup);
  ProfileFile profile;
  EXPECT_EQ(ProfileFile::Read(kProfile, profile), c.read);
  EXPECT_EQ(profile.Number("Window/LastSlot"), c.lastSlot);

  // Written only where it was read (or is missing), the way the window does.
  if (c.read == ProfileStatus::Ok || c.read == ProfileStatus::Missing) {
    profile.SetNumber("Window/LastSlot", 9);
    EXPECT_TRUE(profile.Write(kProfile));
  }
  // In the link case the expected regular file shows that the link itself was replaced, not
  // followed.
  EXPECT_EQ(fs::symlink_status(kProfile).type(), c.afterWrite);
  if (c.written) {
    ProfileFile again;
    EXPECT_EQ(ProfileFile::Read(kProfile, again), ProfileStatus::Ok);
    EXPECT_EQ(again.Number("Window/LastSlot"), 9);
  }
  if (c.setup == Setup::LinkToProfile) EXPECT_EQ(Slurp("elsewhere.ini"), kGood);  // never written through
  // No lock file and no temporary file stay beside it.
  for (const auto& entry : fs::directory_iterator("config"))
    EXPECT_EQ(entry.path().filename(), "findvelo.ini") << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileDiskTest,
    ::testing::Values(
        DiskCase{"Missing", Setup::Missing, ProfileStatus::Missing, std::nullopt, true, fs::file_type::regular},
        DiskCase{"Regular", Setup::Regular, ProfileStatus::Ok, 5, true, fs::file_type::regular},
        DiskCase{"GarbageLines", Setup::Garbage, ProfileStatus::Ok, 5, true, fs::file_type::regular},
        DiskCase{"Empty", Setup::Empty, ProfileStatus::Ok, std::nullopt, true, fs::file_type::regular},
        DiskCase{"AtTheLimit", Setup::AtTheLimit, ProfileStatus::Ok, 5, true, fs::file_type::regular},
        DiskCase{"Folder", Setup::Folder, ProfileStatus::NotAFile, std::nullopt, false, fs::file_type::directory},
        DiskCase{"Fifo", Setup::Fifo, ProfileStatus::NotAFile, std::nullopt, false, fs::file_type::fifo},
        DiskCase{"DanglingLink", Setup::DanglingLink, ProfileStatus::NotAFile, std::nullopt, false, fs::file_type::symlink},
        DiskCase{"LinkIsReadThenReplaced", Setup::LinkToProfile, ProfileStatus::Ok, 5, true, fs::file_type::regular},
        DiskCase{"OverTheLimit", Setup::TooLarge, ProfileStatus::TooLarge, std::nullopt, false, fs::file_type::regular},
        DiskCase{"HugeSparse", Setup::Sparse, ProfileStatus::TooLarge, std::nullopt, false, fs::file_type::regular}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InTempDir, UnreadableProfileIsNotRead) {
  // Permissions do not stop root, so without this skip the read would succeed.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  Spit("findvelo.ini", kGood);
  // perms::none removes every permission bit, so opening the file for reading fails.
  fs::permissions("findvelo.ini", fs::perms::none);
  ProfileFile profile;
  EXPECT_EQ(ProfileFile::Read("findvelo.ini", profile), ProfileStatus::CannotRead);
  // A failed read leaves the profile without any key.
  EXPECT_FALSE(profile.Contains("Window/LastSlot"));
}

TEST_F(InTempDir, WriteCreatesTheFolder) {
  ProfileFile profile;
  profile.SetFlag("Window/ToolBar", false);
  // Write makes the missing folders a and b first, and the file then holds exactly what Format
  // produces.
  ASSERT_TRUE(profile.Write("a/b/findvelo.ini"));
  EXPECT_EQ(Slurp("a/b/findvelo.ini"), "[Window]\nToolBar=false\n");
}

}  // namespace
}  // namespace velo::test
