// Command lines the program takes and the ones it refuses.
#include "cli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velo::cli {
namespace {

Invocation Parse(std::vector<std::string> args, QtOptions qt = QtOptions::Pending) {
  std::vector<std::string> all = {"findvelo"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  return ParseArgs(static_cast<int>(all.size()), argv.data(), qt);
}

std::string Show(const std::vector<std::string>& args) {
  std::string s;
  for (const std::string& a : args) s += "[" + a + "]";
  return s;
}

struct GoodLine {
  std::vector<std::string> args;
  Mode mode;
  std::string file;
  std::vector<int> sorts = {};
  Format format = Format::Table;
  std::string name = "";
  std::string dir = "";
  bool leftForQt = false;
};

void PrintTo(const GoodLine& c, std::ostream* os) { *os << Show(c.args); }

class GoodCommandLine : public ::testing::TestWithParam<GoodLine> {};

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

INSTANTIATE_TEST_SUITE_P(
    Table, GoodCommandLine,
    ::testing::Values(
        // The window.
        GoodLine{{}, Mode::Window, ""},
        GoodLine{{"Saveda01.s6"}, Mode::Window, "Saveda01.s6"},
        // Options the parser does not know may be Qt's: the window's line is
        // settled only after QApplication has taken its own.
        GoodLine{{"-platform", "offscreen", "Saveda01.s6"}, Mode::Window, "", {}, Format::Table, "", "", true},
        GoodLine{{"Saveda02.s6", "-style", "fusion", "-reverse"}, Mode::Window, "", {}, Format::Table, "", "", true},
        GoodLine{{"--platform=offscreen"}, Mode::Window, "", {}, Format::Table, "", "", true},
        GoodLine{{"-name", "velo", "-C", "/g"}, Mode::Window, "", {}, Format::Table, "", "/g", true},
        GoodLine{{"-bogus"}, Mode::Window, "", {}, Format::Table, "", "", true},
        GoodLine{{"-C", "/games/velo", "Saveda03.s6"}, Mode::Window, "Saveda03.s6", {}, Format::Table, "", "/games/velo"},
        GoodLine{{"--", "--list"}, Mode::Window, "--list"},
        // The list, its clicks and formats, in any order.
        GoodLine{{"--list", "a.s6"}, Mode::List, "a.s6"},
        GoodLine{{"a.s6", "--list"}, Mode::List, "a.s6"},
        GoodLine{{"--list", "a.s6", "--sort", "8", "--sort", "8", "--csv"}, Mode::List, "a.s6", {8, 8}, Format::Csv},
        GoodLine{{"--sort=3", "--json", "--sort", "0", "--list=a.s6", "--sort", "23"}, Mode::List, "a.s6", {3, 0, 23},
                 Format::Json},
        GoodLine{{"--sort", "07", "--list", "a.s6"}, Mode::List, "a.s6", {7}},
        GoodLine{{"--csv", "--csv", "--list", "a.s6"}, Mode::List, "a.s6", {}, Format::Csv},
        GoodLine{{"--list", "--", "-odd.s6"}, Mode::List, "-odd.s6"},
        GoodLine{{"--list", "games/save file.bin"}, Mode::List, "games/save file.bin"},
        // The other exports.
        GoodLine{{"--treasures", "t.s6", "--json"}, Mode::Treasures, "t.s6", {}, Format::Json},
        GoodLine{{"--find", "가나", "f.s6"}, Mode::Find, "f.s6", {}, Format::Table, "가나"},
        GoodLine{{"f.s6", "--json", "--find", "가나"}, Mode::Find, "f.s6", {}, Format::Json, "가나"},
        GoodLine{{"--find=독고 새벽", "f.s6"}, Mode::Find, "f.s6", {}, Format::Table, "독고 새벽"},
        GoodLine{{"--find", "", "f.s6"}, Mode::Find, "f.s6"},
        GoodLine{{"--quiz"}, Mode::Quiz, ""},
        GoodLine{{"--quiz", "--csv", "--dir", "/g"}, Mode::Quiz, "", {}, Format::Csv, "", "/g"},
        GoodLine{{"-C/games", "--list", "x"}, Mode::List, "x", {}, Format::Table, "", "/games"},
        GoodLine{{"--dir=/g", "--treasures", "x"}, Mode::Treasures, "x", {}, Format::Table, "", "/g"},
        // --help and --version win over everything else.
        GoodLine{{"--help"}, Mode::Help, ""},
        GoodLine{{"-h"}, Mode::Help, ""},
        GoodLine{{"-?"}, Mode::Help, ""},
        GoodLine{{"-style", "fusion", "-?"}, Mode::Help, ""},
        GoodLine{{"-v"}, Mode::Version, ""},
        GoodLine{{"-v", "--list", "a", "--bogus"}, Mode::Version, ""},
        GoodLine{{"--list", "--bogus", "--help"}, Mode::Help, ""},
        GoodLine{{"--version"}, Mode::Version, ""},
        GoodLine{{"--quiz", "x", "--version"}, Mode::Version, ""}));

struct BadLine {
  std::vector<std::string> args;
  std::string says;  // part of the message
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << Show(c.args); }

class BadCommandLine : public ::testing::TestWithParam<BadLine> {};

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
        BadLine{{"--list"}, "--list needs a save file"},
        BadLine{{"--treasures", "--json"}, "--treasures needs a save file"},
        BadLine{{"--find"}, "--find needs an officer's name"},
        BadLine{{"--find", "가나"}, "--find needs a save file"},
        BadLine{{"--list", "a", "b"}, "'b' is one too many"},
        BadLine{{"--quiz", "a.s6"}, "--quiz reads no file"},
        BadLine{{"--list", "a", "--sort"}, "--sort needs a column number"},
        BadLine{{"--list", "a", "--sort", "24"}, "0 to 23, not '24'"},
        BadLine{{"--list", "a", "--sort", "-1"}, "0 to 23, not '-1'"},
        BadLine{{"--list", "a", "--sort", "x"}, "0 to 23, not 'x'"},
        BadLine{{"--list", "a", "--sort", "3.0"}, "0 to 23, not '3.0'"},
        BadLine{{"--list", "a", "--sort", ""}, "0 to 23, not ''"},
        BadLine{{"--list", "a", "--sort", "100"}, "0 to 23, not '100'"},
        BadLine{{"--list", "a", "--bogus"}, "unknown option '--bogus'"},
        BadLine{{"--list", "a", "-x"}, "unknown option '-x'"},
        BadLine{{"--list", "a", "--treasures"}, "--list and --treasures cannot be given together"},
        BadLine{{"--quiz", "--quiz"}, "--quiz is given more than once"},
        BadLine{{"--list", "a", "--csv", "--json"}, "--csv and --json cannot be given together"},
        BadLine{{"--treasures", "a", "--sort", "1"}, "--sort goes with --list"},
        BadLine{{"--sort", "3"}, "--sort goes with --list"},
        BadLine{{"--csv"}, "--csv goes with --list, --treasures, --find or --quiz"},
        BadLine{{"a.s6", "--json"}, "--json goes with"},
        // The export never starts Qt, so Qt's options are unknown there.
        BadLine{{"--list", "a", "-platform", "offscreen"}, "unknown option '-platform'"},
        BadLine{{"--quiz", "-style=fusion"}, "unknown option '-style=fusion'"},
        // Ours are checked even when Qt's options are still on the line.
        BadLine{{"-style", "fusion", "--csv"}, "--csv goes with"},
        BadLine{{"-reverse", "--sort", "3"}, "--sort goes with --list"},
        BadLine{{"a.s6", "b.s6"}, "'b.s6' is one too many"},
        BadLine{{"-C"}, "-C needs a folder"},
        BadLine{{"--dir="}, "--dir needs a folder"},
        BadLine{{"-C", "a", "--dir", "b", "--quiz"}, "more than once"},
        BadLine{{"--quiz=1"}, "--quiz takes no value"},
        BadLine{{"--quiz", "--csv=yes"}, "--csv takes no value"}));

// After QApplication has taken its own options, whatever is left must be ours.
struct AfterQtLine {
  std::vector<std::string> args;
  std::string file;
  std::string says;  // part of the message; empty for a line that parses
};

void PrintTo(const AfterQtLine& c, std::ostream* os) { *os << Show(c.args); }

class AfterQt : public ::testing::TestWithParam<AfterQtLine> {};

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

INSTANTIATE_TEST_SUITE_P(
    Table, AfterQt,
    ::testing::Values(AfterQtLine{{}, "", ""},
                      AfterQtLine{{"Saveda01.s6"}, "Saveda01.s6", ""},
                      AfterQtLine{{"-C", "/g", "/games/velo/Saveda02.s6"}, "/games/velo/Saveda02.s6", ""},
                      AfterQtLine{{"-x"}, "", "unknown option '-x'"},
                      AfterQtLine{{"-reverse=1"}, "", "unknown option '-reverse=1'"},
                      AfterQtLine{{"fusion", "Saveda01.s6"}, "", "'Saveda01.s6' is one too many"}));

TEST(HelpText, ListsEveryOptionOnALineOfItsOwn) {
  const std::string help = HelpText("findvelo");
  for (const char* option : {"\n  FILE ", "\n  -platform NAME ", "\n  --list FILE ", "\n  --sort COL ",
                             "\n  --treasures FILE ", "\n  --find NAME FILE ", "\n  --quiz ", "\n  --csv ",
                             "\n  --json ", "\n  -C DIR, --dir DIR ", "\n  -h, -?, --help ",
                             "\n  -v, --version "}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  EXPECT_NE(help.find("23 성장유형"), std::string::npos);
  EXPECT_EQ(help.back(), '\n');
}

TEST(HelpText, NamesTheProgramItIsGiven) {
  EXPECT_EQ(HelpText("fv").rfind("Usage: fv ", 0), 0u);
}

TEST(VersionText, IsTheProgramNameTheVersionAndTheLicence) {
  const std::string text = VersionText();
  EXPECT_EQ(text.rfind("findvelo 1.34 (Ver1104+4)\n", 0), 0u) << text;
  EXPECT_NE(text.find("\nCopyright (c) 2026 the findvelo authors\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nLicense: MIT "), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');
}

TEST(RunExport, PrintsHelpVersionAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  };
  for (const Case& c : std::vector<Case>{
           {{"--version"}, 0, VersionText(), ""},
           {{"--help"}, 0, HelpText("findvelo"), ""},
           {{"--list"}, 2, "", "findvelo: --list needs a save file\n"},
           {{}, 2, "", "findvelo: no export was asked for; use --list, --treasures, --find or --quiz\n"},
       }) {
    SCOPED_TRACE(Show(c.args));
    std::ostringstream out, err;
    EXPECT_EQ(RunExport(Parse(c.args), out, err, 0), c.status);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
  }
}

}  // namespace
}  // namespace velo::cli
