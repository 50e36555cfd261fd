// Writes synthetic saves for tests, fuzz seeds, benchmarks and the demo folder.
// Texts are given in UTF-8 and stored as code page 949, NUL-filled to their field.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velo::test {

class SaveBuilder;

// Edits one officer record; every setter returns *this so a case reads as one line.
class OfficerEditor {
public:
  OfficerEditor(SaveBuilder& save, int index) : m_save(save), m_index(index) {}
  OfficerEditor& Name(std::string_view surname, std::string_view givenName);  // each half 6 bytes
  OfficerEditor& RawName(std::string_view twelveBytes);                         // bytes as given
  OfficerEditor& StyleName(std::string_view styleName);                         // up to 6 bytes
  OfficerEditor& Status(int code);                                              // byte +34
  OfficerEditor& DebutYear(int year);                                           // u16 +36
  OfficerEditor& BirthYear(int year);                                           // u16 +38
  // Abilities are stored as the reader decodes them (signed low byte plus 256
  // times the signed high byte), so Cur(k, v) reads back as v for -32896..32639.
  OfficerEditor& Cur(int ability, int value);                                   // s16 +58+2k
  OfficerEditor& Cur(std::initializer_list<int> five);
  OfficerEditor& Max(int ability, int value);                                   // s16 +48+2k
  OfficerEditor& Max(std::initializer_list<int> five);
  OfficerEditor& Location(int code);                                            // byte +76
  OfficerEditor& Discontent(int value);                                         // byte +86
  OfficerEditor& Dream(int code);                                               // byte +88
  OfficerEditor& AmbitionLoyalty(int ambition, int loyalty);                    // +118
  OfficerEditor& BraveryCalmness(int bravery, int calmness);                    // +119
  OfficerEditor& Growth(int type);                                              // bits 6-7 of +120
  OfficerEditor& Byte(long fieldOffset, std::uint8_t value);                    // any byte of the record

private:
  SaveBuilder& m_save;
  int m_index;
};

class SaveBuilder {
public:
  // A full-size save (540126 bytes) of zeros: every officer status 0 ("일반"),
  // every treasure unnamed and held by nobody (owner 0xFFFF), year digits "190".
  SaveBuilder();

  SaveBuilder& Description(std::string_view text);   // 54 bytes at 14 (overwrites the date)
  SaveBuilder& DateText(std::string_view text);      // 10 bytes at 25; its first 3 bytes are the year
  OfficerEditor Officer(int index);
  SaveBuilder& Treasure(int index, std::string_view name, int owner);
  SaveBuilder& Bytes(long offset, std::initializer_list<std::uint8_t> bytes);
  SaveBuilder& Truncate(std::size_t size);

  std::vector<unsigned char>& Data() { return m_data; }
  const std::vector<unsigned char>& Data() const { return m_data; }
  void Write(const std::filesystem::path& path) const;

  // Stores a UTF-8 text as code page 949 in a field of `width` bytes, NUL-filled.
  void PutText(long offset, int width, std::string_view text);
  void PutByte(long offset, std::uint8_t value);
  void PutU16(long offset, int value);

private:
  std::vector<unsigned char> m_data;
};

// A full save of 620 listed officers with varied invented values (benchmarks, demo).
SaveBuilder FullSave(unsigned seed = 1);

// Setters throw std::invalid_argument for a text without a code page 949 form,
// a text or value that does not fit its field, and std::out_of_range for an
// index or offset outside the save.

// UTF-8 -> code page 949 bytes for expected values in tests; throws
// std::invalid_argument when the text has no code page 949 form.
std::string Cp949(std::string_view utf8);

// The demo game folder: slot files Saveda01, 02, 03, 05 and 08 with invented
// officers, written into dir (created when missing; existing files overwritten).
// Returns the file names written.
std::vector<std::string> WriteDemoSaves(const std::filesystem::path& dir);

}  // namespace velo::test
