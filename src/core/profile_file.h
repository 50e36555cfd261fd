// The settings profile (findvelo.ini): an INI file in the form Qt's settings
// class writes it, so that profiles of earlier versions keep working and
// earlier versions can read ours. Read and written by the rules every file of
// the viewer follows: only a regular file is read, at most PROFILE_MAX_BYTES of
// it and never blocking; a write replaces the file atomically (a link at the
// name is replaced, never written through), and no lock file is taken, so
// nothing another process leaves behind can hold the program up.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velo {

// A profile larger than this was not written by the viewer: it is ignored.
inline constexpr std::size_t PROFILE_MAX_BYTES = 64 * 1024;

enum class ProfileStatus {
  Ok,          // read (an empty or unparsable file reads as no values)
  Missing,     // no file yet: no values, and a write creates it
  TooLarge,    // over PROFILE_MAX_BYTES: neither read nor replaced
  NotAFile,    // a folder, FIFO, device, socket or dangling link: left alone
  CannotRead,  // permission or I/O error: left alone
};

class ProfileFile {
public:
  // Keys are "Group/Key" as Qt's settings class names them ("Window/LastSlot");
  // a key without a group is in "General".
  static ProfileFile Parse(std::string_view text);
  std::string Format() const;

  // Reads `path` into `profile` (left empty unless the result is Ok).
  static ProfileStatus Read(const std::string& path, ProfileFile& profile);
  // Replaces `path` with this profile, creating its folder when needed.
  // False when nothing was written.
  bool Write(const std::string& path) const;

  bool Contains(std::string_view key) const;
  void Remove(std::string_view key);

  // A text value: a string gives its UTF-8, a byte array its bytes. Nothing
  // for a missing key or a value of another type (a list, a variant).
  std::optional<std::string> Text(std::string_view key) const;
  // Stores `bytes` as a string when they are UTF-8 (what earlier versions
  // wrote) and as a byte array otherwise, so a file name that is not UTF-8
  // reads back as the same bytes.
  void SetText(std::string_view key, std::string_view bytes);
  // A byte array (QByteArray in Qt's form: "@ByteArray(...)").
  void SetBytes(std::string_view key, std::string_view bytes);
  std::optional<bool> Flag(std::string_view key) const;
  void SetFlag(std::string_view key, bool on);
  std::optional<long long> Number(std::string_view key) const;
  void SetNumber(std::string_view key, long long value);

private:
  // Group -> key -> the value as it stands in the file (escaped).
  std::map<std::string, std::map<std::string, std::string>> m_groups;

  const std::string* Raw(std::string_view key) const;
  void SetRaw(std::string_view key, std::string raw);
};

}  // namespace velo
