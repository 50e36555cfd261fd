// Safe access to the files the viewer touches: saves, the slot headers, the
// width file and the settings profile. Reading never blocks and takes only a
// regular file; writing never goes through a link.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velo {

enum class FileStatus {
  Ok,          // a regular file (possibly reached through links), readable
  Missing,     // nothing at all by that name
  NotAFile,    // something that is not a regular file: a folder, FIFO, device, socket or dangling link
  CannotRead,  // a regular file that cannot be opened or read (permission, I/O error)
};

// Opens `path` for reading without blocking (a FIFO or device that waits for a
// partner returns at once) and checks the opened descriptor, so a name swapped
// for something else between a check and the open is caught. Reads at most
// `maxBytes` from the start into `bytes`; `bytes` is empty unless the result is Ok.
FileStatus ReadRegularFile(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes);

// What ReadRegularFile would find at `path`, reading nothing.
FileStatus ProbeRegularFile(const std::string& path);

// Replaces whatever `path` names with a new regular file holding `size` bytes
// of `data`: a temporary file is written and synced in the same folder, then
// renamed over the name. A link at the name is replaced, never followed, and a
// hard-linked file keeps its old content under its other names. A name that is
// a folder, FIFO, device or socket is left alone. False when nothing was
// replaced; the temporary file never stays behind. The temporary file's name
// is short and fixed in length (".findvelo-" and eight letters), so a name up
// to the file system's limit can be replaced too.
bool ReplaceFileAtomically(const std::string& path, const void* data, std::size_t size);

// Removes the temporary file of a ReplaceFileAtomically that is under way, if
// any. Safe inside a signal handler: a program ended by a signal in the middle
// of a write calls it first, and leaves no temporary file behind.
void RemoveUnfinishedTemporaryFile();

}  // namespace velo
