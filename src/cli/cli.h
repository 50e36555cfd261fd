// The command line: the export modes (no window, no display needed), --help,
// --version and the options that the window takes.
#pragma once

#include "text_formats.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace velo::cli {

enum class Mode { Window, List, Treasures, Find, Quiz, Help, Version, UsageError };
using Format = TextFormat;

struct Invocation {
  Mode mode = Mode::Window;
  Format format = Format::Table;
  std::string dir;              // -C DIR / --dir DIR: the folder to work in, made current first
  std::string file;             // the save of --list/--treasures/--find, or the window's document
  std::string name;             // --find NAME (UTF-8 as typed)
  std::vector<int> sorts;       // --sort COL, in order
  std::string filter;           // --filter EXPR (UTF-8 as typed); empty: every row
  // Where the export writes: a terminal gets control characters of CSV
  // shown (the program sets this when its output is one).
  OutputTarget target = OutputTarget::Stream;
  std::string error;            // for UsageError: what was wrong
  // Window mode only: options this parser does not know were left for Qt
  // (QApplication takes its own, -platform NAME, -style NAME, -reverse, ...),
  // so `file` is not settled yet; parse again once QApplication has taken them.
  bool leftForQt = false;
};

// Whether QApplication has already taken its own options out of argv.
enum class QtOptions { Pending, Taken };

// Options may come in any order. --help and --version win over everything
// else; any other mistake gives Mode::UsageError with `error` set. Before Qt
// has seen the line, an unknown option of the window is left for Qt; after,
// it is an error. The export modes never start Qt: an unknown option there is
// an error at once.
Invocation ParseArgs(int argc, char** argv, QtOptions qt = QtOptions::Pending);
// "findvelo: ERROR\nTry 'findvelo --help'.\n"
std::string UsageErrorText(const Invocation& inv);
std::string HelpText(const std::string& program);
// "findvelo 1.34 (Ver1104+4)\n", then the copyright and licence lines.
std::string VersionText();

// Runs an export mode; exit status 0 done, 1 --find matched nothing, 2 cannot
// open the file, bad usage or the output cannot be written (message on err).
// The cards of --find count their D-Day from today's date.
int RunExport(const Invocation& inv, std::ostream& out, std::ostream& err);

// The same with a given D-Day count for the cards of --find.
int RunExport(const Invocation& inv, std::ostream& out, std::ostream& err, int dday);

}  // namespace velo::cli
