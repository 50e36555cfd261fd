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
  std::vector<std::string> windowArgs;  // arguments left for the window (Qt's own options)
};

Invocation ParseArgs(int argc, char** argv);
std::string HelpText(const std::string& program);
std::string VersionText();
// Runs an export mode; exit status 0 done, 1 --find matched nothing, 2 cannot
// open the file or bad usage (message on err).
int RunExport(const Invocation& inv, std::ostream& out, std::ostream& err);

}  // namespace velo::cli
