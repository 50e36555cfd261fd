// Which folder the window reads the slots from at start. A player starts the
// program from a desktop menu (in the home folder), from a terminal in the
// game's folder, or names a folder; the first that applies wins:
//   1. a folder given on the command line (--dir, or the folder of a named save);
//   2. the current folder, when it holds a slot file;
//   3. the folder remembered from the last run, when it still exists;
//   4. the current folder.
#pragma once

#include <string>

namespace velo {

enum class StartFolderSource { Given, CurrentWithSlots, Remembered, Current };

struct StartFolderFacts {
  bool folderGiven = false;       // the current folder was set from the command line
  std::string current;            // the current folder
  bool currentHoldsSlot = false;  // FolderHoldsSlotFile(current)
  std::string remembered;         // empty when none
  bool rememberedExists = false;  // the remembered path is a folder
};

struct StartFolder {
  std::string path;
  StartFolderSource source = StartFolderSource::Current;
};

// The decision alone, from facts gathered by the caller.
StartFolder ChooseStartFolder(const StartFolderFacts& facts);

// Whether `folder` holds at least one of the ten slot files as a regular file
// (a link to one counts; a folder of that name does not). An empty name
// names no folder.
bool FolderHoldsSlotFile(const std::string& folder);

}  // namespace velo
