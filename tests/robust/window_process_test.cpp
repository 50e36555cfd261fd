// The window program as a user or the desktop runs it: ended by a signal, told
// to open a name that is not UTF-8, started with no display, or started in a
// folder whose width file or profile is a link or a FIFO. Each run happens in
// a child process with a time limit, offscreen.
#include "column_widths.h"
#include "robust_util.h"
#include "save_builder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#ifndef FINDVELO_PROGRAM
#error "FINDVELO_PROGRAM must name the findvelo executable"
#endif

namespace velo::robust {
namespace {

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Environment changes for one run: a value, or nullopt to unset the variable.
using Env = std::map<std::string, std::optional<std::string>>;

// The window program started in the current folder, offscreen unless the
// environment says otherwise, with its profile in ./config.
class WindowProcess {
public:
  WindowProcess(const std::vector<std::string>& args, const Env& env) {
    fs::create_directories("config");
    std::vector<std::string> all = {FINDVELO_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::fflush(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
      const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int out = open("/dev/null", O_WRONLY);
      if (err < 0 || out < 0) _exit(126);
      dup2(out, 1);
      dup2(err, 2);
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      setenv("XDG_CONFIG_HOME", (fs::current_path() / "config").c_str(), 1);
      for (const auto& [name, value] : env) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
      }
      std::vector<char*> argv;
      for (std::string& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~WindowProcess() {
    if (m_pid > 0 && !m_status) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
  }

  // Waits until the program handles `signal` itself (its handler is in place).
  bool WaitUntilItCatches(int signal, int seconds) {
    const std::string status = "/proc/" + std::to_string(m_pid) + "/status";
    for (int waited = 0; waited < seconds * 20; ++waited) {
      std::ifstream in(status);
      std::string line;
      while (std::getline(in, line)) {
        if (line.rfind("SigCgt:", 0) == 0) {
          const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
          if (caught & (1ULL << (signal - 1))) return true;
        }
      }
      usleep(50 * 1000);
    }
    return false;
  }

  void Send(int signal) { kill(m_pid, signal); }

  // The exit status (128 + N for a death by signal N), or -1 when the program
  // did not end in time.
  int Wait(int seconds) {
    for (int waited = 0; waited < seconds * 20 && !m_status; ++waited) {
      int status = 0;
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      usleep(50 * 1000);
    }
    return m_status.value_or(-1);
  }

  std::string Err() const { return Slurp("stderr.txt"); }

private:
  pid_t m_pid = -1;
  std::optional<int> m_status;
};

const Env kQuitWhenIdle = {{"FINDVELO_QUIT_WHEN_IDLE", "1"}};

// ------------------------------------------------------------- signals

struct SignalCase {
  const char* name;
  int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class EndedBySignal : public InScratchDir, public ::testing::WithParamInterface<SignalCase> {};

// A kill, Ctrl+C or a closed terminal runs the exit sequence: the width file
// is written, no farewell waits, and the status tells which signal it was.
TEST_P(EndedBySignal, WritesTheWidthFileAndEnds) {
  const int signal = GetParam().signal;
  test::SaveBuilder().Write("Saveda01.s6");
  WindowProcess window({"Saveda01.s6"}, {});
  ASSERT_TRUE(window.WaitUntilItCatches(signal, 30)) << "the program never handles the signal\n" << window.Err();
  window.Send(signal);
  EXPECT_EQ(window.Wait(30), 128 + signal) << window.Err();
  EXPECT_EQ(fs::symlink_status(WIDTH_FILE_NAME).type(), fs::file_type::regular);
  EXPECT_EQ(Slurp(WIDTH_FILE_NAME).size(), 24u);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM}, SignalCase{"Interrupt", SIGINT},
                                           SignalCase{"HangUp", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- names and displays

// The file system's bytes go from the command line to the open unchanged.
// The command line's bytes reach the open as they are: a save in a folder
// whose name is not UTF-8 loads, and the folder becomes the game folder (the
// width file is written there).
TEST_F(InScratchDir, OpensANameThatIsNotUtf8) {
  fs::create_directories("bad\xFF");
  test::SaveBuilder().Write("bad\xFF/Saveda01.s6");
  WindowProcess window({"bad\xFF/Saveda01.s6"}, kQuitWhenIdle);
  EXPECT_EQ(window.Wait(30), 0) << window.Err();
  EXPECT_TRUE(fs::is_regular_file(std::string("bad\xFF/") + WIDTH_FILE_NAME));
}

struct DisplayCase {
  const char* name;
  Env env;
  std::vector<std::string> args;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class NoDisplay : public InScratchDir, public ::testing::WithParamInterface<DisplayCase> {};

// Without a display the window says so and points to the export; it never
// aborts.
TEST_P(NoDisplay, SaysSoAndNamesTheExport) {
  Env env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};
  for (const auto& [name, value] : GetParam().env) env[name] = value;
  WindowProcess window(GetParam().args, env);
  EXPECT_EQ(window.Wait(30), 2);
  const std::string err = window.Err();
  EXPECT_NE(err.find("no display was found"), std::string::npos) << err;
  EXPECT_NE(err.find("--list, --treasures, --find and --quiz work without one"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoDisplay,
    ::testing::Values(DisplayCase{"NothingSet", {}, {}},
                      DisplayCase{"WithADocument", {}, {"Saveda01.s6"}},
                      DisplayCase{"X11Asked", {{"QT_QPA_PLATFORM", "xcb"}}, {}},
                      DisplayCase{"X11AskedOnTheCommandLine", {}, {"-platform", "xcb"}},
                      DisplayCase{"WaylandAsked", {{"QT_QPA_PLATFORM", "wayland"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- width file and profile

// The width file is a link to a save: the window starts and ends as usual,
// the save keeps its bytes, and the link gives way to a regular file.
TEST_F(InScratchDir, WidthFileLinkedToASaveLeavesTheSave) {
  test::SaveBuilder save;
  save.Officer(0).Name("가", "나").Status(2);
  save.Write("Saveda01.s6");
  const std::string before = Slurp("Saveda01.s6");
  fs::create_symlink("Saveda01.s6", WIDTH_FILE_NAME);
  WindowProcess window({}, kQuitWhenIdle);
  EXPECT_EQ(window.Wait(30), 0) << window.Err();
  EXPECT_EQ(Slurp("Saveda01.s6"), before);
  EXPECT_EQ(fs::symlink_status(WIDTH_FILE_NAME).type(), fs::file_type::regular);
}

// A profile or width file that is a FIFO neither stops the start nor the end.
TEST_F(InScratchDir, FifoProfileAndWidthFileDoNotBlock) {
  fs::create_directories("config/findvelo");
  ASSERT_EQ(mkfifo("config/findvelo/findvelo.ini", 0644), 0);
  ASSERT_EQ(mkfifo(WIDTH_FILE_NAME, 0644), 0);
  test::SaveBuilder().Write("Saveda01.s6");
  WindowProcess window({"Saveda01.s6"}, kQuitWhenIdle);
  EXPECT_EQ(window.Wait(30), 0) << window.Err();
  EXPECT_EQ(fs::status("config/findvelo/findvelo.ini").type(), fs::file_type::fifo);
  EXPECT_EQ(fs::status(WIDTH_FILE_NAME).type(), fs::file_type::fifo);
}

}  // namespace
}  // namespace velo::robust
