#include "save_watcher.h"

#include "layout.h"

#include <QFileInfo>

namespace velo::app {
namespace {
constexpr int kPollMs = 1000;
}

SaveWatcher::SaveWatcher(QObject* parent)
    : QObject(parent), m_watcher(this), m_settle(this), m_poll(this),
      m_completeSize(static_cast<qint64>(SAVE_MIN_SIZE)) {
  m_settle.setSingleShot(true);
  m_poll.setInterval(kPollMs);
  connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &SaveWatcher::onEvent);
  connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SaveWatcher::onEvent);
  connect(&m_settle, &QTimer::timeout, this, &SaveWatcher::onSettled);
  connect(&m_poll, &QTimer::timeout, this, [this] {
    armFolderWatch();
    if (!m_settle.isActive() && stampOf(m_path) != m_reported) onEvent();
  });
}

SaveWatcher::Stamp SaveWatcher::stampOf(const QString& path) {
  const QFileInfo info(path);  // a fresh look at the disk every time
  if (!info.exists()) return {};
  return {true, info.size(), info.lastModified(), info.metadataChangeTime()};
}

void SaveWatcher::watch(const QString& path) {
  stop();
  if (path.isEmpty()) return;
  const QFileInfo info(path);
  m_path = info.absoluteFilePath();
  m_reported = stampOf(m_path);
  m_pending = m_reported;
  armFolderWatch();
  armFileWatch();
}

void SaveWatcher::stop() {
  m_settle.stop();
  m_poll.stop();
  if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
  if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
  m_path.clear();
  m_reported = {};
  m_pending = {};
  m_fileWatched = false;
  m_replaced = false;
  m_waitingForRest = false;
  m_folderMissing = false;
}

void SaveWatcher::startSettle(int ms) {
  m_settle.setInterval(ms);
  m_settle.start();
}

// A watch on the file itself ends when the file is removed or renamed over;
// it is set again whenever the file is there and not watched.
void SaveWatcher::armFileWatch() {
  if (m_path.isEmpty()) return;
  if (m_watcher.files().contains(m_path)) return;
  if (m_fileWatched) m_replaced = true;  // removed, or renamed over
  m_fileWatched = QFileInfo::exists(m_path) && m_watcher.addPath(m_path);
}

// The folder tells when the file is replaced, removed or created again. Its
// watch ends when the folder is removed; a folder made again under the same
// path is another folder, watched anew once it is there. Until then, and on
// folders the system cannot watch (some network and FUSE mounts), the file is
// looked at once a second.
void SaveWatcher::armFolderWatch() {
  if (m_path.isEmpty()) return;
  const QString folder = QFileInfo(m_path).absolutePath();
  const bool exists = QFileInfo(folder).isDir();
  if (exists != !m_folderMissing) {
    m_folderMissing = !exists;
    emit folderMissingChanged(m_folderMissing);
  }
  const bool watched = m_watcher.directories().contains(folder) || (exists && m_watcher.addPath(folder));
  if (watched)
    m_poll.stop();
  else if (!m_poll.isActive())
    m_poll.start();
}

void SaveWatcher::onEvent() {
  if (m_path.isEmpty()) return;
  armFolderWatch();
  armFileWatch();
  m_pending = stampOf(m_path);
  m_waitingForRest = false;
  startSettle(m_settleMs);  // every change starts the quiet time again
}

void SaveWatcher::onSettled() {
  if (m_path.isEmpty()) return;
  armFolderWatch();
  armFileWatch();
  const Stamp now = stampOf(m_path);
  if (now != m_pending) {
    // Changed during the quiet time without an event reaching us (a watch
    // just dropped, a folder that is only polled): wait once more.
    m_pending = now;
    m_waitingForRest = false;
    startSettle(m_settleMs);
    return;
  }
  if (!now.exists || (now == m_reported && !m_replaced)) return;
  const bool incomplete = now.size < m_completeSize;
  if (incomplete && !m_waitingForRest) {
    // Short of a whole save: most likely the game is between two parts.
    m_waitingForRest = true;
    startSettle(m_shortHoldMs);
    emit settledShort();
    return;
  }
  m_waitingForRest = false;
  m_reported = now;
  m_replaced = false;
  m_lastIncomplete = incomplete;
  emit changed();
}

}  // namespace velo::app
