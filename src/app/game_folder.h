// The game folder's paths: the window reaches every file of the folder by its
// path from there, never through the process's current folder, so a folder
// removed and made again (a reinstall, a sync tool) is found again by name.
#pragma once

#include "save_changes.h"
#include "save_file.h"

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace velo::app {

// The window's game folder, absolute, as the file system spells it, and what
// the profile remembers of it: the folder chosen and the last slot loaded.
class GameFolder {
public:
  // `folder` made absolute; empty: the current folder.
  explicit GameFolder(const std::string& folder);

  const std::string& bytes() const { return m_folder; }
  // The folder in the file system's encoding.
  QString path() const;
  // `name` in the folder.
  std::string file(const std::string& name) const;

  // Moves to the folder of a save opened by name; the profile learns of it
  // when the save loads.
  void moveTo(const std::string& folder) { m_folder = folder; }
  // Moves to `folder` and remembers it for the next start. A folder that
  // cannot be entered gets a message and changes nothing (false).
  bool choose(const QString& folder);
  // The folder dialog, starting here: the folder picked, empty when cancelled.
  QString ask(QWidget* parent) const;
  // The folder as people read it.
  QString forPeople() const;

  // Remembers slot `slot` of `folder` as the last one loaded. Writing the
  // profile waits for the disk: the same slot again writes nothing.
  void rememberSlot(int slot, const std::string& folder);

private:
  std::string m_folder;
  int m_rememberedSlot = 0;
  std::string m_rememberedFolder;
};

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
