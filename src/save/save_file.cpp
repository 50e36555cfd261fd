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
  auto* out = static_cast<unsigned char*>(buf);
  std::memset(out, 0, n);
  std::size_t got = 0;
  if (m_pos >= 0 && static_cast<std::size_t>(m_pos) < m_data.size()) {
    got = std::min(n, m_data.size() - static_cast<std::size_t>(m_pos));
    std::memcpy(out, m_data.data() + m_pos, got);
  }
  m_pos += static_cast<long>(n);
  return got;
}

}  // namespace velo
