#include "save_file.h"

#include "layout.h"

#include "regular_file.h"

#include <algorithm>
#include <cstring>

namespace velo {

bool SaveFile::Open(const std::string& path) {
  Close();
  if (ReadRegularFile(path, SAVE_MIN_SIZE, m_data) != FileStatus::Ok) return false;
  m_pos = 0;
  m_open = true;
  return true;
}

void SaveFile::OpenBytes(const void* data, std::size_t size) {
  Close();
  size = std::min(size, SAVE_MIN_SIZE);
  const auto* bytes = static_cast<const unsigned char*>(data);
  m_data.assign(bytes, bytes + size);
  m_pos = 0;
  m_open = true;
}

void SaveFile::Close() {
  m_data.clear();
  m_pos = 0;
  m_open = false;
}

std::size_t SaveFile::Read(void* buf, std::size_t n) {
  const std::size_t got = ReadAt(m_pos, buf, n);
  m_pos += static_cast<long>(n);
  return got;
}

std::size_t SaveFile::ReadAt(long offset, void* buf, std::size_t n) const {
  auto* out = static_cast<unsigned char*>(buf);
  std::size_t got = 0;
  if (offset >= 0 && static_cast<std::size_t>(offset) < m_data.size()) {
    got = std::min(n, m_data.size() - static_cast<std::size_t>(offset));
    const unsigned char* in = m_data.data() + offset;
    // A field is at most 12 bytes: overlapping fixed-size moves copy it
    // without a library call (a whole record, rarely copied, takes one).
    if (got >= 8 && got <= 16) {
      std::memcpy(out, in, 8);
      std::memcpy(out + got - 8, in + got - 8, 8);
    } else if (got >= 4 && got < 8) {
      std::memcpy(out, in, 4);
      std::memcpy(out + got - 4, in + got - 4, 4);
    } else if (got >= 2 && got < 4) {
      std::memcpy(out, in, 2);
      std::memcpy(out + got - 2, in + got - 2, 2);
    } else if (got == 1) {
      out[0] = in[0];
    } else if (got > 16) {
      std::memcpy(out, in, got);
    }
  }
  // Only the bytes the file does not have are zeroed: a read inside the file,
  // as every read of a full save is, copies and nothing else.
  if (got < n) std::memset(out + got, 0, n - got);
  return got;
}

}  // namespace velo
