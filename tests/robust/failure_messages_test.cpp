// Failures a user can cause with the export program: each ends in a non-zero
// status and a message on stderr (the system's own where it has one), never
// in silence or a success status, and never hangs.
#include "robust_util.h"
#include "save_builder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef FINDVELO_PROGRAM
#error "FINDVELO_PROGRAM must name the findvelo executable"
#endif

namespace velo::robust {
namespace {

// Runs the findvelo program as a child process against a save file set up in a scratch folder, and
// checks its exit status, stdout and stderr for each user-caused failure. RunProgram forks, sends
// the child's stdout to a chosen path and its stderr to stderr.txt, polls for the child's end for
// up to 30 seconds, and reads both files back. Each FailureCase picks what stands at Saveda01.s6,
// the arguments, and whether stdout goes to /dev/full. The check then requires the expected status
// and message, an exact stdout, and a stderr that is valid UTF-8 with no ESC or BEL bytes. A final
// test shows that an empty save is listed with exit 0.
struct ProgramRun {
  int status = -1;  // exit status; -1 when it did not end by itself in time
  std::string out;
  std::string err;
};

// Runs the program in the current folder without any display, stdout going
// to `stdoutPath`. Kills it after 30 seconds.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& stdoutPath) {
  // execv takes non-const char pointers, so argv points into the buffers of `program` and
  // `copies`; these must stay alive and unchanged until execv runs.
  std::vector<char*> argv;
  std::string program = FINDVELO_PROGRAM;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Flushing every stdio stream before fork keeps output buffered in the test from being written
  // twice, once by the parent and once by the child.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // Both paths are relative to the current folder, so each test's stdout.txt and stderr.txt land
    // in its own scratch folder.
    const int out = open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Exit code 126 marks a failed redirection and 127 a failed exec, so either shows up as a
    // status mismatch rather than as a false pass.
    if (out < 0 || err < 0) _exit(126);
    dup2(out, 1);
    dup2(err, 2);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    execv(argv[0], argv.data());
    _exit(127);
  }
  ProgramRun run;
  // The loop runs 30 × 20 = 600 rounds of 50 ms each, giving 30 seconds; with WNOHANG, waitpid
  // returns 0 while the child still runs.
  for (int waited = 0; waited < 30 * 20; ++waited) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
      else run.status = 128 + WTERMSIG(status);
      break;
    }
    usleep(50 * 1000);
  }
  // On timeout, the child is killed and then reaped so no zombie is left; status stays -1 for the
  // caller to assert on.
  if (run.status == -1) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  auto slurp = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // Reading /dev/full yields zero bytes without end, so slurping it would never finish.
  if (stdoutPath != "/dev/full") run.out = slurp(stdoutPath);
  run.err = slurp("stderr.txt");
  return run;
}

enum class Setup { None, GoodSave, Directory, Fifo, DanglingSymlink, EmptyFile };

struct FailureCase {
  const char* name;
  Setup setup;  // what Saveda01.s6 is
  std::vector<std::string> args;
  bool fullDisk;        // stdout goes to /dev/full
  // This is the expected exit status: 2 for an unreadable input or unwritable output, and 1 when
  // the searched name is not found.
  int status;
  const char* message;  // part of stderr (UTF-8)
  const char* out;      // all of stdout when not fullDisk
};

class ExportFailure : public InScratchDir, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ExportFailure, EndsInItsStatusAndMessage) {
  const FailureCase& c = GetParam();
  switch (c.setup) {
    case Setup::None: break;
    case Setup::GoodSave: {
      test::SaveBuilder save;
      // The save holds one officer whose name parts join to 가나다; --find 가나다 finds it, while the
      // spaced 가 나다 finds nobody.
      save.Officer(0).Name("가", "나다").Status(2);
      save.Write("Saveda01.s6");
      break;
    }
    case Setup::Directory: Make(NotAFile::Directory, "Saveda01.s6"); break;
    case Setup::Fifo: Make(NotAFile::Fifo, "Saveda01.s6"); break;
    case Setup::DanglingSymlink: Make(NotAFile::DanglingSymlink, "Saveda01.s6"); break;
    // The temporary ofstream creates or truncates the file to zero bytes and is closed at once.
    case Setup::EmptyFile: std::ofstream("Saveda01.s6").close(); break;
  }
  // Writes to /dev/full fail with ENOSPC, so each fullDisk case checks that a failed write is
  // reported and not ignored.
  const ProgramRun run = RunProgram(c.args, c.fullDisk ? "/dev/full" : "stdout.txt");
  // ASSERT stops the test here, because a killed, hung run leaves output that is not worth
  // comparing.
  ASSERT_NE(run.status, -1) << "the program did not end";
  EXPECT_EQ(run.status, c.status) << run.err;
  if (c.message[0] != '\0') {
    // The message only has to appear somewhere in stderr, so a program prefix or a system reason
    // around it still matches.
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  } else {
    EXPECT_EQ(run.err, "");
  }
  if (!c.fullDisk) {
    // stdout is compared in full even on failure; for example, FindNobody must still print the
    // empty JSON card list while exiting 1.
    EXPECT_EQ(run.out, c.out);
  }
  EXPECT_TRUE(Readable(run.err));
  EXPECT_TRUE(fuzz::ValidUtf8(run.err)) << run.err;
  // A raw ESC (0x1b) or BEL (0x07) in stderr could drive the terminal, so neither byte may appear.
  for (const char control : {'\x1b', '\x07'}) EXPECT_EQ(run.err.find(control), std::string::npos) << run.err;
}

// In these cases, --list and --find report the file as unreadable while --treasures reports its
// data as unreadable, each for the same folder or FIFO.
const char kCannotReadFile[] = "Saveda01.s6: 화일을 읽을수가 없습니다.\n";
const char kCannotReadData[] = "Saveda01.s6: 자료를 읽을수가 없습니다.\n";
// Only this phrase is matched, so whatever detail follows it on the line is free.
const char kCannotWrite[] = "the output cannot be written";

// Each case becomes its own test, named by its `name` field through the last lambda.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportFailure,
    ::testing::Values(
        FailureCase{"ListOfAFolder", Setup::Directory, {"--list", "Saveda01.s6"}, false, 2, kCannotReadFile, ""},
        FailureCase{"ListOfAFifo", Setup::Fifo, {"--list", "Saveda01.s6"}, false, 2, kCannotReadFile, ""},
        FailureCase{"ListOfADanglingLink", Setup::DanglingSymlink, {"--list", "Saveda01.s6", "--csv"}, false, 2,
                    kCannotReadFile, ""},
        FailureCase{"TreasuresOfAFolder", Setup::Directory, {"--treasures", "Saveda01.s6"}, false, 2,
                    kCannotReadData, ""},
        FailureCase{"TreasuresOfAFifo", Setup::Fifo, {"--treasures", "Saveda01.s6", "--json"}, false, 2,
                    kCannotReadData, ""},
        FailureCase{"FindInAFolder", Setup::Directory, {"--find", "가나다", "Saveda01.s6"}, false, 2,
                    kCannotReadFile, ""},
        FailureCase{"FindInAMissingFile", Setup::None, {"--find", "가나다", "Saveda01.s6", "--json"}, false, 2,
                    kCannotReadFile, ""},
        FailureCase{"FindNobody", Setup::GoodSave, {"--find", "가 나다", "Saveda01.s6", "--json"}, false, 1,
                    "가 나다은(는) 존재하지 않습니다.", "{\"cards\": []}\n"},
        FailureCase{"FindInAnEmptyFile", Setup::EmptyFile, {"--find", "가나다", "Saveda01.s6"}, false, 1,
                    "가나다은(는) 존재하지 않습니다.", ""},
        FailureCase{"ListToAFullDisk", Setup::GoodSave, {"--list", "Saveda01.s6"}, true, 2, kCannotWrite, ""},
        FailureCase{"CsvListToAFullDisk", Setup::GoodSave, {"--list", "Saveda01.s6", "--csv"}, true, 2, kCannotWrite,
                    ""},
        FailureCase{"TreasuresToAFullDisk", Setup::GoodSave, {"--treasures", "Saveda01.s6", "--json"}, true, 2,
                    kCannotWrite, ""},
        FailureCase{"CardToAFullDisk", Setup::GoodSave, {"--find", "가나다", "Saveda01.s6"}, true, 2, kCannotWrite,
                    ""},
        FailureCase{"QuizToAFullDisk", Setup::None, {"--quiz"}, true, 2, kCannotWrite, ""},
        // Names and paths echoed in a message show control characters and
        // stray bytes as U+FFFD: they cannot drive the terminal.
        FailureCase{"PathWithAnEscapeSequence", Setup::None, {"--list", "\x1b[2J.s6"}, false, 2,
                    "findvelo: \xEF\xBF\xBD[2J.s6: 화일을 읽을수가 없습니다.", ""},
        FailureCase{"PathNotUtf8", Setup::None, {"--treasures", "bad\xFF.s6"}, false, 2,
                    "findvelo: bad\xEF\xBF\xBD.s6: 자료를 읽을수가 없습니다.", ""},
        FailureCase{"NameWithATitleSequence", Setup::GoodSave, {"--find", "\x1b]0;x\x07", "Saveda01.s6"}, false, 1,
                    "findvelo: \xEF\xBF\xBD]0;x\xEF\xBF\xBD은(는) 존재하지 않습니다.", ""},
        FailureCase{"UnknownOptionWithAnEscape", Setup::None, {"--x\x1b[31m"}, false, 2,
                    "unknown option '--x\xEF\xBF\xBD[31m'", ""},
        FailureCase{"FolderWithAnEscape", Setup::None, {"-C", "no\x1b[31m", "--quiz"}, false, 2,
                    "cannot use folder no\xEF\xBF\xBD[31m:", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty or cut save is no failure: it lists what it holds (nobody).
TEST_F(InScratchDir, EmptySaveListsNobody) {
  // Unlike --find on an empty save, which exits 1 for a missing name, --list exits 0 with an empty
  // rows array.
  std::ofstream("Saveda01.s6").close();
  const ProgramRun run = RunProgram({"--list", "Saveda01.s6", "--json"}, "stdout.txt");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("\"rows\": []"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace velo::robust
