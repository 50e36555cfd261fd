// The one place besides the code page converter that calls the operating
// system directly. The standard library's streams cannot say "do not block on
// open", "do not follow the last link", "is this descriptor a regular file" or
// "create only if new", and without those a FIFO, device or link put where a
// save or the width file should be hangs the program or redirects its write.
// POSIX open/fstat/rename give exactly these guarantees.
#include "regular_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velo {

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int Get() const { return m_fd; }
  bool Close() {
    if (m_fd < 0) return true;
    const bool ok = ::close(m_fd) == 0;
    m_fd = -1;
    return ok;
  }

private:
  int m_fd;
};

// The state of a name that stat() or open() could not follow to a file.
FileStatus WhyNotThere(const std::string& path, int error) {
  if (error == ENOENT || error == ENOTDIR) {
    struct stat link {};
    // A dangling link is something; only an empty name is missing.
    if (::lstat(path.c_str(), &link) == 0) return FileStatus::NotAFile;
    return FileStatus::Missing;
  }
  if (error == ELOOP || error == ENXIO || error == ENODEV) return FileStatus::NotAFile;
  return FileStatus::CannotRead;
}

// Opens a regular file for reading; fd is -1 unless the result is Ok.
FileStatus OpenRegular(const std::string& path, int& fd) {
  fd = -1;
  if (path.empty()) return FileStatus::Missing;
  // A first look spares devices an open; the check on the descriptor below is
  // the one that counts, since the name may change in between.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) return WhyNotThere(path, errno);
  if (!S_ISREG(before.st_mode)) return FileStatus::NotAFile;

  int opened = -1;
  do {
    opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (opened < 0 && errno == EINTR);
  if (opened < 0) return WhyNotThere(path, errno);
  struct stat after {};
  if (::fstat(opened, &after) != 0) {
    ::close(opened);
    return FileStatus::CannotRead;
  }
  if (!S_ISREG(after.st_mode)) {
    ::close(opened);
    return FileStatus::NotAFile;
  }
  fd = opened;
  return FileStatus::Ok;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The temporary file being written, for RemoveUnfinishedTemporaryFile: its
// folder's descriptor (-1 when none) and its name in that folder. Set before
// the file is created and cleared once it is renamed or removed.
std::atomic<int> g_unfinishedFolder{-1};
char g_unfinishedName[32];
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

std::string RandomSuffix() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937 random{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
  std::string suffix(8, 'x');
  for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
  return suffix;
}

}  // namespace

FileStatus ReadRegularFile(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes) {
  bytes.clear();
  int fd = -1;
  const FileStatus status = OpenRegular(path, fd);
  if (status != FileStatus::Ok) return status;
  Descriptor file(fd);

  bytes.resize(maxBytes);  // reuses the caller's buffer from an earlier read
  std::size_t got = 0;
  while (got < maxBytes) {
    const ssize_t n = ::read(file.Get(), bytes.data() + got, maxBytes - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      bytes.clear();
      return FileStatus::CannotRead;  // EAGAIN included: waiting is never an option
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return FileStatus::Ok;
}

FileStatus ProbeRegularFile(const std::string& path) {
  int fd = -1;
  const FileStatus status = OpenRegular(path, fd);
  if (fd >= 0) ::close(fd);
  return status;
}

bool ReplaceFileAtomically(const std::string& path, const void* data, std::size_t size) {
  const std::filesystem::path name(path);
  if (path.empty() || !name.has_filename()) return false;

  // Only a regular file, a link (of any kind) or nothing may be replaced.
  mode_t keepMode = 0;
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) == 0) {
    if (S_ISREG(existing.st_mode)) {
      keepMode = existing.st_mode & 0777;
    } else if (!S_ISLNK(existing.st_mode)) {
      return false;
    }
  } else if (errno != ENOENT) {
    return false;
  }

  // Everything happens relative to the folder, so the temporary file can be
  // named the same short way whatever the length of the name it replaces (a
  // name near the file system's limit leaves no room for a suffix).
  const std::filesystem::path folderName = name.has_parent_path() ? name.parent_path() : std::filesystem::path(".");
  const std::string fileName = name.filename().string();
  int folderFd = ::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) folderFd = ::open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return false;
  Descriptor folder(folderFd);

  int expected = -1;
  const bool recorded = g_unfinishedFolder.compare_exchange_strong(expected, -2);  // claimed, not yet set
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = ".findvelo-" + RandomSuffix();
    if (recorded) {
      std::memcpy(g_unfinishedName, temporary.c_str(), temporary.size() + 1);
      g_unfinishedFolder.store(folder.Get());
    }
    fd = ::openat(folder.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0 && recorded) g_unfinishedFolder.store(-2);
    if (fd < 0 && errno != EEXIST && errno != EINTR) break;
  }
  const auto forget = [&] {
    if (recorded) g_unfinishedFolder.store(-1);
  };
  if (fd < 0) {
    forget();
    return false;
  }
  Descriptor file(fd);

  bool ok = WriteAll(file.Get(), static_cast<const unsigned char*>(data), size);
  if (ok && keepMode != 0) ok = ::fchmod(file.Get(), keepMode) == 0;
  ok = ok && ::fsync(file.Get()) == 0;
  ok = file.Close() && ok;
  // rename() replaces the name itself: a link there is never followed, and a
  // folder that took the name meanwhile makes it fail.
  ok = ok && ::renameat(folder.Get(), temporary.c_str(), folder.Get(), fileName.c_str()) == 0;
  if (!ok) ::unlinkat(folder.Get(), temporary.c_str(), 0);
  forget();
  if (!ok) return false;
  // The rename lasts across a power cut only once the folder is synced.
  ::fsync(folder.Get());
  return true;
}

void RemoveUnfinishedTemporaryFile() {
  const int folder = g_unfinishedFolder.exchange(-1);
  if (folder >= 0) ::unlinkat(folder, g_unfinishedName, 0);
}

}  // namespace velo
