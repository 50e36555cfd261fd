// The field reader: decoders, the year digits, bit fields, names, and the
// reads of short files.
#include "case_names.h"
#include "officer_record.h"
#include "save_file.h"

#include "layout.h"
#include "save_builder.h"
#include "tables.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace velo::test {
namespace {

struct Bytes2Case {
  const char* name;  // the case's name
  // b0 is the low byte and b1 the high byte: 0x64, 0x01 gives 0x164 = 356.
  unsigned char b0, b1;
  int expected;
};

class DecodeSigned16Test : public ::testing::TestWithParam<Bytes2Case> {};
// Each byte counts as a signed char, and the result is b0 + b1 * 256, not a two's-complement
// 16-bit value. For example 0xFF, 0xFF gives -1 + (-1) * 256 = -257, and 0x80, 0x80 gives -128 -
// 32768 = -32896.
TEST_P(DecodeSigned16Test, SignedBytes) {
  const unsigned char b[2] = {GetParam().b0, GetParam().b1};
  EXPECT_EQ(DecodeSigned16(b), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, DecodeSigned16Test,
                         ::testing::Values(Bytes2Case{"Positive", 0x50, 0x00, 80},
                                           Bytes2Case{"HighByteOne", 0x64, 0x01, 356},
                                           Bytes2Case{"LowByteHighBit", 0x90, 0x00, -112},  // not 144
                                           Bytes2Case{"HighByteFF", 0x00, 0xFF, -256},
                                           Bytes2Case{"BothFF", 0xFF, 0xFF, -257},
                                           Bytes2Case{"Both7F", 0x7F, 0x7F, 32639},
                                           Bytes2Case{"Both80", 0x80, 0x80, -32896}, Bytes2Case{"Zero", 0x00, 0x00, 0}),
                         ByNameField{});

class DecodeUnsigned16Test : public ::testing::TestWithParam<Bytes2Case> {};
// The result is b0 + b1 * 256 with both bytes unsigned: 0xBE, 0x00 gives 190 and 0xFF, 0xFF gives
// 65535.
TEST_P(DecodeUnsigned16Test, UnsignedBytes) {
  const unsigned char b[2] = {GetParam().b0, GetParam().b1};
  EXPECT_EQ(DecodeUnsigned16(b), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, DecodeUnsigned16Test,
                         ::testing::Values(Bytes2Case{"Year190", 0xBE, 0x00, 190},
                                           Bytes2Case{"LowByteHighBit", 0x90, 0x00, 144},
                                           Bytes2Case{"BothFF", 0xFF, 0xFF, 65535},
                                           Bytes2Case{"HighByteOne", 0x00, 0x01, 256},
                                           Bytes2Case{"Zero", 0x00, 0x00, 0}),
                         ByNameField{});

struct AtoiCase {
  const char* name;  // the case's name
  std::string bytes;
  int expected;
};

class AtoiBytesTest : public ::testing::TestWithParam<AtoiCase> {};
// The function reads like C's atoi over the given bytes. It skips leading spaces, tabs and
// newlines, accepts one sign, then takes digits until the first non-digit. With no digit the
// result is 0, as in "- 1", where the blank after the sign stops the read. A NUL or a non-ASCII
// first byte also ends or prevents the number.
TEST_P(AtoiBytesTest, AsTheCLibrary) {
  const std::string& s = GetParam().bytes;
  EXPECT_EQ(AtoiBytes(reinterpret_cast<const unsigned char*>(s.data()), static_cast<int>(s.size())),
            GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, AtoiBytesTest,
                         ::testing::Values(AtoiCase{"ThreeDigits", "190", 190}, AtoiCase{"LeadingBlank", " 90", 90},
                                           AtoiCase{"StopsAtLetter", "19A", 19}, AtoiCase{"Letters", "abc", 0},
                                           AtoiCase{"Negative", "-12", -12}, AtoiCase{"PlusSign", "+5x", 5},
                                           AtoiCase{"LeadingTabAndNewline", "\t\n7", 7},
                                           AtoiCase{"BlanksAndMinusOnly", "  -", 0},
                                           AtoiCase{"BlankAfterMinus", "- 1", 0},
                                           AtoiCase{"StopsAtNul",
                                                    std::string("1\0"
                                                                "9",
                                                                3),
                                                    1},
                                           AtoiCase{"Empty", "", 0},
                                           AtoiCase{"LeadingHangul",
                                                    "\xB3\xE2"
                                                    "1",
                                                    0}),
                         ByNameField{});

TEST(AtoiBytes, ReadsOnlyTheBytesGiven) {
  const unsigned char digits[] = {'1', '9', '0', '7', '5'};
  // The array has no terminating NUL, and only 3 of its 5 bytes are read, so the result is 190
  // rather than 19075.
  EXPECT_EQ(AtoiBytes(digits, 3), 190);
}

// ---------------------------------------------------------------- reads from a save

class ReaderTest : public ::testing::Test {
protected:
  // Opens the builder's bytes as a save and reads record `officer` of it.
  OfficerRecord Open(const SaveBuilder& save, int officer = 0) {
    // The record is read from m_file, which OpenFile has just loaded.
    OpenFile(save);
    return OfficerRecord(m_file, officer);
  }
  SaveFile& OpenFile(const SaveBuilder& save) {
    // The builder's bytes are kept in a member, so the buffer given to OpenBytes stays alive as
    // long as the fixture. A second OpenFile call replaces both the buffer and the open save.
    m_bytes = save.Data();
    m_file.OpenBytes(m_bytes.data(), m_bytes.size());
    return m_file;
  }
  std::vector<unsigned char> m_bytes;
  SaveFile m_file;
};

struct YearCase {
  const char* name;  // the case's name
  std::vector<std::uint8_t> bytes;
  int expected;
};

class GetYearTest : public ReaderTest, public ::testing::WithParamInterface<YearCase> {};
TEST_P(GetYearTest, ReadsTheThreeYearDigits) {
  SaveBuilder save;
  long at = DATE_OFFSET;
  // The digits are written one byte at a time from DATE_OFFSET, so NUL bytes and other non-digits
  // can be placed too.
  for (std::uint8_t b : GetParam().bytes) save.PutByte(at++, b);
  // Without this limit the digits "190" followed by '7' would read as 1907.
  save.Bytes(DATE_OFFSET + 3, {'7'});  // the byte after the digits never counts
  EXPECT_EQ(ReadGameYear(OpenFile(save)), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, GetYearTest,
                         ::testing::Values(YearCase{"Year190", {0x31, 0x39, 0x30}, 190},
                                           YearCase{"LeadingBlank", {0x20, 0x39, 0x30}, 90},
                                           YearCase{"StopsAtLetter", {0x31, 0x39, 0x41}, 19},
                                           YearCase{"Letters", {'a', 'b', 'c'}, 0}, YearCase{"Nuls", {0, 0, 0}, 0},
                                           YearCase{"Year208", {'2', '0', '8'}, 208}),
                         ByNameField{});

TEST_F(ReaderTest, DateTextEndsAtNulOrAfterTenBytes) {
  SaveBuilder save;
  // "190년 03월" fills exactly ten bytes in the save: 3 digits, 2 bytes for 년, 1 space, 2 digits and
  // 2 bytes for 월. The 'Z' right after the field must not join the text.
  save.DateText("190년 03월");
  save.Bytes(DATE_OFFSET + DATE_SIZE, {'Z'});
  EXPECT_CP949(ReadDateText(OpenFile(save)), "190년 03월");
  SaveBuilder shortDate;
  // A shorter date ends at the NUL that follows it.
  shortDate.DateText("194년");
  EXPECT_CP949(ReadDateText(OpenFile(shortDate)), "194년");
}

struct BitCase {
  const char* name;  // the case's name
  std::uint8_t byte;
  int high, low;
};

class AmbitionLoyaltyTest : public ReaderTest, public ::testing::WithParamInterface<BitCase> {};
// Ambition is the high nibble and loyalty the low one: 0xA7 gives 10 and 7.
TEST_P(AmbitionLoyaltyTest, SplitsTheByte) {
  SaveBuilder save;
  save.Officer(7).Byte(OFF_AMBITION_LOYALTY, GetParam().byte);
  OfficerRecord r = Open(save, 7);
  EXPECT_EQ(r.Ambition(), GetParam().high);
  EXPECT_EQ(r.Loyalty(), GetParam().low);
}
INSTANTIATE_TEST_SUITE_P(Cases, AmbitionLoyaltyTest,
                         ::testing::Values(BitCase{"Mixed", 0xA7, 10, 7}, BitCase{"AllOnes", 0xFF, 15, 15},
                                           BitCase{"AllZeros", 0x00, 0, 0}, BitCase{"LowNibbleOnly", 0x0F, 0, 15},
                                           BitCase{"HighNibbleOnly", 0xF0, 15, 0}),
                         ByNameField{});

class BraveryCalmnessTest : public ReaderTest, public ::testing::WithParamInterface<BitCase> {};
// Bravery is bits 3 to 5 and calmness bits 0 to 2. For example 0xEB = 1110 1011 gives bravery 101
// = 5 and calmness 011 = 3, and the top bits 11 are dropped.
TEST_P(BraveryCalmnessTest, IgnoresBitsSixAndSeven) {
  SaveBuilder save;
  save.Officer(7).Byte(OFF_BRAVERY_CALMNESS, GetParam().byte);
  OfficerRecord r = Open(save, 7);
  EXPECT_EQ(r.Bravery(), GetParam().high);
  EXPECT_EQ(r.Calmness(), GetParam().low);
}
INSTANTIATE_TEST_SUITE_P(Cases, BraveryCalmnessTest,
                         ::testing::Values(BitCase{"MixedWithTopBits", 0xEB, 5, 3}, BitCase{"AllOnes", 0xFF, 7, 7},
                                           BitCase{"TopBitsOnly", 0xC0, 0, 0}, BitCase{"BraveryOnly", 0x38, 7, 0},
                                           BitCase{"CalmnessOnly", 0x07, 0, 7}),
                         ByNameField{});

struct GrowthCase {
  const char* name;  // the case's name
  std::uint8_t byte;
  int officer;
  int type;
  const char* text;
};

class GrowthTest : public ReaderTest, public ::testing::WithParamInterface<GrowthCase> {};
// The growth type is the top two bits (0x8F gives 2, 0x40 gives 1, 0xC0 gives 3). The text depends
// on both index and type. Officers 191 and 405 read 신동 whatever their bits, even 0x00. Others read
// the text of their type, so 404 and 406 get 조숙 for type 3.
TEST_P(GrowthTest, TopTwoBitsAndTheProdigies) {
  SaveBuilder save;
  save.Officer(GetParam().officer).Byte(OFF_GROWTH, GetParam().byte);
  OfficerRecord r = Open(save, GetParam().officer);
  EXPECT_EQ(r.GrowthType(), GetParam().type);
  EXPECT_CP949(GrowthTypeText(r.Index(), r.GrowthType()), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, GrowthTest,
    ::testing::Values(GrowthCase{"Ordinary", 0x8F, 0, 2, "보통"}, GrowthCase{"Prodigy191", 0x8F, 191, 2, "신동"},
                      GrowthCase{"Prodigy405", 0x8F, 405, 2, "신동"}, GrowthCase{"LateBloomer", 0x3F, 190, 0, "만성"},
                      GrowthCase{"Promising", 0x40, 192, 1, "유망주"}, GrowthCase{"Early404", 0xC0, 404, 3, "조숙"},
                      GrowthCase{"Early406", 0xC0, 406, 3, "조숙"},
                      GrowthCase{"Prodigy191WithZeroBits", 0x00, 191, 0, "신동"}),
    ByNameField{});

struct SignedByteCase {
  const char* name;  // the case's name
  std::uint8_t first, second;
  int expected;
};

class StatusLocationTest : public ReaderTest, public ::testing::WithParamInterface<SignedByteCase> {};
// Only the first byte counts, and it is read as a signed char: 0x82 gives -126. A second byte of
// 0x80 or 0x01 changes nothing.
TEST_P(StatusLocationTest, FirstByteSignedSecondIgnored) {
  SaveBuilder save;
  save.Officer(3).Byte(OFF_STATUS, GetParam().first).Byte(OFF_STATUS + 1, GetParam().second);
  save.Officer(3).Byte(OFF_LOCATION, GetParam().first).Byte(OFF_LOCATION + 1, GetParam().second);
  OfficerRecord r = Open(save, 3);
  EXPECT_EQ(r.Status(), GetParam().expected);
  EXPECT_EQ(r.Location(), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, StatusLocationTest,
                         ::testing::Values(SignedByteCase{"Two", 0x02, 0x7F, 2}, SignedByteCase{"Five", 0x05, 0x80, 5},
                                           SignedByteCase{"HighBitNegative", 0x82, 0x00, -126},
                                           SignedByteCase{"AllOnes", 0xFF, 0xFF, -1},
                                           SignedByteCase{"Largest", 0x7F, 0x01, 127},
                                           SignedByteCase{"Smallest", 0x80, 0x00, -128}),
                         ByNameField{});

TEST_F(ReaderTest, DreamAndDiscontentAreSignedBytes) {
  SaveBuilder save;
  // Setting the byte after each field to 0x01 would add 256 if the fields were two bytes wide. The
  // reads show they are single signed bytes.
  save.Officer(9).Dream(0xFF).Discontent(0x90).Byte(OFF_DREAM + 1, 0x01).Byte(OFF_DISCONTENT + 1, 0x01);
  // Officer 10 holds different values, which shows that neighbouring records do not share these
  // bytes.
  save.Officer(10).Dream(10).Discontent(55);
  OfficerRecord r = Open(save, 9);
  EXPECT_EQ(r.Dream(), -1);
  EXPECT_EQ(r.Discontent(), -112);
  OfficerRecord next(m_file, 10);
  EXPECT_EQ(next.Dream(), 10);
  EXPECT_EQ(next.Discontent(), 55);
}

TEST_F(ReaderTest, YearsAndAbilitiesAtTheirOffsets) {
  SaveBuilder save;
  // A debut year of 65535 reads back whole, so that year is unsigned.
  save.Officer(649).DebutYear(65535).BirthYear(190).Cur({80, 70, 60, 50, 40}).Max({91, 92, 93, 94, 95});
  // Raw ability bytes 90 00 (current 매력) read as -112 by the signed-byte rule.
  save.Officer(649).Byte(OFF_CUR_ABILITY + 8, 0x90).Byte(OFF_CUR_ABILITY + 9, 0x00);
  // Officer 649 is the last record, which shows that its far fields are still inside the built
  // save.
  OfficerRecord r = Open(save, 649);
  EXPECT_EQ(r.DebutYear(), 65535);
  EXPECT_EQ(r.BirthYear(), 190);
  const int cur[] = {80, 70, 60, 50, -112};
  const int max[] = {91, 92, 93, 94, 95};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(r.CurAbility(k), cur[k]) << k;
    EXPECT_EQ(r.MaxAbility(k), max[k]) << k;
  }
  // Ability numbers outside 0..4 read 0 and never another field.
  EXPECT_EQ(r.CurAbility(5), 0);
  EXPECT_EQ(r.CurAbility(-1), 0);
  EXPECT_EQ(r.MaxAbility(5), 0);
}

TEST_F(ReaderTest, LastOfficerLastByteIsByte519586) {
  SaveBuilder save;
  save.PutByte(519586, 0xC0);  // growth byte of officer 649
  save.PutByte(519466, 'A');   // first name byte of officer 649
  OfficerRecord r = Open(save, 649);
  EXPECT_EQ(r.GrowthType(), 3);
  // Every byte of the name except the first is NUL, and all NULs are dropped, so the name is just
  // "A".
  EXPECT_EQ(r.Name(), "A");
}

struct NameCase {
  const char* name;      // the case's name
  std::string raw;       // the 12 stored bytes (shorter: NUL-filled)
  std::string expected;  // compacted
};

class GetNameTest : public ReaderTest, public ::testing::WithParamInterface<NameCase> {};
// Name removes every NUL among the 12 bytes instead of stopping at the first. That is how a
// surname and given name padded with NULs join into one string.
TEST_P(GetNameTest, DropsEveryNul) {
  SaveBuilder save;
  save.Officer(1).RawName(GetParam().raw);
  save.Officer(1).Byte(OFF_STYLE_NAME, 'S');  // the byte after the name never joins it
  EXPECT_EQ(Open(save, 1).Name(), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, GetNameTest,
                         ::testing::Values(
                             // surname 가 (2 bytes + 4 NULs), given name 나다라 minus one syllable (4 bytes + 2 NULs)
                             NameCase{"SurnameAndGivenNameWithNuls",
                                      std::string("\xB0\xA1\0\0\0\0\xB3\xAA\xB4\xD9\0\0", 12),
                                      "\xB0\xA1\xB3\xAA\xB4\xD9"},
                             NameCase{"AllNuls", std::string(12, '\0'), ""},
                             NameCase{"TwelveBytesNoNul", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},  // 12 bytes, no NUL: whole
                             NameCase{"EveryOtherByteNul", std::string("\0A\0B\0C\0D\0E\0F", 12), "ABCDEF"},
                             NameCase{"OnlyLastByte", std::string("\0\0\0\0\0\0\0\0\0\0\0Z", 12), "Z"}),
                         ByNameField{});

TEST_F(ReaderTest, NameOfTwelveSyllableBytesStaysWhole) {
  SaveBuilder save;
  save.Officer(2).Name("한가람", "바람결");
  const std::string name = Open(save, 2).Name();
  // Six syllables of two bytes each fill all twelve bytes, leaving no NUL to drop.
  EXPECT_EQ(name.size(), 12u);
  EXPECT_CP949(name, "한가람바람결");
}

struct StyleCase {
  const char* name;  // the case's name
  std::string raw;
  std::string expected;
};

class GetStyleNameTest : public ReaderTest, public ::testing::WithParamInterface<StyleCase> {};
// StyleName takes at most four bytes and stops at the first NUL. Unlike Name, it does not skip the
// NUL and go on, so "\xB4\xD9\0\xB6" gives only the first two bytes.
TEST_P(GetStyleNameTest, FourBytesThenNul) {
  SaveBuilder save;
  long at = OfficerOffset(4) + OFF_STYLE_NAME;
  for (char c : GetParam().raw) save.PutByte(at++, static_cast<std::uint8_t>(c));
  EXPECT_EQ(Open(save, 4).StyleName(), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, GetStyleNameTest,
    ::testing::Values(StyleCase{"CutToFourBytes", "\xB4\xD9\xB6\xF3\xB8\xB6", "\xB4\xD9\xB6\xF3"},  // 다라마 -> 다라
                      StyleCase{"LeadingNul", std::string("\0\xB4\xD9\xB6\xF3", 5), ""},
                      StyleCase{"NulInside", std::string("\xB4\xD9\0\xB6", 4), "\xB4\xD9"},  // no compaction
                      StyleCase{"FourAscii", "ABCD", "ABCD"}),
    ByNameField{});

TEST_F(ReaderTest, FieldsPastTheEndOfAShortFileReadZero) {
  SaveBuilder save;
  save.Officer(3).Name("가", "나").Status(2).DebutYear(200).BirthYear(170).Cur({9, 9, 9, 9, 9}).Location(5);
  save.Officer(3).AmbitionLoyalty(15, 15).BraveryCalmness(7, 7).Growth(3);
  // Fields that end within the first 40 bytes of record 3 survive, and every later field reads 0.
  // Record 649 lies wholly past the end, so it reads 0 as well.
  save.Truncate(OfficerOffset(3) + 40);  // the birth year is the last whole item
  OfficerRecord r = Open(save, 3);
  EXPECT_CP949(r.Name(), "가나");
  EXPECT_EQ(r.Status(), 2);
  EXPECT_EQ(r.DebutYear(), 200);
  EXPECT_EQ(r.BirthYear(), 170);
  EXPECT_EQ(r.CurAbility(0), 0);
  EXPECT_EQ(r.Location(), 0);
  EXPECT_EQ(r.Ambition(), 0);
  EXPECT_EQ(r.Loyalty(), 0);
  EXPECT_EQ(r.Bravery(), 0);
  EXPECT_EQ(r.Calmness(), 0);
  EXPECT_EQ(r.GrowthType(), 0);
  EXPECT_EQ(OfficerRecord(m_file, 649).Status(), 0);
}

TEST_F(ReaderTest, ItemCutInTheMiddleKeepsTheBytesPresent) {
  SaveBuilder save;
  save.Officer(0).DebutYear(0x1234);
  // The cut leaves only the debut year's first byte. 0x1234 reads back as 0x34, which shows that
  // the low byte is stored first.
  save.Truncate(OfficerOffset(0) + OFF_DEBUT_YEAR + 1);
  EXPECT_EQ(Open(save, 0).DebutYear(), 0x34);
}

TEST_F(ReaderTest, EmptyFileReadsZeroEverywhere) {
  SaveBuilder save;
  save.Truncate(0);
  OfficerRecord r = Open(save, 0);
  // With no bytes at all, the year, date, name and status all read as zero or empty instead of
  // failing.
  EXPECT_EQ(ReadGameYear(m_file), 0);
  EXPECT_EQ(ReadDateText(m_file), "");
  EXPECT_EQ(r.Name(), "");
  EXPECT_EQ(r.Status(), 0);
}

// A record that a short file cuts off reads from its own copy of the bytes;
// a copy of it must keep reading its bytes after the first is gone and its
// memory holds another record.
TEST_F(ReaderTest, CopyOfACutOffRecordOutlivesTheFirst) {
  SaveBuilder save;
  save.Officer(6).Name("다", "라").DebutYear(77);
  save.Truncate(OfficerOffset(6) + 40);
  SaveFile& file = OpenFile(save);
  // std::optional lets the first record be destroyed and another built in the same storage. A copy
  // that still pointed into the first record's bytes would then see record 649's zeros.
  std::optional<OfficerRecord> first(std::in_place, file, 6);
  const OfficerRecord copy = *first;
  first.reset();
  first.emplace(file, 649);  // all zeros, in the same memory
  EXPECT_CP949(copy.Name(), "다라");
  EXPECT_EQ(copy.DebutYear(), 77);
  // The new record in that memory reads its own empty name, while the copy still has "다라".
  EXPECT_EQ(first->Name(), "");
}

}  // namespace
}  // namespace velo::test
