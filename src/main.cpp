#include "cli.h"
#include "output.h"

#ifdef FINDVELO_HAVE_GUI
#include "app.h"
#endif

#include <filesystem>
#include <iostream>
#include <system_error>

int main(int argc, char** argv) {
  using velo::cli::Mode;
  const velo::cli::Invocation inv = velo::cli::ParseArgs(argc, argv);

  // Help and version win over everything else on the line, a bad folder too.
  if (inv.mode == Mode::Help) {
    std::cout << velo::cli::HelpText("findvelo");
    return 0;
  }
  if (inv.mode == Mode::Version) {
    std::cout << velo::cli::VersionText();
    return 0;
  }

  if (!inv.dir.empty()) {
    std::error_code ec;
    std::filesystem::current_path(inv.dir, ec);
    if (ec) {
      std::cerr << "findvelo: cannot use folder " << velo::cli::TerminalSafe(inv.dir) << ": " << ec.message() << '\n';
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
