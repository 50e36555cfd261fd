#include "settings.h"

#include "profile_file.h"
#include "recent_files.h"

#include <QFile>

#include <climits>
#include <optional>
#include <string>

#include <unistd.h>

namespace velo::app::settings {
namespace {

// The same INI file as the recent-file list, with a group of its own. A
// profile that is not usable (see ProfileUsable) is neither read nor written:
// the defaults hold for the run.
ProfileFile Profile() {
  ProfileFile profile;
  ReadProfile(profile);
  return profile;
}

const std::string kGameFolder = "Window/GameFolder";
const std::string kAutoReload = "Window/AutoReload";
const std::string kFollowNewest = "Window/FollowNewest";
const std::string kReopenLastSlot = "Window/ReopenLastSlot";
const std::string kLastSlot = "Window/LastSlot";
const std::string kGeometry = "Window/Geometry";
const std::string kToolBar = "Window/ToolBar";
const std::string kStatusBar = "Window/StatusBar";

bool Flag(const std::string& key, bool byDefault) { return Profile().Flag(key).value_or(byDefault); }
void SetFlag(const std::string& key, bool on) {
  ChangeProfile([&](ProfileFile& profile) { profile.SetFlag(key, on); });
}

// The current folder as the file system names it; empty when it cannot be told.
std::string CurrentFolderBytes() {
  std::string folder(PATH_MAX, '\0');
  if (::getcwd(folder.data(), folder.size()) == nullptr) return {};
  folder.resize(folder.find('\0'));
  return folder;
}

}  // namespace

QString gameFolder() { return QFile::decodeName(QByteArray::fromStdString(gameFolderBytes())); }

// A folder whose name is not UTF-8 reaches here as text with replacement
// characters, which name no folder; when the text is the current folder's
// (as it is whenever the window remembers a folder), the file system's own
// bytes are kept instead.
void setGameFolder(const QString& folder) {
  std::string bytes = QFile::encodeName(folder).toStdString();
  const std::string current = CurrentFolderBytes();
  if (!current.empty() && QFile::decodeName(QByteArray::fromStdString(current)) == folder) bytes = current;
  setGameFolderBytes(bytes);
}

std::string gameFolderBytes() { return Profile().Text(kGameFolder).value_or(std::string()); }
void setGameFolderBytes(const std::string& folder) {
  ChangeProfile([&](ProfileFile& profile) { profile.SetText(kGameFolder, folder); });
}

bool autoReload() { return Flag(kAutoReload, true); }
void setAutoReload(bool on) { SetFlag(kAutoReload, on); }
WatchList watchList(const std::string& folder) { return ReadWatchList(Profile(), folder); }
void setWatchList(const std::string& folder, const WatchList& list) {
  ChangeProfile([&](ProfileFile& profile) { WriteWatchList(profile, folder, list); });
}

bool followNewest() { return Flag(kFollowNewest, true); }
void setFollowNewest(bool on) { SetFlag(kFollowNewest, on); }

bool reopenLastSlot() { return Flag(kReopenLastSlot, false); }
void setReopenLastSlot(bool on) { SetFlag(kReopenLastSlot, on); }

int lastSlot() {
  const std::optional<long long> slot = Profile().Number(kLastSlot);
  return slot && *slot >= 1 && *slot <= 10 ? static_cast<int>(*slot) : 0;
}
void setLastSlot(int slot) {
  ChangeProfile([&](ProfileFile& profile) { profile.SetNumber(kLastSlot, slot); });
}

QByteArray windowGeometry() { return QByteArray::fromStdString(Profile().Text(kGeometry).value_or(std::string())); }
void setWindowGeometry(const QByteArray& geometry) {
  ChangeProfile([&](ProfileFile& profile) { profile.SetBytes(kGeometry, geometry.toStdString()); });
}

bool toolBarVisible() { return Flag(kToolBar, true); }
void setToolBarVisible(bool visible) { SetFlag(kToolBar, visible); }
bool statusBarVisible() { return Flag(kStatusBar, true); }
void setStatusBarVisible(bool visible) { SetFlag(kStatusBar, visible); }

}  // namespace velo::app::settings
