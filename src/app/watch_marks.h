// The officers the player watches in the folder of the save shown: read from
// the profile when a save of another folder is shown, written back whenever
// the list changes and once more on exit, and handed to the list's model,
// which marks their rows by record through sorts, filters and reloads.
#pragma once

#include "watch_list.h"

#include <QObject>

#include <string>
#include <vector>

namespace velo::app {

class OfficerListModel;

class WatchMarks : public QObject {
  Q_OBJECT
public:
  explicit WatchMarks(OfficerListModel* model, QObject* parent = nullptr);

  // The folder (the file system's bytes) of the save now shown: its watch
  // list comes from the profile when it is another folder than before.
  void showFolder(const std::string& folder);
  const std::string& folder() const { return m_folder; }
  const WatchList& list() const { return m_list; }

  // The command on the officers of `records`: watched unless all of them
  // are, then none. Stored at once. Whether they are watched now; false
  // without a folder or a record.
  bool toggle(const std::vector<int>& records);
  // Writes the list to the profile.
  void store() const;
  // On exit: writes a list that is not empty once more.
  void storeOnExit() const;

private:
  OfficerListModel* m_model;
  std::string m_folder;
  WatchList m_list;
};

}  // namespace velo::app
