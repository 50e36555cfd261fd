// The window program as a user or the desktop runs it: ended by a signal, told
// to open a name that is not UTF-8, started with no display, or started in a
// folder whose width file or profile is a link or a FIFO. Each run happens in
// a child process with a time limit, offscreen.
#include "column_widths.h"
#include "profile_file.h"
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

// Two signals back to back: the second ends the program at once, wherever
// it is in the exit sequence, and no temporary file of the width file's
// replacement stays behind.
TEST_F(InScratchDir, TwoSignalsInARowLeaveNoTemporaryFile) {
  test::SaveBuilder().Write("Saveda01.s6");
  for (int round = 0; round < 3; ++round) {
    WindowProcess window({"Saveda01.s6"}, {});
    ASSERT_TRUE(window.WaitUntilItCatches(SIGTERM, 30)) << window.Err();
    window.Send(SIGTERM);
    window.Send(SIGTERM);
    EXPECT_EQ(window.Wait(30), 128 + SIGTERM) << window.Err();
    for (const auto& entry : fs::directory_iterator(".")) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "Saveda01.s6" || name == "config" || name == "stderr.txt" || name == WIDTH_FILE_NAME)
          << "left behind: " << name;
    }
    if (fs::exists(WIDTH_FILE_NAME)) EXPECT_EQ(Slurp(WIDTH_FILE_NAME).size(), 24u);
  }
}

// ------------------------------------------------------------- a signal during the start's message

struct StartMessageCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const StartMessageCase& c, std::ostream* os) { *os << c.name; }

class SignalDuringStartMessage : public InScratchDir, public ::testing::WithParamInterface<StartMessageCase> {};

// The first terminate signal while the start's message is up closes it and
// ends the program with the signal's status.
TEST_P(SignalDuringStartMessage, EndsTheProgram) {
  fs::create_directory("a folder");
  WindowProcess window(GetParam().args, {});
  ASSERT_TRUE(window.WaitUntilItCatches(SIGTERM, 30)) << window.Err();
  window.Send(SIGTERM);
  EXPECT_EQ(window.Wait(30), 128 + SIGTERM) << window.Err();
}

INSTANTIATE_TEST_SUITE_P(Cases, SignalDuringStartMessage,
                         ::testing::Values(StartMessageCase{"NamedFolder", {"a folder"}},
                                           StartMessageCase{"NamedFileMissing", {"Saveda01.s6"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- hostile profiles

constexpr char kProfileDir[] = "config/findvelo";
constexpr char kProfile[] = "config/findvelo/findvelo.ini";
constexpr char kLock[] = "config/findvelo/findvelo.ini.lock";

enum class ProfileSetup { LockFifo, LockFolder, LockLinkToFifo, LockHeld, Huge, Sparse, LinkToProfile, Garbage };

struct ProfileCase {
  const char* name;
  ProfileSetup setup;
  bool written;  // the run's slot and folder are in the profile afterwards
  bool ignored;  // the error output says the profile is ignored
};

void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

class HostileProfile : public InScratchDir, public ::testing::WithParamInterface<ProfileCase> {};

// Whatever is at or beside the profile, the window starts, loads, remembers
// (where the profile can be ours) and ends: no wait on a lock, no read of a
// profile too large to be ours, no write through a link.
TEST_P(HostileProfile, NeitherHangsNorWritesThroughIt) {
  fs::create_directories(kProfileDir);
  std::string elsewhere;
  switch (GetParam().setup) {
    case ProfileSetup::LockFifo: ASSERT_EQ(mkfifo(kLock, 0644), 0); break;
    case ProfileSetup::LockFolder: fs::create_directory(kLock); break;
    case ProfileSetup::LockLinkToFifo:
      ASSERT_EQ(mkfifo("fifo", 0644), 0);
      fs::create_symlink("../../fifo", kLock);
      break;
    case ProfileSetup::LockHeld: {
      // A lock file in the form Qt's lock takes, held by a live process (this one).
      char host[256] = {};
      gethostname(host, sizeof host - 1);
      const std::string self = fs::read_symlink("/proc/self/exe").filename().string();
      std::ofstream(kLock) << getpid() << "\n" << self << "\n" << host << "\n";
      break;
    }
    case ProfileSetup::Huge: {
      std::ofstream out(kProfile, std::ios::binary);
      out << "[Window]\nLastSlot=3\n";
      for (int k = 0; k < 200000; ++k) out << "Key" << k << "=" << std::string(200, 'v') << "\n";
      break;
    }
    case ProfileSetup::Sparse:
      std::ofstream(kProfile) << "[Window]\nLastSlot=3\n";
      fs::resize_file(kProfile, 3ull << 30);
      break;
    case ProfileSetup::LinkToProfile:
      std::ofstream("elsewhere.ini") << "[Window]\nLastSlot=3\n";
      elsewhere = Slurp("elsewhere.ini");
      fs::create_symlink("../../elsewhere.ini", kProfile);
      break;
    case ProfileSetup::Garbage:
      std::ofstream(kProfile, std::ios::binary) << "\xff\xfe[[\n=\n\x01\x02 no key\n[Window]\nLastSlot=3\n\x80";
      break;
  }
  const std::uintmax_t sizeBefore = fs::exists(kProfile) ? fs::file_size(kProfile) : 0;
  test::SaveBuilder().Write("Saveda01.s6");
  WindowProcess window({"Saveda01.s6"}, kQuitWhenIdle);
  ASSERT_EQ(window.Wait(60), 0) << "the program did not end by itself\n" << window.Err();

  const std::string err = window.Err();
  const std::size_t said = err.find("is ignored");
  EXPECT_EQ(said != std::string::npos, GetParam().ignored) << err;
  if (said != std::string::npos) EXPECT_EQ(err.find("is ignored", said + 1), std::string::npos) << "said more than once";

  ProfileFile profile;
  const ProfileStatus status = ProfileFile::Read(kProfile, profile);
  if (GetParam().written) {
    ASSERT_EQ(status, ProfileStatus::Ok);
    EXPECT_EQ(fs::symlink_status(kProfile).type(), fs::file_type::regular);
    EXPECT_EQ(profile.Number("Window/LastSlot"), 1);
    EXPECT_EQ(profile.Text("Window/GameFolder"), fs::current_path().string());
  } else {
    EXPECT_EQ(status, ProfileStatus::TooLarge);
    EXPECT_EQ(fs::file_size(kProfile), sizeBefore);  // left as it was
  }
  if (!elsewhere.empty()) EXPECT_EQ(Slurp("elsewhere.ini"), elsewhere);
  // What was at the lock's name is still there, untouched.
  switch (GetParam().setup) {
    case ProfileSetup::LockFifo: EXPECT_EQ(fs::symlink_status(kLock).type(), fs::file_type::fifo); break;
    case ProfileSetup::LockFolder: EXPECT_EQ(fs::symlink_status(kLock).type(), fs::file_type::directory); break;
    case ProfileSetup::LockLinkToFifo: EXPECT_EQ(fs::symlink_status(kLock).type(), fs::file_type::symlink); break;
    case ProfileSetup::LockHeld: EXPECT_EQ(fs::symlink_status(kLock).type(), fs::file_type::regular); break;
    default: EXPECT_FALSE(fs::exists(fs::symlink_status(kLock))); break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileProfile,
    ::testing::Values(ProfileCase{"LockIsAFifo", ProfileSetup::LockFifo, true, false},
                      ProfileCase{"LockIsAFolder", ProfileSetup::LockFolder, true, false},
                      ProfileCase{"LockIsALinkToAFifo", ProfileSetup::LockLinkToFifo, true, false},
                      ProfileCase{"LockHeldByAnotherProcess", ProfileSetup::LockHeld, true, false},
                      ProfileCase{"HugeProfile", ProfileSetup::Huge, false, true},
                      ProfileCase{"SparseProfile", ProfileSetup::Sparse, false, true},
                      ProfileCase{"ProfileIsALink", ProfileSetup::LinkToProfile, true, false},
                      ProfileCase{"GarbageLines", ProfileSetup::Garbage, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A game folder whose name is not UTF-8 is remembered as the file system's
// bytes, and the next start with no name goes back to it and reopens the
// last slot there (the width file is written in that folder again).
TEST_F(InScratchDir, RemembersAFolderNameThatIsNotUtf8) {
  const std::string folder = "bad\xFF\xFE";
  fs::create_directories(folder);
  test::SaveBuilder().Write(folder + "/Saveda01.s6");
  {
    WindowProcess window({folder + "/Saveda01.s6"}, kQuitWhenIdle);
    ASSERT_EQ(window.Wait(30), 0) << window.Err();
  }
  ProfileFile profile;
  ASSERT_EQ(ProfileFile::Read(kProfile, profile), ProfileStatus::Ok);
  EXPECT_EQ(profile.Text("Window/GameFolder"), (fs::current_path() / folder).string());
  EXPECT_EQ(profile.Number("Window/LastSlot"), 1);

  profile.SetFlag("Window/ReopenLastSlot", true);
  ASSERT_TRUE(profile.Write(kProfile));
  fs::remove(folder + "/" + WIDTH_FILE_NAME);
  WindowProcess again({}, kQuitWhenIdle);
  ASSERT_EQ(again.Wait(30), 0) << again.Err();
  EXPECT_TRUE(fs::is_regular_file(folder + "/" + WIDTH_FILE_NAME));
  EXPECT_FALSE(fs::exists(WIDTH_FILE_NAME));
}

}  // namespace
}  // namespace velo::robust
