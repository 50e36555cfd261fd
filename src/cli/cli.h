// The command line: the export modes (no window, no display needed), --help,
// --version and the options that the window takes.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace velo::cli {

enum class Mode { Window, List, Treasures, Find, Quiz, Help, Version, UsageError };
enum class Format { Table, Csv, Json };

struct Invocation {
  Mode mode = Mode::Window;
  Format format = Format::Table;
  std::string dir;              // -C DIR / --dir DIR: the folder to work in, made current first
  std::string file;             // the save of --list/--treasures/--find, or the window's document
  std::string name;             // --find NAME (UTF-8 as typed)
  std::vector<int> sorts;       // --sort COL, in order
  std::string error;            // for UsageError: what was wrong
  // The program name, then Qt's own options with their values in the order
  // given (-platform NAME, -style NAME, -reverse, ...): what QApplication needs.
  std::vector<std::string> windowArgs;
};

// Options may come in any order. --help and --version win over everything
// else; any other mistake gives Mode::UsageError with `error` set.
Invocation ParseArgs(int argc, char** argv);
std::string HelpText(const std::string& program);
std::string VersionText();  // "findvelo 1.34 (Ver1104+4)\n"

// Runs an export mode; exit status 0 done, 1 --find matched nothing, 2 cannot
// open the file, bad usage or the output cannot be written (message on err).
// The cards of --find count their D-Day from today's date.
int RunExport(const Invocation& inv, std::ostream& out, std::ostream& err);
// The same with a given D-Day count for the cards of --find.
int RunExport(const Invocation& inv, std::ostream& out, std::ostream& err, int dday);

}  // namespace velo::cli
