#include "officer_record.h"

#include "codepage.h"
#include "layout.h"
#include "tables.h"

namespace velo {
namespace {

int Signed8(unsigned char b) { return b >= 128 ? b - 256 : b; }

}  // namespace

int DecodeSigned16(const unsigned char b[2]) { return Signed8(b[0]) + 256 * Signed8(b[1]); }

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

void OfficerRecord::ReadField(long fieldOffset, void* buf, std::size_t n) {
  m_file.Seek(OfficerOffset(m_officer) + fieldOffset);
  m_file.Read(buf, n);
}

unsigned char OfficerRecord::ReadByte(long fieldOffset) {
  unsigned char b = 0;
  ReadField(fieldOffset, &b, 1);
  return b;
}

std::string OfficerRecord::Name() {
  // Surname and given name are each NUL-filled to six bytes; the name shown
  // is both halves with the fill taken out.
  char raw[NAME_SIZE];
  ReadField(OFF_NAME, raw, sizeof raw);
  std::string name;
  for (char c : raw)
    if (c != 0) name += c;
  return name;
}

std::string OfficerRecord::StyleName() {
  char raw[STYLE_NAME_SIZE];
  ReadField(OFF_STYLE_NAME, raw, sizeof raw);
  return std::string(CutAtNul(raw, sizeof raw));
}

int OfficerRecord::Status() {
  unsigned char b[2];
  ReadField(OFF_STATUS, b, 2);
  return Signed8(b[0]);
}

int OfficerRecord::DebutYear() {
  unsigned char b[2];
  ReadField(OFF_DEBUT_YEAR, b, 2);
  return DecodeUnsigned16(b);
}

int OfficerRecord::BirthYear() {
  unsigned char b[2];
  ReadField(OFF_BIRTH_YEAR, b, 2);
  return DecodeUnsigned16(b);
}

int OfficerRecord::CurAbility(int ability) {
  if (ability < 0 || ability >= ABILITY_COUNT) return 0;
  unsigned char b[2];
  ReadField(OFF_CUR_ABILITY + 2 * ability, b, 2);
  return DecodeSigned16(b);
}

int OfficerRecord::MaxAbility(int ability) {
  if (ability < 0 || ability >= ABILITY_COUNT) return 0;
  unsigned char b[2];
  ReadField(OFF_MAX_ABILITY + 2 * ability, b, 2);
  return DecodeSigned16(b);
}

int OfficerRecord::Location() {
  unsigned char b[2];
  ReadField(OFF_LOCATION, b, 2);
  return Signed8(b[0]);
}

int OfficerRecord::Discontent() { return Signed8(ReadByte(OFF_DISCONTENT)); }
int OfficerRecord::Dream() { return Signed8(ReadByte(OFF_DREAM)); }
int OfficerRecord::Ambition() { return ReadByte(OFF_AMBITION_LOYALTY) >> 4; }
int OfficerRecord::Loyalty() { return ReadByte(OFF_AMBITION_LOYALTY) & 15; }
int OfficerRecord::Bravery() { return (ReadByte(OFF_BRAVERY_CALMNESS) & 63) >> 3; }
int OfficerRecord::Calmness() { return ReadByte(OFF_BRAVERY_CALMNESS) & 7; }
int OfficerRecord::GrowthType() { return ReadByte(OFF_GROWTH) >> 6; }

}  // namespace velo
