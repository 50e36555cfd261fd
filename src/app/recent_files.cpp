#include "recent_files.h"

#include "regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace velo::app {

namespace {
const QString kGroup = QStringLiteral("Recent File List");

QString& PathOverride() {
  static QString path;
  return path;
}

// The profile file alone: the organisation-wide and system files that
// QSettings would also read are never opened, so none of them can block.
QSettings Profile() { return QSettings(ProfilePath(), QSettings::IniFormat); }

QString Key(int k) { return QStringLiteral("File%1").arg(k + 1); }
}  // namespace

void SetProfileNames() {
  QCoreApplication::setOrganizationName(QStringLiteral("findvelo"));
  QCoreApplication::setApplicationName(QStringLiteral("findvelo"));
}

QString ProfilePath() {
  if (!PathOverride().isEmpty()) return PathOverride();
  QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.config");
  return folder + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
         QCoreApplication::applicationName() + QStringLiteral(".ini");
}

void SetProfilePath(const QString& path) { PathOverride() = path; }

bool ProfileUsable() {
  const FileStatus status = ProbeRegularFile(QFile::encodeName(ProfilePath()).toStdString());
  return status == FileStatus::Ok || status == FileStatus::Missing;
}

QStringList RecentFiles() {
  QStringList files;
  if (!ProfileUsable()) return files;
  QSettings settings = Profile();
  settings.beginGroup(kGroup);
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

  // Checked again right before the profile is opened for the write.
  if (!ProfileUsable()) return;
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
