#include "newest_save_follower.h"

#include "layout.h"
#include "slots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace velo::app {
namespace {
constexpr int kPollMs = 1000;
}

NewestSaveFollower::NewestSaveFollower(QObject* parent)
    : QObject(parent), m_watcher(this), m_settle(this), m_poll(this),
      m_completeSize(static_cast<qint64>(SAVE_MIN_SIZE)) {
  m_settle.setSingleShot(true);
  m_poll.setInterval(kPollMs);
  connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &NewestSaveFollower::onEvent);
  connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &NewestSaveFollower::onEvent);
  connect(&m_settle, &QTimer::timeout, this, &NewestSaveFollower::onSettled);
  connect(&m_poll, &QTimer::timeout, this, [this] {
    arm();
    if (!m_settle.isActive() && look() != m_pending) onEvent();
  });
}

void NewestSaveFollower::follow(const std::string& folder, int shownSlot) {
  stop();
  if (folder.empty()) return;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  m_folderBytes = ec ? folder : absolute.lexically_normal().string();
  m_folder = QFile::decodeName(QByteArray::fromStdString(m_folderBytes));
  m_shownSlot = shownSlot;
  m_seen = look();
  m_pending = m_seen;
  arm();
}

void NewestSaveFollower::stop() {
  m_settle.stop();
  m_poll.stop();
  if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
  if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
  m_folder.clear();
  m_folderBytes.clear();
  m_shownSlot = 0;
}

QString NewestSaveFollower::slotPath(int slot) const {
  return QFile::decodeName(QByteArray::fromStdString((std::filesystem::path(m_folderBytes) / SlotFileName(slot)).string()));
}

SlotStamps NewestSaveFollower::look() const {
  SlotStamps stamps{};
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
    const QFileInfo info(slotPath(slot));  // a fresh look at the disk every time
    if (!info.exists()) continue;
    stamps[static_cast<std::size_t>(slot - 1)] = {true, info.size(), info.lastModified().toMSecsSinceEpoch(),
                                                  info.metadataChangeTime().toMSecsSinceEpoch()};
  }
  return stamps;
}

// The folder tells when a slot file is made, replaced or removed; a file
// written in place tells only a watch on itself. A watch ends with the file
// or the folder, so both are set again on every event; while the folder is
// gone or cannot be watched, the slots are looked at once a second.
void NewestSaveFollower::arm() {
  if (m_folder.isEmpty()) return;
  const bool exists = QFileInfo(m_folder).isDir();
  const bool watched = m_watcher.directories().contains(m_folder) || (exists && m_watcher.addPath(m_folder));
  if (watched) {
    m_poll.stop();
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
      const QString path = slotPath(slot);
      if (!m_watcher.files().contains(path) && QFileInfo::exists(path)) m_watcher.addPath(path);
    }
  } else if (!m_poll.isActive()) {
    m_poll.start();
  }
}

void NewestSaveFollower::onEvent() {
  if (m_folder.isEmpty()) return;
  arm();
  m_pending = look();
  m_settle.start(m_settleMs);  // every change starts the quiet time again
}

void NewestSaveFollower::onSettled() {
  if (m_folder.isEmpty()) return;
  arm();
  const SlotStamps now = look();
  if (now != m_pending) {
    // Changed during the quiet time without an event reaching us: wait once more.
    m_pending = now;
    m_settle.start(m_settleMs);
    return;
  }
  const int slot = NewlyWrittenSlot(m_seen, now, m_shownSlot, m_completeSize);
  if (slot == 0) {
    emit settledWithoutNewSave();
    return;
  }
  m_seen = now;
  emit newSaveWritten(slot);
}

}  // namespace velo::app
