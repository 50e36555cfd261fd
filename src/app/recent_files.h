// The recent-file list, kept in the standard profile: an INI file in the user's configuration folder that
// keeps the recent-file list. No menu shows the list; the viewer itself stores
// nothing else there.
#pragma once

#include <QString>
#include <QStringList>

namespace velo::app {

inline constexpr int RECENT_FILE_COUNT = 4;

// Sets the organisation and application names that place the profile
// (<config folder>/findvelo/findvelo.ini).
void SetProfileNames();

// The recent files, most recent first (at most RECENT_FILE_COUNT).
QStringList RecentFiles();
// Puts `path` (made absolute) at the top of the list, dropping an older copy
// of it and whatever falls off the end, and writes the list.
void AddToRecentFileList(const QString& path);

}  // namespace velo::app
