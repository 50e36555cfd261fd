// Writes the benchmark saves into a folder, for the whole-process runs of
// scripts/bench (start-up, export, memory).
#include "bench_saves.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: findvelo-bench-saves DIR\n";
    return 2;
  }
  try {
    velo::bench::WriteBenchSaves(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "findvelo-bench-saves: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
