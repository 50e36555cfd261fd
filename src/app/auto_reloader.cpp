/*
 * Relays a save watcher's and a newest-save follower's signals as its own and keeps two toggles,
 * both in members and in the profile. Each watch() call starts, keeps or stops the two watches by
 * the current toggles, so a toggle changed by setOn() or setFollowNewest() takes effect only at
 * the next watch().
 */
#include "auto_reloader.h"

#include "newest_save_follower.h"
#include "save_watcher.h"
#include "settings.h"
#include "slots.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace velo::app {

AutoReloader::AutoReloader(QObject* parent)
    : QObject(parent), m_watcher(new SaveWatcher(this)), m_follower(new NewestSaveFollower(this)) {
  connect(m_watcher, &SaveWatcher::changed, this, &AutoReloader::saveChanged);
  connect(m_follower, &NewestSaveFollower::newSaveWritten, this, &AutoReloader::newSaveWritten);
}

void AutoReloader::setOn(bool on) {
  m_on = on;
  // Remembered at once, but the watcher keeps running or stays stopped until watch() is called
  // again.
  settings::setAutoReload(on);
}

void AutoReloader::setFollowNewest(bool on) {
  m_followNewest = on;
  settings::setFollowNewest(on);
}

void AutoReloader::applyRemembered() {
  m_on = settings::autoReload();
  m_followNewest = settings::followNewest();
}

void AutoReloader::watch(const std::string& file, int slot) {
  const bool watching = m_on && !file.empty();
  if (watching) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(file));
    // Restarts the watcher only when its path differs from the file's absolute path, so a repeated
    // call on the same file leaves the running watch alone.
    if (QFileInfo(path).absoluteFilePath() != m_watcher->path()) m_watcher->watch(path);
  } else {
    m_watcher->stop();
  }
  // The other slots of the shown save's folder, while a slot is shown.
  if (watching && m_followNewest && slot >= 1 && slot <= SLOT_COUNT) {
    // Folder and slot are compared with the follower's current ones, the folder decoded from
    // file-system bytes as the path is, so following restarts only when either changed.
    const std::string folder = std::filesystem::path(file).parent_path().string();
    if (m_follower->shownSlot() != slot || m_follower->folder() != QFile::decodeName(QByteArray::fromStdString(folder)))
      m_follower->follow(folder, slot);
  } else {
    // Also stops for a slot outside 1..SLOT_COUNT, e.g. slot 0, while the file itself may still be
    // watched.
    m_follower->stop();
  }
}

void AutoReloader::stop() {
  m_watcher->stop();
  m_follower->stop();
}

}  // namespace velo::app
