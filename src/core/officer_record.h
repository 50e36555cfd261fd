// Reads the fields of one officer record, or the header's game year and date,
// from an open save. A record is located once, when it is made: a record that
// lies wholly inside the file is read in place from the save's bytes in
// memory; one that the end of a short file cuts off is copied once, with zeros
// where the file has no bytes. Every getter then decodes its field from those
// 650 bytes without a seek, a read or a bounds check.
#pragma once

#include "layout.h"
#include "save_file.h"
#include "tables.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velo {

// The byte as two's complement: 128..255 read as -128..-1.
inline int DecodeSigned8(unsigned char b) { return static_cast<signed char>(b); }
int DecodeSigned16(const unsigned char b[2]);    // s(b0) + 256 * s(b1), bytes taken as signed
int DecodeUnsigned16(const unsigned char b[2]);  // b0 + 256 * b1
// The C library's atoi over exactly these bytes (leading blanks, sign, digits).
int AtoiBytes(const unsigned char* bytes, int count);

int ReadGameYear(SaveFile& file);         // header bytes 25..27, atoi rule
std::string ReadDateText(SaveFile& file); // header bytes 25..34 up to the first NUL

// One officer (index 0..649) of an open save. The save must stay open, and
// must not be opened again, while the record is read: a record inside the file
// refers to the save's bytes.
class OfficerRecord {
public:
  OfficerRecord(const SaveFile& file, int officer);

  int Index() const { return m_officer; }

  std::string Name() const;  // the 12 name bytes with every NUL dropped
  // Name()'s bytes written to `out`; returns how many (at most NAME_SIZE).
  std::size_t NameBytes(char (&out)[NAME_SIZE]) const {
    // Surname and given name are each NUL-filled to six bytes; the name shown
    // is both halves with the fill taken out.
    const unsigned char* raw = At(OFF_NAME);
    std::size_t size = 0;
#pragma GCC unroll 12
    for (int i = 0; i < NAME_SIZE; ++i) {
      out[size] = static_cast<char>(raw[i]);
      size += raw[i] != 0;
    }
    return size;
  }
  std::string StyleName() const;  // the first 4 bytes up to the first NUL
  // StyleName()'s bytes, in place: valid while the record and its save are.
  std::string_view StyleNameBytes() const {
    const char* raw = reinterpret_cast<const char*>(At(OFF_STYLE_NAME));
    std::size_t size = 0;
    while (size < STYLE_NAME_SIZE && raw[size] != 0) ++size;
    return std::string_view(raw, size);
  }
  int Status() const { return DecodeSigned8(At(OFF_STATUS)[0]); }  // signed first byte of +34
  int DebutYear() const { return Unsigned16(OFF_DEBUT_YEAR); }
  int BirthYear() const { return Unsigned16(OFF_BIRTH_YEAR); }
  // ability 0..4; another number reads 0
  int CurAbility(int ability) const {
    return ability < 0 || ability >= ABILITY_COUNT ? 0 : Signed16(OFF_CUR_ABILITY + 2 * ability);
  }
  int MaxAbility(int ability) const {
    return ability < 0 || ability >= ABILITY_COUNT ? 0 : Signed16(OFF_MAX_ABILITY + 2 * ability);
  }
  int Location() const { return DecodeSigned8(At(OFF_LOCATION)[0]); }  // signed first byte of +76
  int Discontent() const { return DecodeSigned8(At(OFF_DISCONTENT)[0]); }
  int Dream() const { return DecodeSigned8(At(OFF_DREAM)[0]); }
  int Ambition() const { return At(OFF_AMBITION_LOYALTY)[0] >> 4; }        // high four bits of +118
  int Loyalty() const { return At(OFF_AMBITION_LOYALTY)[0] & 15; }         // low four bits of +118
  int Bravery() const { return (At(OFF_BRAVERY_CALMNESS)[0] & 63) >> 3; }  // bits 3..5 of +119
  int Calmness() const { return At(OFF_BRAVERY_CALMNESS)[0] & 7; }         // low three bits of +119
  int GrowthType() const { return At(OFF_GROWTH)[0] >> 6; }                // high two bits of +120

private:
  // The record's bytes: in the save when it holds them all, else the copy.
  // Chosen on each call so that a copied record never points into another's copy.
  const unsigned char* At(long fieldOffset) const {
    return (m_inFile != nullptr ? m_inFile : m_copy.data()) + fieldOffset;
  }
  int Unsigned16(long fieldOffset) const {
    const unsigned char* b = At(fieldOffset);
    return b[0] + 256 * b[1];
  }
  int Signed16(long fieldOffset) const {
    const unsigned char* b = At(fieldOffset);
    return DecodeSigned8(b[0]) + 256 * DecodeSigned8(b[1]);
  }

  int m_officer;
  const unsigned char* m_inFile;  // null when the file cuts the record off
  std::array<unsigned char, OFFICER_RECORD_SIZE> m_copy;  // filled only then
};

}  // namespace velo
