#include "save_file.h"

#include "layout.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>
#include <filesystem>

namespace velo {

bool SaveFile::Open(const std::string& path) {
  Close();
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  m_data.resize(SAVE_MIN_SIZE);
  in.read(reinterpret_cast<char*>(m_data.data()), static_cast<std::streamsize>(m_data.size()));
  if (in.bad()) {
    m_data.clear();
    return false;
  }
  m_data.resize(static_cast<std::size_t>(in.gcount()));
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
  std::size_t got = 0;
  if (m_pos >= 0 && static_cast<std::size_t>(m_pos) < m_data.size()) {
    got = std::min(n, m_data.size() - static_cast<std::size_t>(m_pos));
    const unsigned char* in = m_data.data() + m_pos;
    // A field is at most 12 bytes: overlapping fixed-size moves copy it
    // without a library call.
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
  m_pos += static_cast<long>(n);
  return got;
}

}  // namespace velo
