/*
 * Runs the command line inside the test process and reads the row names back out of CSV output.
 */
#include "run_export.h"

#include "cli.h"

#include <sstream>

namespace velo::cli::test {

// argv points into the strings of all, so all must stay alive until ParseArgs returns; the
// trailing null pointer is not counted in argc.
ExportRun RunCli(std::vector<std::string> args, int dday) {
  std::vector<std::string> all = {"findvelo"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const Invocation inv = ParseArgs(static_cast<int>(all.size()), argv.data());
  ExportRun run;
  // A usage error never reaches RunExport, so out stays empty and only the message and status 2
  // are returned.
  if (inv.mode == Mode::UsageError) {
    run.status = 2;
    run.err = UsageErrorText(inv);
    return run;
  }
  std::ostringstream out, err;
  run.status = RunExport(inv, out, err, dday);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Scanning starts at the header's CRLF and stops when nothing follows the current CRLF. For
// example, "H\r\nA,1\r\nB,2\r\n" (13 bytes) gives A (bytes 3 to 4) and then B (bytes 8 to 9). The
// loop then ends at start 11, because 11 + 2 is not below 13.
std::vector<std::string> CsvNames(const std::string& csv) {
  std::vector<std::string> names;
  std::size_t start = csv.find("\r\n");
  while (start != std::string::npos && start + 2 < csv.size()) {
    start += 2;
    const std::size_t end = csv.find("\r\n", start);
    if (end == std::string::npos) break;
    names.push_back(csv.substr(start, csv.find(',', start) - start));
    start = end;
  }
  return names;
}

}  // namespace velo::cli::test
