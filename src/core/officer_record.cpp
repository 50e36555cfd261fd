#include "officer_record.h"

#include "codepage.h"

namespace velo {

int DecodeSigned16(const unsigned char b[2]) { return DecodeSigned8(b[0]) + 256 * DecodeSigned8(b[1]); }

int DecodeUnsigned16(const unsigned char b[2]) { return b[0] + 256 * b[1]; }

int AtoiBytes(const unsigned char* bytes, int count) {
  int i = 0;
  auto isSpace = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < count && isSpace(bytes[i])) ++i;
  bool negative = false;
  if (i < count && (bytes[i] == '+' || bytes[i] == '-')) {
    negative = bytes[i] == '-';
    ++i;
  }
  int value = 0;
  while (i < count && bytes[i] >= '0' && bytes[i] <= '9') {
    value = value * 10 + (bytes[i] - '0');  // at most a few digits: no overflow
    ++i;
  }
  return negative ? -value : value;
}

int ReadGameYear(SaveFile& file) {
  unsigned char b[YEAR_SIZE];
  file.Seek(DATE_OFFSET);
  file.Read(b, sizeof b);
  return AtoiBytes(b, YEAR_SIZE);
}

std::string ReadDateText(SaveFile& file) {
  char b[DATE_SIZE];
  file.Seek(DATE_OFFSET);
  file.Read(b, sizeof b);
  return std::string(CutAtNul(b, sizeof b));
}

OfficerRecord::OfficerRecord(const SaveFile& file, int officer)
    : m_officer(officer), m_inFile(file.View(OfficerOffset(officer), OFFICER_RECORD_SIZE)) {
  // Only a record that a short file cuts off (or an index outside 0..649) is
  // copied: zeros wherever the file has no bytes, as every field read gives.
  if (m_inFile == nullptr) file.ReadAt(OfficerOffset(officer), m_copy.data(), m_copy.size());
}

std::string OfficerRecord::Name() const {
  char name[NAME_SIZE];
  return std::string(name, NameBytes(name));
}

std::string OfficerRecord::StyleName() const { return std::string(StyleNameBytes()); }

}  // namespace velo
