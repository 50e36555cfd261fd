// findvelo-demo-saves DIR: writes a small demo game folder of invented saves
// (slots 1, 2, 3, 5 and 8) so the viewer can be tried without the game.
#include "folder_argument.h"
#include "save_builder.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  std::string folder;
  const int status = velo::test::FolderArgument(argc, argv, "findvelo-demo-saves",
                                                   "Writes a small demo game folder of invented saves (slots 1, 2, 3, 5 and 8) into DIR.", folder);
  if (status >= 0) return status;
  try {
    for (const std::string& name : velo::test::WriteDemoSaves(folder)) {
      std::cout << folder << '/' << name << '\n';
    }
  } catch (const std::exception& e) {
    std::cerr << "findvelo-demo-saves: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
