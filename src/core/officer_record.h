// Reads the fields of one officer record, or the header's game year and date,
// straight from an open save. Every read seeks and reads on each call;
// nothing is cached.
#pragma once

#include "save_file.h"

#include <string>

namespace velo {

int DecodeSigned16(const unsigned char b[2]);    // s(b0) + 256 * s(b1), bytes taken as signed
int DecodeUnsigned16(const unsigned char b[2]);  // b0 + 256 * b1
// The C library's atoi over exactly these bytes (leading blanks, sign, digits).
int AtoiBytes(const unsigned char* bytes, int count);

int ReadGameYear(SaveFile& file);         // header bytes 25..27, atoi rule
std::string ReadDateText(SaveFile& file); // header bytes 25..34 up to the first NUL

// One officer (index 0..649) of an open save. The save must stay open while
// the record is read.
class OfficerRecord {
public:
  OfficerRecord(SaveFile& file, int officer) : m_file(file), m_officer(officer) {}

  int Index() const { return m_officer; }

  std::string Name();        // the 12 name bytes with every NUL dropped
  std::string StyleName();   // the first 4 bytes up to the first NUL
  int Status();              // signed first byte of +34
  int DebutYear();
  int BirthYear();
  int CurAbility(int ability);  // ability 0..4; another number reads 0
  int MaxAbility(int ability);
  int Location();            // signed first byte of +76
  int Discontent();
  int Dream();
  int Ambition();            // high four bits of +118
  int Loyalty();             // low four bits of +118
  int Bravery();             // bits 3..5 of +119
  int Calmness();            // low three bits of +119
  int GrowthType();          // high two bits of +120

private:
  void ReadField(long fieldOffset, void* buf, std::size_t n);
  unsigned char ReadByte(long fieldOffset);

  SaveFile& m_file;
  int m_officer;
};

}  // namespace velo
