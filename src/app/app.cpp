#include "app.h"

#include "cli.h"
#include "termination_signals.h"
#include "application.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace velo::app {

namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Whether Qt will find a display for the platform it is told to use (-platform
// NAME, else QT_QPA_PLATFORM, else the desktop's X11 or Wayland). Without one
// Qt aborts, so the question is asked before QApplication exists.
bool DisplayAvailable(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
  std::string_view platform;
  bool displayOption = false;
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    for (const std::string_view option : {"-platform", "--platform"}) {
      if (arg == option && i + 1 < argc && argv[i + 1] != nullptr) platform = argv[i + 1];
      if (arg.size() > option.size() && arg.substr(0, option.size()) == option && arg[option.size()] == '=')
        platform = arg.substr(option.size() + 1);
    }
    if (arg == "-display" || arg == "--display") displayOption = true;
  }
  if (platform.empty()) platform = Env("QT_QPA_PLATFORM");
  const bool x11 = !Env("DISPLAY").empty() || displayOption;
  const bool wayland = !Env("WAYLAND_DISPLAY").empty();
  if (platform.empty()) return x11 || wayland;
  // A list such as "wayland;xcb" is tried in order: one usable entry is enough.
  while (!platform.empty()) {
    const std::size_t end = platform.find(';');
    std::string_view name = platform.substr(0, end);
    if (const std::size_t colon = name.find(':'); colon != std::string_view::npos) name = name.substr(0, colon);
    if (name == "xcb") {
      if (x11) return true;
    } else if (name.substr(0, 7) == "wayland") {
      if (wayland) return true;
    } else if (!name.empty()) {
      return true;  // offscreen, vnc, eglfs, ...: nothing to look for
    }
    platform = end == std::string_view::npos ? std::string_view() : platform.substr(end + 1);
  }
  return false;
#else
  Q_UNUSED(argc);
  Q_UNUSED(argv);
  return true;
#endif
}

}  // namespace

int RunWindow(int argc, char** argv) {
  if (!DisplayAvailable(argc, argv)) {
    std::cerr << "findvelo: no display was found, so the window cannot open; "
                 "--list, --treasures, --find and --quiz work without one.\n";
    return 2;
  }
  QApplication application(argc, argv);  // takes Qt's options out of argv
  const cli::Invocation inv = cli::ParseArgs(argc, argv, cli::QtOptions::Taken);
  if (inv.mode == cli::Mode::UsageError) {
    std::cerr << cli::UsageErrorText(inv);
    return 2;
  }
  TerminationSignals terminations;
  Application viewer;
  // Connected before the start: a signal while a message of the start is up
  // closes the message and ends the program too.
  QObject::connect(&terminations, &TerminationSignals::received, &viewer, &Application::endWithoutFarewell);
  viewer.setFolderGiven(!inv.dir.empty());
  // The file keeps the file system's bytes as given on the command line.
  const bool started = viewer.start(inv.file);
  if (terminations.Received() != 0) {
    viewer.endWithoutFarewell();  // the exit sequence, if a window came up
    return 128 + terminations.Received();
  }
  if (!started) return 1;
  if (qEnvironmentVariable("FINDVELO_QUIT_WHEN_IDLE") == QLatin1String("1")) viewer.quitWhenIdle();
  const int status = application.exec();
  // Ended by a signal: the status a shell gives a program the signal ended.
  if (terminations.Received() != 0) return 128 + terminations.Received();
  return status;
}

}  // namespace velo::app
