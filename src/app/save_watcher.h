// Watches the open save so that the window can reload it after the game has
// saved. The game may write the file in place or write a new file and rename
// it over the old one (which drops a watch on the file itself), and it writes
// in bursts; changed() comes once, after the file has stopped changing.
#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace velo::app {

class SaveWatcher : public QObject {
  Q_OBJECT

public:
  // Quiet time after the last change before changed() is emitted.
  static constexpr int kDefaultSettleMs = 400;

  explicit SaveWatcher(QObject* parent = nullptr);

  // Watches `path` (made absolute now, so a later change of the current folder
  // does not move the watch) from its present state on: only later changes
  // count. Replaces any earlier watch.
  void watch(const QString& path);
  // Watches nothing; no changed() comes until the next watch().
  void stop();
  // The absolute path watched, empty when none.
  QString path() const { return m_path; }
  bool isWatching() const { return !m_path.isEmpty(); }

  void setSettleTime(int ms) { m_settle.setInterval(ms); }
  int settleTime() const { return m_settle.interval(); }

signals:
  // The file exists again and differs from the state last reported (or the
  // state at watch()), and size and times have held still for the settle time.
  // A deleted file gives nothing until it is back.
  void changed();

private:
  // What tells one version of the file from another without reading it.
  struct Stamp {
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    QDateTime metadataChanged;  // a rename or replacement changes it even when the rest matches
    bool operator==(const Stamp&) const = default;
  };
  static Stamp stampOf(const QString& path);

  void onEvent();
  void onSettled();
  void armFileWatch();

  QFileSystemWatcher m_watcher;
  QTimer m_settle;
  QTimer m_poll;  // for folders the system cannot watch (some network and FUSE mounts)
  QString m_path;
  Stamp m_reported;  // the state the window has (or is about to have) loaded
  Stamp m_pending;   // the state when the settle time last started
  // Whether the file is watched by itself, and whether that watch was lost
  // since the last report: a file replaced within the clock's resolution may
  // look the same as before by size and times, but it is another file.
  bool m_fileWatched = false;
  bool m_replaced = false;
};

}  // namespace velo::app
