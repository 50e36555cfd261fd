// Read-only byte source over a save file: open by name, seek, read, close.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velo {

// Opening reads the part of the file that the viewer ever looks at (the first
// SAVE_MIN_SIZE bytes) in one go; seeks and reads are then served from memory.
// Bytes past the end of a short file read as zero, and nothing is ever read
// outside the buffer, whatever offset or count the caller gives.
class SaveFile {
public:
  SaveFile() = default;
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Opens a regular file (links followed) for reading only, without ever
  // blocking. False when it is missing, not a regular file (a directory, FIFO
  // or device, say) or cannot be read; the object is then closed.
  bool Open(const std::string& path);
  // Serves the given bytes as if they were a file (tests and fuzzing).
  void OpenBytes(const void* data, std::size_t size);
  void Close();
  bool IsOpen() const { return m_open; }

  // Absolute offset from the start; any value is accepted.
  void Seek(long offset) { m_pos = offset; }
  // Fills buf with n bytes from the current position, zeros where the file has
  // none, and moves the position on by n. Returns how many came from the file.
  std::size_t Read(void* buf, std::size_t n);
  // The same fill as Read, from the given offset, without moving the position.
  std::size_t ReadAt(long offset, void* buf, std::size_t n) const;
  // The n bytes at offset, in place, when the file holds every one of them;
  // null otherwise. Valid until the save is closed or opened again.
  const unsigned char* View(long offset, std::size_t n) const {
    if (offset < 0) return nullptr;
    const auto from = static_cast<std::size_t>(offset);
    return from <= m_data.size() && n <= m_data.size() - from ? m_data.data() + from : nullptr;
  }

  // Bytes held (the file's size, capped at SAVE_MIN_SIZE).
  std::size_t Size() const { return m_data.size(); }

private:
  std::vector<unsigned char> m_data;
  long m_pos = 0;
  bool m_open = false;
};

}  // namespace velo
