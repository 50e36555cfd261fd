// Reads one officer's fields (or the game year) straight from the open save.
#pragma once

#include "save_file.h"

#include <string>

namespace velo {

int DecodeSigned16(const unsigned char b[2]);    // s(b0) + 256 * s(b1), bytes taken as signed
int DecodeUnsigned16(const unsigned char b[2]);  // b0 + 256 * b1
// The C library's atoi over exactly these bytes (leading blanks, sign, digits).
int AtoiBytes(const unsigned char* bytes, int count);

// The reader state of the list view: the open save and the current record.
// Every getter seeks and reads on each call; nothing is cached.
class OfficerReader {
public:
  SaveFile m_file;
  int m_nOfficer = 0;
  int m_bLoaded = 0;

  void SetOfficer(int officer) { m_nOfficer = officer; }
  int GetOfficer() const { return m_nOfficer; }
  int NextOfficer() { return ++m_nOfficer; }
  void SetLoaded(int loaded) { m_bLoaded = loaded; }
  int IsLoaded() const { return m_bLoaded; }

  int GetYear();                           // header bytes 25..27, atoi rule
  std::string GetDateText();               // header bytes 25..34 up to the first NUL
  void GetName(char name[13]);             // 12 bytes, NULs dropped, then NUL-filled
  void GetStyleName(char styleName[5]);    // 4 bytes, then a NUL
  int GetStatus();                         // signed first byte of +34
  int GetDebutYear();
  int GetBirthYear();
  int GetCurAbility(int ability);          // ability 0..4; another number reads 0
  int GetMaxAbility(int ability);
  int GetLocation();                       // signed first byte of +76
  int GetDiscontent();
  int GetDream();
  int GetAmbitionLoyalty(int& loyalty);    // returns ambition
  int GetBraveryCalmness(int& calmness);   // returns bravery
  int GetGrowthType();

private:
  void ReadField(long fieldOffset, void* buf, std::size_t n);
};

}  // namespace velo
