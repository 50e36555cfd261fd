// Command lines the program takes and the ones it refuses.
#include "case_names.h"
#include "cli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velo::cli {
namespace {

// Builds the argument vector the way main receives it: the program name first, then the given
// words, then a closing null pointer. The pointers point into the strings held by all, which lives
// until ParseArgs has returned. The default QtOptions::Pending is the state before QApplication
// has taken its options, so words the parser does not know may be left for Qt.
Invocation Parse(std::vector<std::string> args, QtOptions qt = QtOptions::Pending) {
  std::vector<std::string> all = {"findvelo"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  return ParseArgs(static_cast<int>(all.size()), argv.data(), qt);
}

// Puts each word in brackets so that empty words and blanks show in a trace: {"--find", "",
// "f.s6"} prints as [--find][][f.s6].
std::string Show(const std::vector<std::string>& args) {
  std::string s;
  for (const std::string& a : args) s += "[" + a + "]";
  return s;
}

// The fields after mode have defaults that match a plain window line, so a case gives only what
// differs. Because the table builds each case by position, a case that needs leftForQt must also
// spell out sorts, format, name and dir.
struct GoodLine {
  const char* caseName;  // the case's name
  std::vector<std::string> args;
  Mode mode;
  std::string file;
  std::vector<int> sorts = {};
  Format format = Format::Table;
  std::string name = "";
  std::string dir = "";
  bool leftForQt = false;
};

// Lets GoogleTest print a failing case as its bracketed words instead of as raw bytes.
void PrintTo(const GoodLine& c, std::ostream* os) { *os << Show(c.args); }

class GoodCommandLine : public ::testing::TestWithParam<GoodLine> {};

// Every field is compared, so a case that keeps a default also asserts it: for example, no sort
// clicks and Table format for a line without --sort or --csv.
TEST_P(GoodCommandLine, Parses) {
  const GoodLine& c = GetParam();
  SCOPED_TRACE(Show(c.args));
  const Invocation inv = Parse(c.args);
  EXPECT_EQ(inv.error, "");
  EXPECT_EQ(inv.mode, c.mode);
  EXPECT_EQ(inv.file, c.file);
  EXPECT_EQ(inv.sorts, c.sorts);
  EXPECT_EQ(inv.format, c.format);
  EXPECT_EQ(inv.name, c.name);
  EXPECT_EQ(inv.dir, c.dir);
  EXPECT_EQ(inv.leftForQt, c.leftForQt);
}

// The fields are given in order: mode, file, sorts, format, name, dir, leftForQt. In
// QtPlatformOption the file is expected to stay empty even though a save is on the line: with
// leftForQt set, the file is not taken yet. QtNameOptionAndDir shows that -C is still read at that
// stage, giving dir /g. The name generator uses caseName, so every caseName must be unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodCommandLine,
    ::testing::Values(
        // The window.
        GoodLine{"NothingOpensTheWindow", {}, Mode::Window, ""},
        GoodLine{"SaveOpensInTheWindow", {"Saveda01.s6"}, Mode::Window, "Saveda01.s6"},
        // Options the parser does not know may be Qt's: the window's line is
        // settled only after QApplication has taken its own.
        GoodLine{"QtPlatformOption",
                 {"-platform", "offscreen", "Saveda01.s6"},
                 Mode::Window,
                 "",
                 {},
                 Format::Table,
                 "",
                 "",
                 true},
        GoodLine{"QtStyleAndReverseOptions",
                 {"Saveda02.s6", "-style", "fusion", "-reverse"},
                 Mode::Window,
                 "",
                 {},
                 Format::Table,
                 "",
                 "",
                 true},
        GoodLine{"QtOptionWithEquals", {"--platform=offscreen"}, Mode::Window, "", {}, Format::Table, "", "", true},
        GoodLine{
            "QtNameOptionAndDir", {"-name", "velo", "-C", "/g"}, Mode::Window, "", {}, Format::Table, "", "/g", true},
        GoodLine{"UnknownSingleDashOption", {"-bogus"}, Mode::Window, "", {}, Format::Table, "", "", true},
        GoodLine{"DirAndSave",
                 {"-C", "/games/velo", "Saveda03.s6"},
                 Mode::Window,
                 "Saveda03.s6",
                 {},
                 Format::Table,
                 "",
                 "/games/velo"},
        GoodLine{"DoubleDashEndsOptions", {"--", "--list"}, Mode::Window, "--list"},
        // The list, its clicks and formats, in any order.
        GoodLine{"ListThenFile", {"--list", "a.s6"}, Mode::List, "a.s6"},
        GoodLine{"FileThenList", {"a.s6", "--list"}, Mode::List, "a.s6"},
        GoodLine{"ListSortTwiceCsv",
                 {"--list", "a.s6", "--sort", "8", "--sort", "8", "--csv"},
                 Mode::List,
                 "a.s6",
                 {8, 8},
                 Format::Csv},
        GoodLine{"SortsJsonAndListWithEquals",
                 {"--sort=3", "--json", "--sort", "0", "--list=a.s6", "--sort", "23"},
                 Mode::List,
                 "a.s6",
                 {3, 0, 23},
                 Format::Json},
        GoodLine{"SortWithLeadingZero", {"--sort", "07", "--list", "a.s6"}, Mode::List, "a.s6", {7}},
        GoodLine{"CsvTwice", {"--csv", "--csv", "--list", "a.s6"}, Mode::List, "a.s6", {}, Format::Csv},
        GoodLine{"DoubleDashBeforeDashFile", {"--list", "--", "-odd.s6"}, Mode::List, "-odd.s6"},
        GoodLine{"FileNameWithBlankAndFolder", {"--list", "games/save file.bin"}, Mode::List, "games/save file.bin"},
        // The other exports.
        GoodLine{"TreasuresJson", {"--treasures", "t.s6", "--json"}, Mode::Treasures, "t.s6", {}, Format::Json},
        GoodLine{"FindNameThenFile", {"--find", "가나", "f.s6"}, Mode::Find, "f.s6", {}, Format::Table, "가나"},
        GoodLine{
            "FindFileFirstJson", {"f.s6", "--json", "--find", "가나"}, Mode::Find, "f.s6", {}, Format::Json, "가나"},
        GoodLine{
            "FindWithEqualsAndBlank", {"--find=독고 새벽", "f.s6"}, Mode::Find, "f.s6", {}, Format::Table, "독고 새벽"},
        GoodLine{"FindEmptyName", {"--find", "", "f.s6"}, Mode::Find, "f.s6"},
        GoodLine{"Quiz", {"--quiz"}, Mode::Quiz, ""},
        GoodLine{"QuizCsvDir", {"--quiz", "--csv", "--dir", "/g"}, Mode::Quiz, "", {}, Format::Csv, "", "/g"},
        GoodLine{"ShortDirJoined", {"-C/games", "--list", "x"}, Mode::List, "x", {}, Format::Table, "", "/games"},
        GoodLine{"DirWithEqualsTreasures",
                 {"--dir=/g", "--treasures", "x"},
                 Mode::Treasures,
                 "x",
                 {},
                 Format::Table,
                 "",
                 "/g"},
        // --help and --version win over everything else.
        GoodLine{"LongHelp", {"--help"}, Mode::Help, ""}, GoodLine{"ShortHelp", {"-h"}, Mode::Help, ""},
        GoodLine{"QuestionMarkHelp", {"-?"}, Mode::Help, ""},
        GoodLine{"HelpAfterQtOption", {"-style", "fusion", "-?"}, Mode::Help, ""},
        GoodLine{"ShortVersion", {"-v"}, Mode::Version, ""},
        GoodLine{"VersionBeforeEverything", {"-v", "--list", "a", "--bogus"}, Mode::Version, ""},
        GoodLine{"HelpAfterUnknownOption", {"--list", "--bogus", "--help"}, Mode::Help, ""},
        GoodLine{"LongVersion", {"--version"}, Mode::Version, ""},
        GoodLine{"VersionAfterQuizFile", {"--quiz", "x", "--version"}, Mode::Version, ""}),
    [](const auto& info) { return std::string(info.param.caseName); });

// says is matched as a part of the message, so the message may carry more text around it, such as
// the program's name.
struct BadLine {
  const char* name;  // the case's name
  std::vector<std::string> args;
  std::string says;  // part of the message
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << Show(c.args); }

class BadCommandLine : public ::testing::TestWithParam<BadLine> {};

// Only the mode and the message are checked here; the other fields of a refused line are not
// looked at.
TEST_P(BadCommandLine, IsAUsageErrorThatSaysWhy) {
  const BadLine& c = GetParam();
  SCOPED_TRACE(Show(c.args));
  const Invocation inv = Parse(c.args);
  EXPECT_EQ(inv.mode, Mode::UsageError);
  EXPECT_NE(inv.error.find(c.says), std::string::npos) << inv.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    ::testing::Values(
        BadLine{"ListWithoutFile", {"--list"}, "--list needs a save file"},
        BadLine{"TreasuresWithoutFile", {"--treasures", "--json"}, "--treasures needs a save file"},
        BadLine{"FindWithoutName", {"--find"}, "--find needs an officer's name"},
        BadLine{"FindWithoutFile", {"--find", "가나"}, "--find needs a save file"},
        BadLine{"OneFileTooMany", {"--list", "a", "b"}, "'b' is one too many"},
        BadLine{"QuizWithFile", {"--quiz", "a.s6"}, "--quiz reads no file"},
        BadLine{"SortWithoutColumn", {"--list", "a", "--sort"}, "--sort needs a column number"},
        BadLine{"SortColumn24", {"--list", "a", "--sort", "24"}, "0 to 23, not '24'"},
        BadLine{"SortColumnMinus1", {"--list", "a", "--sort", "-1"}, "0 to 23, not '-1'"},
        BadLine{"SortColumnLetter", {"--list", "a", "--sort", "x"}, "0 to 23, not 'x'"},
        BadLine{"SortColumnDecimal", {"--list", "a", "--sort", "3.0"}, "0 to 23, not '3.0'"},
        BadLine{"SortColumnEmpty", {"--list", "a", "--sort", ""}, "0 to 23, not ''"},
        BadLine{"SortColumn100", {"--list", "a", "--sort", "100"}, "0 to 23, not '100'"},
        BadLine{"UnknownLongOption", {"--list", "a", "--bogus"}, "unknown option '--bogus'"},
        BadLine{"UnknownShortOption", {"--list", "a", "-x"}, "unknown option '-x'"},
        BadLine{"ListAndTreasures", {"--list", "a", "--treasures"}, "--list and --treasures cannot be given together"},
        BadLine{"QuizTwice", {"--quiz", "--quiz"}, "--quiz is given more than once"},
        BadLine{"CsvAndJson", {"--list", "a", "--csv", "--json"}, "--csv and --json cannot be given together"},
        BadLine{"SortWithTreasures", {"--treasures", "a", "--sort", "1"}, "--sort goes with --list"},
        BadLine{"SortAlone", {"--sort", "3"}, "--sort goes with --list"},
        BadLine{"CsvAlone", {"--csv"}, "--csv goes with --list, --treasures, --find, --quiz or --changes"},
        BadLine{"JsonWithPlainFile", {"a.s6", "--json"}, "--json goes with"},
        // The export never starts Qt, so Qt's options are unknown there.
        BadLine{"QtPlatformInExport", {"--list", "a", "-platform", "offscreen"}, "unknown option '-platform'"},
        BadLine{"QtStyleInExport", {"--quiz", "-style=fusion"}, "unknown option '-style=fusion'"},
        // Ours are checked even when Qt's options are still on the line.
        BadLine{"CsvAfterQtStyle", {"-style", "fusion", "--csv"}, "--csv goes with"},
        BadLine{"SortAfterQtReverse", {"-reverse", "--sort", "3"}, "--sort goes with --list"},
        BadLine{"TwoFiles", {"a.s6", "b.s6"}, "'b.s6' is one too many"},
        BadLine{"ShortDirWithoutFolder", {"-C"}, "-C needs a folder"},
        BadLine{"DirWithEmptyFolder", {"--dir="}, "--dir needs a folder"},
        BadLine{"DirTwice", {"-C", "a", "--dir", "b", "--quiz"}, "more than once"},
        BadLine{"QuizWithValue", {"--quiz=1"}, "--quiz takes no value"},
        BadLine{"CsvWithValue", {"--quiz", "--csv=yes"}, "--csv takes no value"}),
    velo::test::ByNameField{});

// After QApplication has taken its own options, whatever is left must be ours.
struct AfterQtLine {
  // An empty says means the line must parse into the window with the expected file; otherwise it
  // must be refused with a message that contains says.
  const char* name;  // the case's name
  std::vector<std::string> args;
  std::string file;
  std::string says;  // part of the message; empty for a line that parses
};

void PrintTo(const AfterQtLine& c, std::ostream* os) { *os << Show(c.args); }

class AfterQt : public ::testing::TestWithParam<AfterQtLine> {};

// With QtOptions::Taken, nothing may be left for Qt, so leftForQt must be false in every case and
// an unknown option becomes a usage error instead.
TEST_P(AfterQt, LeavesNothingForQt) {
  const AfterQtLine& c = GetParam();
  SCOPED_TRACE(Show(c.args));
  const Invocation inv = Parse(c.args, QtOptions::Taken);
  EXPECT_FALSE(inv.leftForQt);
  if (c.says.empty()) {
    EXPECT_EQ(inv.mode, Mode::Window) << inv.error;
    EXPECT_EQ(inv.file, c.file);
  } else {
    EXPECT_EQ(inv.mode, Mode::UsageError);
    EXPECT_NE(inv.error.find(c.says), std::string::npos) << inv.error;
  }
}

// QtValueLeftBeforeSave shows what that costs: once Qt's options are taken, a stray value such as
// fusion is read as the file. The save after it is then one file too many, and the expected file
// stays empty.
INSTANTIATE_TEST_SUITE_P(
    Table, AfterQt,
    ::testing::Values(
        AfterQtLine{"NothingLeft", {}, "", ""}, AfterQtLine{"SaveLeft", {"Saveda01.s6"}, "Saveda01.s6", ""},
        AfterQtLine{"DirAndSaveLeft", {"-C", "/g", "/games/velo/Saveda02.s6"}, "/games/velo/Saveda02.s6", ""},
        AfterQtLine{"UnknownShortOption", {"-x"}, "", "unknown option '-x'"},
        AfterQtLine{"QtOptionWithValue", {"-reverse=1"}, "", "unknown option '-reverse=1'"},
        AfterQtLine{"QtValueLeftBeforeSave", {"fusion", "Saveda01.s6"}, "", "'Saveda01.s6' is one too many"}),
    velo::test::ByNameField{});

// Each option is searched for with a line break and two blanks before it and a blank after it.
// This checks that each one starts its own indented line, not only that it appears somewhere. The
// 23 성장유형 entry checks that the column list reaches the last sortable column, and the final check
// requires the text to end with a line break.
TEST(HelpText, ListsEveryOptionOnALineOfItsOwn) {
  const std::string help = HelpText("findvelo");
  for (const char* option : {"\n  FILE ", "\n  -platform NAME ", "\n  --list FILE ", "\n  --sort COL ",
                             "\n  --treasures FILE ", "\n  --find NAME FILE ", "\n  --quiz ", "\n  --changes OLD NEW ",
                             "\n  --csv ", "\n  --json ", "\n  -C DIR, --dir DIR ", "\n  -h, -?, --help ",
                             "\n  -v, --version "}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  EXPECT_NE(help.find("23 성장유형"), std::string::npos);
  EXPECT_EQ(help.back(), '\n');
}

TEST(HelpText, NamesTheProgramItIsGiven) {
  // rfind with start position 0 can only match at the very start, so this tests that the help text
  // begins with Usage: and the name it was given.
  EXPECT_EQ(HelpText("fv").rfind("Usage: fv ", 0), 0u);
}

TEST(VersionText, IsTheProgramNameTheVersionAndTheLicence) {
  const std::string text = VersionText();
  EXPECT_EQ(text.rfind("findvelo 1.34 (Ver1104+4)\n", 0), 0u) << text;
  EXPECT_NE(text.find("\nCopyright (c) 2026 the findvelo authors\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nLicense: MIT "), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');
}

// Runs whole command lines through ParseArgs and then RunExport, capturing both streams. Help and
// version print to out and return 0. Usage errors print to err, prefixed with the program name,
// and return 2.
TEST(RunExport, PrintsHelpVersionAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  };
  // The empty line parses as the window, which is no export; RunExport refuses it with status 2
  // and names the export options it expects.
  for (const Case& c : std::vector<Case>{
           {{"--version"}, 0, VersionText(), ""},
           {{"--help"}, 0, HelpText("findvelo"), ""},
           {{"--list"}, 2, "", "findvelo: --list needs a save file\n"},
           {{}, 2, "", "findvelo: no export was asked for; use --list, --treasures, --find or --quiz\n"},
       }) {
    SCOPED_TRACE(Show(c.args));
    std::ostringstream out, err;
    // The case's name and a blank stand between findvelo and the message, so err must match the
    // whole text exactly, closing line break included.
    EXPECT_EQ(RunExport(Parse(c.args), out, err, 0), c.status);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
  }
}

}  // namespace
}  // namespace velo::cli
