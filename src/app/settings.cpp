#include "settings.h"

#include "recent_files.h"

#include <QSettings>
#include <QVariant>

namespace velo::app::settings {
namespace {

// The same INI file as the recent-file list, with a group of its own. A
// profile that is not a regular file is neither read (which could block) nor
// written: the defaults hold for the run.
QVariant Read(const QString& key, const QVariant& byDefault = {}) {
  if (!ProfileUsable()) return byDefault;
  return QSettings(ProfilePath(), QSettings::IniFormat).value(key, byDefault);
}

void Write(const QString& key, const QVariant& value) {
  if (!ProfileUsable()) return;
  QSettings(ProfilePath(), QSettings::IniFormat).setValue(key, value);
}

const QString kGameFolder = QStringLiteral("Window/GameFolder");
const QString kAutoReload = QStringLiteral("Window/AutoReload");
const QString kReopenLastSlot = QStringLiteral("Window/ReopenLastSlot");
const QString kLastSlot = QStringLiteral("Window/LastSlot");
const QString kGeometry = QStringLiteral("Window/Geometry");
const QString kToolBar = QStringLiteral("Window/ToolBar");
const QString kStatusBar = QStringLiteral("Window/StatusBar");

bool Flag(const QString& key, bool byDefault) { return Read(key, byDefault).toBool(); }

}  // namespace

QString gameFolder() { return Read(kGameFolder).toString(); }
void setGameFolder(const QString& folder) { Write(kGameFolder, folder); }

bool autoReload() { return Flag(kAutoReload, true); }
void setAutoReload(bool on) { Write(kAutoReload, on); }

bool reopenLastSlot() { return Flag(kReopenLastSlot, false); }
void setReopenLastSlot(bool on) { Write(kReopenLastSlot, on); }

int lastSlot() {
  bool ok = false;
  const int slot = Read(kLastSlot).toInt(&ok);
  return ok && slot >= 1 && slot <= 10 ? slot : 0;
}
void setLastSlot(int slot) { Write(kLastSlot, slot); }

QByteArray windowGeometry() { return Read(kGeometry).toByteArray(); }
void setWindowGeometry(const QByteArray& geometry) { Write(kGeometry, geometry); }

bool toolBarVisible() { return Flag(kToolBar, true); }
void setToolBarVisible(bool visible) { Write(kToolBar, visible); }
bool statusBarVisible() { return Flag(kStatusBar, true); }
void setStatusBarVisible(bool visible) { Write(kStatusBar, visible); }

}  // namespace velo::app::settings
