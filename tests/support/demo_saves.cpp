// findvelo-demo-saves DIR: writes a small demo game folder of invented saves
// (slots 1, 2, 3, 5 and 8) so the viewer can be tried without the game.
#include "save_builder.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: findvelo-demo-saves DIR\n";
    return 2;
  }
  try {
    for (const std::string& name : velo::test::WriteDemoSaves(argv[1])) {
      std::cout << argv[1] << '/' << name << '\n';
    }
  } catch (const std::exception& e) {
    std::cerr << "findvelo-demo-saves: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
