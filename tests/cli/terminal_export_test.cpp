// The real program with its output on a terminal (a pseudo terminal): CSV
// shows a save's control characters as U+FFFD there, and keeps them to a pipe.
#include "save_builder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace velo::cli {
namespace {

namespace fs = std::filesystem;

// Runs the program with stdout on `outFd` (stdin and stderr to /dev/null),
// closes `outFd` here, and reads `readFd` to its end.
std::string RunProgram(const std::vector<std::string>& args, int outFd, int readFd) {
  std::vector<std::string> all = {FINDVELO_PROGRAM};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDERR_FILENO);
    dup2(outFd, STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(outFd);
  std::string text;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(readFd, buf, sizeof buf);
    if (n > 0) {
      text.append(buf, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // end of the pipe, or EIO once the terminal's last writer is gone
    }
  }
  close(readFd);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  return text;
}

std::string OnTerminal(const std::vector<std::string>& args) {
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return "no pseudo terminal";
  termios raw{};
  tcgetattr(slave, &raw);
  cfmakeraw(&raw);  // the bytes as written: no CRLF for LF
  tcsetattr(slave, TCSANOW, &raw);
  return RunProgram(args, slave, master);
}

std::string ToPipe(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  return RunProgram(args, fds[1], fds[0]);
}

TEST(TerminalExport, CsvShowsControlCharactersOnATerminalOnly) {
  const fs::path dir = fs::temp_directory_path() / ("findvelo-terminal-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "officers.bin").string();
  test::SaveBuilder save;
  save.Officer(0).RawName("a\x1B[2Jb").Status(2);
  save.Officer(1).RawName("\tcmd").Status(2);
  save.Write(path);

  const std::string terminal = OnTerminal({"--list", path, "--csv"});
  const std::string pipe = ToPipe({"--list", path, "--csv"});
  fs::remove_all(dir);

  EXPECT_EQ(terminal.find('\x1B'), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find('\t'), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("\r\na\xEF\xBF\xBD[2Jb,"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("\r\n'\xEF\xBF\xBD" "cmd,"), std::string::npos) << terminal;
  EXPECT_NE(pipe.find("\r\na\x1B[2Jb,"), std::string::npos) << pipe;
  EXPECT_NE(pipe.find("\r\n'\tcmd,"), std::string::npos) << pipe;
  // Apart from the two names, the same bytes.
  EXPECT_EQ(terminal.size(), pipe.size() + 4);
}

}  // namespace
}  // namespace velo::cli
