// The recent-file list, kept in the standard profile: an INI file in the
// user's configuration folder. No menu shows the list. The window's own
// settings (settings.h) live in the same file.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace velo {
class ProfileFile;
}

namespace velo::app {

inline constexpr int RECENT_FILE_COUNT = 4;

// Sets the organisation and application names that place the profile
// (<config folder>/findvelo/findvelo.ini).
void SetProfileNames();

// The profile's file: <config folder>/findvelo/findvelo.ini unless another
// was set (tests keep theirs in a temporary folder).
QString ProfilePath();
void SetProfilePath(const QString& path);

// Whether the profile may be read and written: it is a regular file of at
// most PROFILE_MAX_BYTES, a link to one, or not there yet. A FIFO, device,
// folder or dangling link there is left alone (neither read, which could
// block, nor replaced), and so is a profile too large to be ours (said once on
// the error output); the program then runs with the defaults. Checked before
// every read and write. No lock file is used: a write replaces the whole file
// at once, so two programs writing at the same time leave one whole profile.
bool ProfileUsable();
// Reads the profile into `profile`; false (and `profile` empty) when it is
// not usable.
bool ReadProfile(ProfileFile& profile);
// Reads the profile, lets `change` edit it and writes it back as a new file
// renamed over the name (a link there is replaced, never written through);
// nothing happens when the profile is not usable.
void ChangeProfile(const std::function<void(ProfileFile&)>& change);

// The recent files, most recent first (at most RECENT_FILE_COUNT); empty when
// the profile is not usable.
QStringList RecentFiles();
// Puts `path` (made absolute) at the top of the list, dropping an older copy
// of it and whatever falls off the end, and writes the list (not when the
// profile is not usable).
void AddToRecentFileList(const QString& path);

}  // namespace velo::app
