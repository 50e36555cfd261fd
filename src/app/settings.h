// What the window remembers between runs, kept in the profile beside the
// recent-file list. Every setter writes at once, so a run that ends without a
// proper close (a killed session) keeps what was chosen. A profile that is not
// a regular file is left alone: the getters give the defaults, the setters
// write nothing.
#pragma once

#include <QByteArray>
#include <QString>

#include "watch_list.h"

#include <string>

namespace velo::app::settings {

// The folder last chosen with the game-folder command; empty when none.
QString gameFolder();
void setGameFolder(const QString& folder);
// The same folder as the file system's bytes, also when they are not UTF-8
// (the profile keeps such a name as a byte array).
std::string gameFolderBytes();
void setGameFolderBytes(const std::string& folder);

// Reload the open save when the game has written it (on unless turned off).
bool autoReload();
void setAutoReload(bool on);
// Open the save the game wrote into another slot of the folder (on unless
// turned off).
bool followNewest();
void setFollowNewest(bool on);

// The officers watched in the game folder `folder` (the file system's bytes).
WatchList watchList(const std::string& folder);
void setWatchList(const std::string& folder, const WatchList& list);

// Open the last slot again at start (off unless turned on).
bool reopenLastSlot();
void setReopenLastSlot(bool on);
// The slot of the save last loaded (1..10), 0 when none.
int lastSlot();
void setLastSlot(int slot);

// The main window's geometry as QWidget::saveGeometry gives it; empty when none.
QByteArray windowGeometry();
void setWindowGeometry(const QByteArray& geometry);

bool toolBarVisible();
void setToolBarVisible(bool visible);
bool statusBarVisible();
void setStatusBarVisible(bool visible);

}  // namespace velo::app::settings
