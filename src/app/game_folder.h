// The game folder's paths: the window reaches every file of the folder by its
// path from there, never through the process's current folder, so a folder
// removed and made again (a reinstall, a sync tool) is found again by name.
#pragma once

#include "save_changes.h"
#include "save_file.h"

#include <string>
#include <vector>

namespace velo::app {

// The folder, absolute, of the slot file at `path` (the game folder of Open,
// Next, Prev and the width file); empty for a path that is not an existing
// file with a slot name.
std::string FolderOfSave(const std::string& path);

// `folder` made absolute; empty: the current folder.
std::string AbsoluteFolder(const std::string& folder);

// The bytes an open save holds (a whole save's worth at most).
std::vector<unsigned char> HeldBytes(const SaveFile& file);

// CompareSaves of two saves' bytes as held.
std::vector<SaveChange> CompareSaveBytes(const std::vector<unsigned char>& older,
                                         const std::vector<unsigned char>& newer);

}  // namespace velo::app
