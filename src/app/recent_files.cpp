/*
 * Locates the INI profile, then reads and writes the recent-file list through ProfileFile. Each
 * public call reads the file again. ReadProfile decides usability from the status of
 * ProfileFile::Read, and ChangeProfile reads, edits and writes in a single pass. The list is
 * stored as the keys File1 to File4 under the Recent File List group, in the platform's file-name
 * encoding.
 */
#include "recent_files.h"

#include "profile_file.h"
#include "regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <iostream>

namespace velo::app {

namespace {
const std::string kGroup = "Recent File List/";

// A function-local static, so it is built on first use whatever the order of static
// initialisation; empty means no override.
QString& PathOverride() {
  static QString path;
  return path;
}

// Turns the zero-based index into a one-based key: Key(0) is "Recent File List/File1".
std::string Key(int k) { return kGroup + "File" + std::to_string(k + 1); }

// The path in the local 8-bit file-name encoding, since ProfileFile takes names as std::string.
std::string ProfileName() { return QFile::encodeName(ProfilePath()).toStdString(); }

// Says once a run that a profile too large to be ours is ignored.
void ReportIgnored(ProfileStatus status, const std::string& name) {
  // Only TooLarge is reported, and only the first time in the process.
  static bool reported = false;
  if (status != ProfileStatus::TooLarge || reported) return;
  reported = true;
  std::cerr << "findvelo: the settings profile " << name << " is larger than " << PROFILE_MAX_BYTES / 1024
            << " KiB and is ignored; remove it to keep settings again.\n";
}
}  // namespace

void SetProfileNames() {
  QCoreApplication::setOrganizationName(QStringLiteral("findvelo"));
  QCoreApplication::setApplicationName(QStringLiteral("findvelo"));
}

QString ProfilePath() {
  if (!PathOverride().isEmpty()) return PathOverride();
  // writableLocation can return an empty string when Qt cannot determine the folder; the home
  // folder's .config is then used.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.config");
  return folder + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
         QCoreApplication::applicationName() + QStringLiteral(".ini");
}

void SetProfilePath(const QString& path) { PathOverride() = path; }

bool ProfileUsable() {
  ProfileFile profile;
  return ReadProfile(profile);
}

bool ReadProfile(ProfileFile& profile) {
  const std::string name = ProfileName();
  const ProfileStatus status = ProfileFile::Read(name, profile);
  ReportIgnored(status, name);
  // A missing profile counts as usable: the read gives an empty profile, and a later write creates
  // the file.
  return status == ProfileStatus::Ok || status == ProfileStatus::Missing;
}

void ChangeProfile(const std::function<void(ProfileFile&)>& change) {
  ProfileFile profile;
  if (!ReadProfile(profile)) return;
  change(profile);
  profile.Write(ProfileName());
}

QStringList RecentFiles() {
  QStringList files;
  ProfileFile profile;
  if (!ReadProfile(profile)) return files;
  for (int k = 0; k < RECENT_FILE_COUNT; ++k) {
    const std::optional<std::string> file = profile.Text(Key(k));
    // Absent or empty entries are skipped, so a gap in the numbering never yields an empty path.
    if (file && !file->empty()) files << QFile::decodeName(QByteArray::fromStdString(*file));
  }
  return files;
}

void AddToRecentFileList(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  ChangeProfile([&](ProfileFile& profile) {
    QStringList files;
    for (int k = 0; k < RECENT_FILE_COUNT; ++k) {
      const std::optional<std::string> file = profile.Text(Key(k));
      if (file && !file->empty()) files << QFile::decodeName(QByteArray::fromStdString(*file));
    }
    // removeAll compares the strings exactly, so only an identical absolute path is treated as the
    // same file.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > RECENT_FILE_COUNT) files.removeLast();
    for (int k = 0; k < RECENT_FILE_COUNT; ++k) {
      if (k < files.size()) {
        profile.SetText(Key(k), QFile::encodeName(files[k]).toStdString());
      } else {
        // Keys past the end of the list are removed, so no stale entry is left from a longer list.
        profile.Remove(Key(k));
      }
    }
  });
}

}  // namespace velo::app
