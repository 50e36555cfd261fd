#include "cli.h"
#include "text_formats.h"

#ifdef FINDVELO_HAVE_GUI
#include "app.h"
#endif

#include <filesystem>
#include <iostream>
#include <system_error>

#include <unistd.h>

#ifdef FINDVELO_WINDOW_PROGRAM
#include <cerrno>
#include <cstring>
#endif

namespace {

#ifdef FINDVELO_WINDOW_PROGRAM
// Replaces this process with the window program, handing it the command line
// unchanged (it parses it again, folder option included). The installed
// window lives at FINDVELO_WINDOW_PROGRAM relative to this program's folder;
// in the build tree it lies in the same folder. Returns only on failure.
int StartWindow(char** argv) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) {
    // No /proc: argv[0] names this program when it was started by a path.
    const std::string arg0 = argv[0] != nullptr ? argv[0] : "";
    if (arg0.find('/') == std::string::npos) {
      std::cerr << "findvelo: cannot find the window program: cannot locate this program\n";
      return 2;
    }
    self = std::filesystem::absolute(arg0, ec);
  }
  const std::filesystem::path dir = self.parent_path();
  std::filesystem::path window = dir / FINDVELO_WINDOW_PROGRAM;
  if (!std::filesystem::is_regular_file(window, ec)) window = dir / "findvelo-window";
  execv(window.c_str(), argv);
  const int error = errno;
  std::cerr << "findvelo: cannot start the window program "
            << velo::TerminalSafe(window.string()) << ": " << std::strerror(error) << '\n';
  return 2;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  using velo::cli::Mode;
  velo::cli::Invocation inv = velo::cli::ParseArgs(argc, argv);
  // A terminal gets no control characters from a save, whatever the format.
  if (isatty(STDOUT_FILENO) == 1) inv.target = velo::OutputTarget::Terminal;

  // Help and version win over everything else on the line, a bad folder too.
  if (inv.mode == Mode::Help) {
    std::cout << velo::cli::HelpText("findvelo");
    return 0;
  }
  if (inv.mode == Mode::Version) {
    std::cout << velo::cli::VersionText();
    return 0;
  }

#ifdef FINDVELO_WINDOW_PROGRAM
  // Before the folder is made current: the window program does that itself.
  if (inv.mode == Mode::Window) return StartWindow(argv);
#endif

  if (!inv.dir.empty()) {
    std::error_code ec;
    std::filesystem::current_path(inv.dir, ec);
    if (ec) {
      std::cerr << "findvelo: cannot use folder " << velo::TerminalSafe(inv.dir) << ": " << ec.message() << '\n';
      return 2;
    }
  }

  switch (inv.mode) {
    case Mode::UsageError:
      std::cerr << velo::cli::UsageErrorText(inv);
      return 2;
    case Mode::Window:
      break;
    default:
      return velo::cli::RunExport(inv, std::cout, std::cerr);
  }

#ifdef FINDVELO_HAVE_GUI
  return velo::app::RunWindow(argc, argv);
#else
  std::cerr << "findvelo: built without the window; use --list, --treasures, --find or --quiz.\n";
  return 2;
#endif
}
