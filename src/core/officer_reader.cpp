/*
 * Reads one officer's fields, or the header's year and date, straight from the open save, seeking
 * and reading on every call. ReadField adds the field offset to the offset of the record in
 * m_nOfficer. SetOfficer or NextOfficer must therefore choose the record before any field getter
 * runs. Each getter then decodes its bytes with the signed or unsigned helpers defined here.
 */
#include "officer_reader.h"

#include "codepage.h"
#include "layout.h"

#include <cstring>

namespace velo {
namespace {

// Two's complement for one byte: 200 reads as -56.
int Signed8(unsigned char b) { return b >= 128 ? b - 256 : b; }

}  // namespace

// Each byte is signed first: {0x10, 0xFF} gives 16 + 256 * -1 = -240.
int DecodeSigned16(const unsigned char b[2]) { return Signed8(b[0]) + 256 * Signed8(b[1]); }

int DecodeUnsigned16(const unsigned char b[2]) { return b[0] + 256 * b[1]; }

// Reads no byte past count; no digits, or a lone sign, yields 0.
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

void OfficerReader::ReadField(long fieldOffset, void* buf, std::size_t n) {
  m_file.Seek(OfficerOffset(m_nOfficer) + fieldOffset);
  m_file.Read(buf, n);
}

int OfficerReader::GetYear() {
  unsigned char b[YEAR_SIZE];
  m_file.Seek(DATE_OFFSET);
  m_file.Read(b, sizeof b);
  return AtoiBytes(b, YEAR_SIZE);
}

std::string OfficerReader::GetDateText() {
  char b[DATE_SIZE];
  m_file.Seek(DATE_OFFSET);
  m_file.Read(b, sizeof b);
  return std::string(CutAtNul(b, sizeof b));
}

void OfficerReader::GetName(char name[13]) {
  char raw[NAME_SIZE];
  ReadField(OFF_NAME, raw, sizeof raw);
  // NULs anywhere are dropped, so the two halves join. The rest of the 13 bytes is zero-filled,
  // which leaves a terminator even when all 12 bytes are used.
  int n = 0;
  for (char c : raw)
    if (c != 0) name[n++] = c;
  std::memset(name + n, 0, 13 - n);
}

void OfficerReader::GetStyleName(char styleName[5]) {
  ReadField(OFF_STYLE_NAME, styleName, STYLE_NAME_SIZE);
  // The caller's buffer needs five bytes to hold this terminator.
  styleName[STYLE_NAME_SIZE] = 0;
}

int OfficerReader::GetStatus() {
  unsigned char b[2];
  ReadField(OFF_STATUS, b, 2);
  return Signed8(b[0]);
}

int OfficerReader::GetDebutYear() {
  unsigned char b[2];
  ReadField(OFF_DEBUT_YEAR, b, 2);
  return DecodeUnsigned16(b);
}

int OfficerReader::GetBirthYear() {
  unsigned char b[2];
  ReadField(OFF_BIRTH_YEAR, b, 2);
  return DecodeUnsigned16(b);
}

int OfficerReader::GetCurAbility(int ability) {
  if (ability < 0 || ability > 4) return 0;
  unsigned char b[2];
  ReadField(OFF_CUR_ABILITY + 2 * ability, b, 2);
  return DecodeSigned16(b);
}

int OfficerReader::GetMaxAbility(int ability) {
  if (ability < 0 || ability > 4) return 0;
  unsigned char b[2];
  ReadField(OFF_MAX_ABILITY + 2 * ability, b, 2);
  return DecodeSigned16(b);
}

int OfficerReader::GetLocation() {
  unsigned char b[2];
  ReadField(OFF_LOCATION, b, 2);
  return Signed8(b[0]);
}

int OfficerReader::GetDiscontent() {
  unsigned char b;
  ReadField(OFF_DISCONTENT, &b, 1);
  return Signed8(b);
}

int OfficerReader::GetDream() {
  unsigned char b;
  ReadField(OFF_DREAM, &b, 1);
  return Signed8(b);
}

int OfficerReader::GetAmbitionLoyalty(int& loyalty) {
  unsigned char b;
  ReadField(OFF_AMBITION_LOYALTY, &b, 1);
  // Ambition and loyalty share a byte: 0x5A gives ambition 5 and loyalty 10.
  loyalty = b & 15;
  return b >> 4;
}

int OfficerReader::GetBraveryCalmness(int& calmness) {
  unsigned char b;
  ReadField(OFF_BRAVERY_CALMNESS, &b, 1);
  // Bits 6 and 7 are masked off: 0x2D gives bravery 5 and calmness 5.
  calmness = b & 7;
  return (b & 63) >> 3;
}

int OfficerReader::GetGrowthType() {
  unsigned char b;
  ReadField(OFF_GROWTH, &b, 1);
  return b >> 6;
}

}  // namespace velo
