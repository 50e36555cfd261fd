// The project's helper programs that write into a folder: an option is never
// taken for a folder name. --help and -h print the usage and exit 0, an
// unknown option is a usage error (exit 2); neither writes anything.
#include "robust_util.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velo::robust {
namespace {

// Runs each of three helper programs with nine kinds of argument list, and checks how each parses
// options against a folder name. RunHelper forks and execs a helper inside a fresh "work" folder,
// and writes its stdout and stderr to files one level up. It then waits without a time limit and
// reads the files back. The test checks the status, where the usage text appears, and that "work"
// afterwards holds nothing, or exactly one non-empty "out" folder when the case is meant to write.
struct HelperRun {
  int status = -1;
  std::string out;
  std::string err;
};

// A missing or unreadable file gives an empty string.
std::string Slurp(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs `program` in the current folder; the helpers end at once, and waitpid
// returns when they do.
HelperRun RunHelper(const std::string& program, const std::vector<std::string>& args) {
  // The program path doubles as argv[0], and execv uses it as the file to run.
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // The capture files go in the parent folder so they never show up in the "work" listing the
    // test checks.
    const int out = open("../out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open("../err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(126);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  HelperRun run;
  int status = 0;
  // This wait has no time limit; if waitpid fails, status stays -1 and the status check fails.
  if (waitpid(pid, &status, 0) == pid) run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = Slurp("../out.txt");
  run.err = Slurp("../err.txt");
  return run;
}

struct HelperCase {
  const char* name;
  const char* program;
};

// With these PrintTo overloads, gtest shows only the case name when it prints a parameter.
void PrintTo(const HelperCase& c, std::ostream* os) { *os << c.name; }

struct ArgsCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  // When true, stdout must start with "usage: " and stderr must be empty.
  bool usageOnStdout;
  bool writes;  // into the folder "out"
};

void PrintTo(const ArgsCase& c, std::ostream* os) { *os << c.name; }

class HelperProgram : public InScratchDir,
                      public ::testing::WithParamInterface<std::tuple<HelperCase, ArgsCase>> {};

TEST_P(HelperProgram, TakesNoOptionForAFolder) {
  const auto& [helper, c] = GetParam();
  // Running inside the fresh "work" folder means any entry found later was made by the helper.
  fs::create_directory("work");
  fs::current_path("work");
  const HelperRun run = RunHelper(helper.program, c.args);
  EXPECT_EQ(run.status, c.status) << run.err;
  if (c.usageOnStdout) {
    // rfind with a start position of 0 only matches at index 0, so this is a prefix check.
    EXPECT_EQ(run.out.rfind("usage: ", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
  } else if (c.status != 0) {
    // Every error case must name the usage somewhere in stderr, not just exit 2.
    EXPECT_NE(run.err.find("usage: "), std::string::npos) << run.err;
  }
  std::vector<std::string> written;
  // Only the folder's direct entries are listed, so files inside "out" are not counted.
  for (const auto& entry : fs::directory_iterator(".")) written.push_back(entry.path().filename().string());
  if (c.writes) {
    EXPECT_EQ(written, std::vector<std::string>{"out"});
    EXPECT_FALSE(fs::is_empty("out"));
  } else {
    EXPECT_EQ(written, std::vector<std::string>()) << "an option became a folder";
  }
}

// Combine runs every helper with every argument case, giving 3 × 9 = 27 tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelperProgram,
    ::testing::Combine(::testing::Values(HelperCase{"DemoSaves", FINDVELO_DEMO_SAVES},
                                         HelperCase{"WebSaves", FINDVELO_WEB_SAVES},
                                         HelperCase{"FuzzSeeds", FINDVELO_FUZZ_SEEDS}),
                       ::testing::Values(ArgsCase{"Help", {"--help"}, 0, true, false},
                                         ArgsCase{"ShortHelp", {"-h"}, 0, true, false},
                                         ArgsCase{"HelpAfterFolder", {"out", "--help"}, 0, true, false},
                                         ArgsCase{"UnknownOption", {"--force"}, 2, false, false},
                                         ArgsCase{"UnknownShortOption", {"-x", "out"}, 2, false, false},
                                         ArgsCase{"NoFolder", {}, 2, false, false},
                                         ArgsCase{"TwoFolders", {"out", "other"}, 2, false, false},
                                         ArgsCase{"Folder", {"out"}, 0, false, true},
                                         ArgsCase{"FolderAfterDoubleDash", {"--", "out"}, 0, false, true})),
    [](const auto& info) {
      // The test names join the two case names, for example DemoSaves_FolderAfterDoubleDash.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace velo::robust
