#include "save_watcher.h"

#include <QFileInfo>

namespace velo::app {
namespace {
constexpr int kPollMs = 2000;
}

SaveWatcher::SaveWatcher(QObject* parent) : QObject(parent), m_watcher(this), m_settle(this), m_poll(this) {
  m_settle.setSingleShot(true);
  m_settle.setInterval(kDefaultSettleMs);
  m_poll.setInterval(kPollMs);
  connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &SaveWatcher::onEvent);
  connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SaveWatcher::onEvent);
  connect(&m_settle, &QTimer::timeout, this, &SaveWatcher::onSettled);
  connect(&m_poll, &QTimer::timeout, this, [this] {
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
  // The folder tells when the file is replaced, removed or created again.
  const bool folderWatched = m_watcher.addPath(info.absolutePath());
  armFileWatch();
  if (!folderWatched) m_poll.start();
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
}

// A watch on the file itself ends when the file is removed or renamed over;
// it is set again whenever the file is there and not watched.
void SaveWatcher::armFileWatch() {
  if (m_path.isEmpty()) return;
  if (m_watcher.files().contains(m_path)) return;
  if (m_fileWatched) m_replaced = true;  // removed, or renamed over
  m_fileWatched = QFileInfo::exists(m_path) && m_watcher.addPath(m_path);
}

void SaveWatcher::onEvent() {
  if (m_path.isEmpty()) return;
  armFileWatch();
  m_pending = stampOf(m_path);
  m_settle.start();  // every change starts the quiet time again
}

void SaveWatcher::onSettled() {
  if (m_path.isEmpty()) return;
  armFileWatch();
  const Stamp now = stampOf(m_path);
  if (now != m_pending) {
    // Changed during the quiet time without an event reaching us (a watch
    // just dropped, a folder that is only polled): wait once more.
    m_pending = now;
    m_settle.start();
    return;
  }
  if (!now.exists || (now == m_reported && !m_replaced)) return;
  m_reported = now;
  m_replaced = false;
  emit changed();
}

}  // namespace velo::app
