// Shared by the fuzz targets: how an input becomes a save image, an in-memory
// file with a path, and the invariant checks.
//
// A save input is either the file itself or a sparse description of it:
//
//   byte 0 < 0x80   the rest of the input is the file, byte for byte;
//   byte 0 >= 0x80  the rest is a list of chunks laid into a zero-filled file:
//                     region (1 byte), offset (2 bytes, little-endian),
//                     length (1 byte), then `length` bytes.
//                   A chunk lands at RegionBase(region) + offset; the file
//                   ends where the last byte of any chunk ends (a chunk of
//                   length 0 only makes the file that long).
//
// The sparse form lets small inputs reach every officer record and the
// treasure table of a 540126-byte layout, and still choose the file's length.
#pragma once

#include "layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#include <unistd.h>

namespace velo::fuzz {

// Stops the run with a message; libFuzzer keeps the input as a finding.
[[noreturn]] inline void Fail(const char* file, int line, const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s:%d: invariant failed: %s\n", file, line, what);
  if (!detail.empty()) std::fprintf(stderr, "  %s\n", detail.c_str());
  std::fflush(stderr);
  std::abort();
}

#define FUZZ_CHECK(cond) \
  do { \
    if (!(cond)) ::velo::fuzz::Fail(__FILE__, __LINE__, #cond, std::string()); \
  } while (0)
#define FUZZ_CHECK_MSG(cond, detail) \
  do { \
    if (!(cond)) ::velo::fuzz::Fail(__FILE__, __LINE__, #cond, (detail)); \
  } while (0)

// Reads the input front to back; past its end every byte reads as 0.
class Input {
public:
  Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
  // Up to n bytes (fewer at the end of the input).
  std::string_view Take(std::size_t n) {
    n = std::min(n, m_size - m_pos);
    std::string_view out(reinterpret_cast<const char*>(m_data + m_pos), n);
    m_pos += n;
    return out;
  }
  const std::uint8_t* Rest() const { return m_data + m_pos; }
  std::size_t RestSize() const { return m_size - m_pos; }

private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_pos = 0;
};

inline constexpr int kRegionCount = 9;
// Region 0 is the header, 1..7 start every 100th officer record, 8 is the treasure table.
inline long RegionBase(int region) {
  region %= kRegionCount;
  if (region == 0) return 0;
  if (region == 8) return TREASURE_TABLE_OFFSET;
  return OfficerOffset(100 * (region - 1));
}

// No file the viewer reads is longer than the part it looks at; a sparse input
// may still describe a few bytes past it.
inline constexpr std::size_t kMaxImage = SAVE_MIN_SIZE + 64;

// Fills `image` (reused between runs: large allocations are what a run would
// otherwise spend its time on) with the file that a save input describes.
inline void SaveImage(const std::uint8_t* data, std::size_t size, std::vector<unsigned char>& image) {
  image.clear();
  if (size == 0) return;
  if (data[0] < 0x80) {
    image.assign(data + 1, data + size);
    return;
  }
  Input in(data + 1, size - 1);
  while (in.RestSize() >= 4) {
    const long base = RegionBase(in.Byte());
    const int lo = in.Byte();
    const long offset = base + lo + 256 * in.Byte();
    const std::string_view bytes = in.Take(in.Byte());
    const std::size_t end = std::min(kMaxImage, static_cast<std::size_t>(offset) + bytes.size());
    if (end > image.size()) image.resize(end, 0);
    for (std::size_t i = 0; i < bytes.size() && static_cast<std::size_t>(offset) + i < end; ++i)
      image[static_cast<std::size_t>(offset) + i] = static_cast<unsigned char>(bytes[i]);
  }
}

// The byte at `offset` of a file of these bytes, zero past its end.
inline unsigned char At(const std::vector<unsigned char>& image, long offset) {
  return offset >= 0 && static_cast<std::size_t>(offset) < image.size() ? image[static_cast<std::size_t>(offset)] : 0;
}

// `width` bytes of a text field, up to the first NUL.
inline std::string Field(const std::vector<unsigned char>& image, long offset, int width) {
  std::string out;
  for (int i = 0; i < width; ++i) {
    const unsigned char c = At(image, offset + i);
    if (c == 0) break;
    out += static_cast<char>(c);
  }
  return out;
}

// The officer's 12 name bytes with every NUL dropped.
inline std::string CompactName(const std::vector<unsigned char>& image, int officer) {
  std::string out;
  for (int i = 0; i < NAME_SIZE; ++i) {
    const unsigned char c = At(image, OfficerOffset(officer) + OFF_NAME + i);
    if (c != 0) out += static_cast<char>(c);
  }
  return out;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = cp << 6 | (cc & 0x3F);
    }
    if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// A file that lives in memory but has a path, for the operations that open by
// name. On Linux it is a memfd reached through /proc/self/fd; elsewhere a
// temporary file.
class MemFile {
public:
  explicit MemFile(const char* name) {
#if defined(__linux__)
    m_fd = memfd_create(name, 0);
    if (m_fd >= 0) {
      m_path = "/proc/self/fd/" + std::to_string(m_fd);
      return;
    }
#endif
    std::string pattern = "/tmp/findvelo-fuzz-XXXXXX";
    m_fd = mkstemp(pattern.data());
    if (m_fd < 0) Fail(__FILE__, __LINE__, "cannot create a scratch file", name);
    m_path = pattern;
    m_unlink = true;
  }
  ~MemFile() {
    if (m_fd >= 0) close(m_fd);
    if (m_unlink) unlink(m_path.c_str());
  }
  MemFile(const MemFile&) = delete;
  MemFile& operator=(const MemFile&) = delete;

  void Write(const void* data, std::size_t size) {
    if (ftruncate(m_fd, 0) != 0) Fail(__FILE__, __LINE__, "ftruncate", m_path);
    const char* p = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = pwrite(m_fd, p + done, size - done, static_cast<off_t>(done));
      if (n <= 0) Fail(__FILE__, __LINE__, "pwrite", m_path);
      done += static_cast<std::size_t>(n);
    }
  }
  std::vector<unsigned char> ReadAll() const {
    std::vector<unsigned char> out;
    unsigned char buf[4096];
    off_t at = 0;
    for (;;) {
      const ssize_t n = pread(m_fd, buf, sizeof buf, at);
      if (n <= 0) break;
      out.insert(out.end(), buf, buf + n);
      at += n;
    }
    return out;
  }
  const std::string& Path() const { return m_path; }
  // Makes the path stop opening, as when the file is deleted.
  void Drop() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
    if (m_unlink) unlink(m_path.c_str());
    m_unlink = false;
  }

private:
  int m_fd = -1;
  std::string m_path;
  bool m_unlink = false;
};

}  // namespace velo::fuzz
