#include "settings.h"

#include <QCoreApplication>
#include <QSettings>

namespace velo::app::settings {
namespace {

// The same INI file as the recent-file list; the keys have a group of their own.
QSettings Profile() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                   QCoreApplication::applicationName());
}

const QString kGameFolder = QStringLiteral("Window/GameFolder");
const QString kAutoReload = QStringLiteral("Window/AutoReload");
const QString kReopenLastSlot = QStringLiteral("Window/ReopenLastSlot");
const QString kLastSlot = QStringLiteral("Window/LastSlot");
const QString kGeometry = QStringLiteral("Window/Geometry");
const QString kToolBar = QStringLiteral("Window/ToolBar");
const QString kStatusBar = QStringLiteral("Window/StatusBar");

bool Flag(const QString& key, bool byDefault) { return Profile().value(key, byDefault).toBool(); }

}  // namespace

QString gameFolder() { return Profile().value(kGameFolder).toString(); }
void setGameFolder(const QString& folder) { Profile().setValue(kGameFolder, folder); }

bool autoReload() { return Flag(kAutoReload, true); }
void setAutoReload(bool on) { Profile().setValue(kAutoReload, on); }

bool reopenLastSlot() { return Flag(kReopenLastSlot, false); }
void setReopenLastSlot(bool on) { Profile().setValue(kReopenLastSlot, on); }

int lastSlot() {
  bool ok = false;
  const int slot = Profile().value(kLastSlot).toInt(&ok);
  return ok && slot >= 1 && slot <= 10 ? slot : 0;
}
void setLastSlot(int slot) { Profile().setValue(kLastSlot, slot); }

QByteArray windowGeometry() { return Profile().value(kGeometry).toByteArray(); }
void setWindowGeometry(const QByteArray& geometry) { Profile().setValue(kGeometry, geometry); }

bool toolBarVisible() { return Flag(kToolBar, true); }
void setToolBarVisible(bool visible) { Profile().setValue(kToolBar, visible); }
bool statusBarVisible() { return Flag(kStatusBar, true); }
void setStatusBarVisible(bool visible) { Profile().setValue(kStatusBar, visible); }

}  // namespace velo::app::settings
