#include "recent_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace velo::app {

namespace {
const QString kGroup = QStringLiteral("Recent File List");

QSettings Profile() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                   QCoreApplication::applicationName());
}

QString Key(int k) { return QStringLiteral("File%1").arg(k + 1); }
}  // namespace

void SetProfileNames() {
  QCoreApplication::setOrganizationName(QStringLiteral("findvelo"));
  QCoreApplication::setApplicationName(QStringLiteral("findvelo"));
}

QStringList RecentFiles() {
  QSettings settings = Profile();
  settings.beginGroup(kGroup);
  QStringList files;
  for (int k = 0; k < RECENT_FILE_COUNT; ++k) {
    const QString file = settings.value(Key(k)).toString();
    if (!file.isEmpty()) files << file;
  }
  return files;
}

void AddToRecentFileList(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList files = RecentFiles();
  files.removeAll(absolute);
  files.prepend(absolute);
  while (files.size() > RECENT_FILE_COUNT) files.removeLast();

  QSettings settings = Profile();
  settings.beginGroup(kGroup);
  for (int k = 0; k < RECENT_FILE_COUNT; ++k) {
    if (k < files.size()) {
      settings.setValue(Key(k), files[k]);
    } else {
      settings.remove(Key(k));
    }
  }
}

}  // namespace velo::app
