// Runs the export in the test's own process as the findvelo program does:
// the command line parsed by ParseArgs, a usage error answered with main's
// message and status 2, anything else handed to RunExport.
#pragma once

#include <string>
#include <vector>

namespace velo::cli::test {

struct ExportRun {
  int status = -1;
  std::string out;
  std::string err;
};

// `args` without the program's name; `dday` is the D-Day a card shows.
ExportRun RunCli(std::vector<std::string> args, int dday = -1);

// The first CSV field of each record after the header (names without commas
// or quotes); a last record without its CRLF is left out.
std::vector<std::string> CsvNames(const std::string& csv);

}  // namespace velo::cli::test
