// Watches the open save so that the window can reload it after the game has
// saved. The game may write the file in place or write a new file and rename
// it over the old one (which drops a watch on the file itself), and it writes
// in bursts, sometimes in parts with pauses between them; changed() comes
// once, after the file has stopped changing and is as long as a whole save (a
// shorter file only after it has held still for the longer short-file time).
// The folder itself may go away and come back (a reinstall, a sync tool):
// the watch follows it by path.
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
  // How long a file shorter than a whole save must hold still before
  // changed() comes for it: a game writing in parts pauses between them.
  static constexpr int kDefaultShortHoldMs = 4000;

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

  void setSettleTime(int ms) { m_settleMs = ms; }
  int settleTime() const { return m_settleMs; }
  void setShortHoldTime(int ms) { m_shortHoldMs = ms; }
  // The size of a whole save; a file of at least this size is complete.
  void setCompleteSize(qint64 bytes) { m_completeSize = bytes; }
  // Whether the file has settled short of a whole save and the watcher now
  // waits for the rest of it (or for the short-file time to pass).
  bool isWaitingForRest() const { return m_waitingForRest; }
  // Whether the watched file's folder is gone; the watch comes back with it.
  bool isFolderMissing() const { return m_folderMissing; }
  // The last changed() was for a file shorter than a whole save.
  bool lastChangeIncomplete() const { return m_lastIncomplete; }

signals:
  // The file exists again and differs from the state last reported (or the
  // state at watch()), and size and times have held still for the settle time.
  // A deleted file gives nothing until it is back.
  void changed();
  // The watched file's folder went away (true) or came back (false).
  void folderMissingChanged(bool missing);
  // The file held still short of a whole save; the watcher waits for the rest.
  void settledShort();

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
  void armFolderWatch();
  void startSettle(int ms);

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
  int m_settleMs = kDefaultSettleMs;
  int m_shortHoldMs = kDefaultShortHoldMs;
  qint64 m_completeSize;
  bool m_waitingForRest = false;
  bool m_folderMissing = false;
  bool m_lastIncomplete = false;
};

}  // namespace velo::app
