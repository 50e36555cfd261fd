// The command line of the helper programs that write into a folder: one
// folder, or --help. An option is never taken for a folder name, so
// "--help" does not become a folder full of saves.
#pragma once

#include <iostream>
#include <string>
#include <string_view>

namespace velo::test {

// Finds the folder in argv. Returns -1 when the program should go on (the
// folder is in `folder`), otherwise the exit status: 0 after printing the
// usage for --help or -h, 2 after a usage error. "--" ends the options, so
// "-- -x" names a folder called "-x".
inline int FolderArgument(int argc, char** argv, std::string_view program, std::string_view what,
                          std::string& folder) {
  const auto usage = [&](std::ostream& out) {
    out << "usage: " << program << " DIR\n" << what << "\n";
  };
  bool options = true;
  int folders = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "--help" || arg == "-h")) {
      usage(std::cout);
      return 0;
    } else if (options && arg.size() > 1 && arg.front() == '-') {
      std::cerr << program << ": unknown option " << arg << "\n";
      usage(std::cerr);
      return 2;
    } else {
      folder = arg;
      ++folders;
    }
  }
  if (folders != 1) {
    usage(std::cerr);
    return 2;
  }
  return -1;
}

}  // namespace velo::test
