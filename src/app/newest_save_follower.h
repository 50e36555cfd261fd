// Follows the newest save of the game folder: while one slot is shown, tells
// when the game has saved into another slot. The file-system side only (the
// folder and its slot files watched, the quiet time after the last change,
// the folder gone and back); which slot counts is the core's NewlyWrittenSlot.
#pragma once

#include "newest_save.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <string>

namespace velo::app {

class NewestSaveFollower : public QObject {
  Q_OBJECT

public:
  // Quiet time after the last change before the slots are looked at, as the
  // save watcher's.
  static constexpr int kDefaultSettleMs = 400;

  explicit NewestSaveFollower(QObject* parent = nullptr);

  // Watches the slot files of `folder` (the file system's bytes) while slot
  // `shownSlot` is shown, from their present state on: only later saves
  // count. Replaces any earlier watch.
  void follow(const std::string& folder, int shownSlot);
  // Watches nothing; no newSaveWritten() comes until the next follow().
  void stop();
  bool isFollowing() const { return !m_folder.isEmpty(); }
  // The folder followed, absolute; empty when none.
  QString folder() const { return m_folder; }
  int shownSlot() const { return m_shownSlot; }

  void setSettleTime(int ms) { m_settleMs = ms; }
  // The size of a whole save; a shorter slot file is still being written.
  void setCompleteSize(qint64 bytes) { m_completeSize = bytes; }

signals:
  // The game saved a whole save into `slot`, another slot than the one shown.
  void newSaveWritten(int slot);
  // The slot files held still and none holds a new whole save (one may be
  // short of it still).
  void settledWithoutNewSave();

private:
  SlotStamps look() const;
  QString slotPath(int slot) const;
  void onEvent();
  void onSettled();
  void arm();

  QFileSystemWatcher m_watcher;
  QTimer m_settle;
  QTimer m_poll;  // while the folder is gone, or cannot be watched
  QString m_folder;
  std::string m_folderBytes;
  int m_shownSlot = 0;
  SlotStamps m_seen{};     // the slots as last reported (or at follow())
  SlotStamps m_pending{};  // the slots when the quiet time last started
  int m_settleMs = kDefaultSettleMs;
  qint64 m_completeSize;
};

}  // namespace velo::app
