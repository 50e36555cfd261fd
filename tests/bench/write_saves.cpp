// Writes the benchmark saves into a folder, for the whole-process runs of
// scripts/bench (start-up, export, memory).
#include "folder_argument.h"
#include "bench_saves.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  std::string folder;
  const int status = velo::test::FolderArgument(argc, argv, "findvelo-bench-saves",
                                                   "Writes the benchmark saves into DIR.", folder);
  if (status >= 0) return status;
  try {
    velo::bench::WriteBenchSaves(folder);
  } catch (const std::exception& e) {
    std::cerr << "findvelo-bench-saves: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
