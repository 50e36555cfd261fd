// The automatic reload's wiring: the save watcher on the file shown and the
// follower of the newest save in its folder, both switched by the two
// remembered toggles (automatic reload, and following the newest slot while
// it is on). Reading the save again is the window's; this tells when.
#pragma once

#include <QObject>

#include <string>

namespace velo::app {

class NewestSaveFollower;
class SaveWatcher;

class AutoReloader : public QObject {
  Q_OBJECT
public:
  explicit AutoReloader(QObject* parent = nullptr);

  SaveWatcher* saveWatcher() const { return m_watcher; }
  NewestSaveFollower* newestSaveFollower() const { return m_follower; }

  bool isOn() const { return m_on; }
  bool followsNewest() const { return m_followNewest; }
  // The toggles, remembered for the next start. The watch follows at the
  // next watch().
  void setOn(bool on);
  void setFollowNewest(bool on);
  // Takes the toggles from the profile.
  void applyRemembered();

  // Watches `file` (the file system's bytes, absolute; empty: nothing is
  // shown) while automatic reload is on, and the other slots of its folder
  // while slot `slot` is shown and following is on too. A watch already on
  // the same file or slot is kept as it is.
  void watch(const std::string& file, int slot);
  // Watches nothing.
  void stop();

signals:
  // The game wrote the save shown again.
  void saveChanged();
  // The game wrote a whole save into another slot of the shown save's folder.
  void newSaveWritten(int slot);

private:
  SaveWatcher* m_watcher;
  NewestSaveFollower* m_follower;
  bool m_on = true;
  bool m_followNewest = true;
};

}  // namespace velo::app
