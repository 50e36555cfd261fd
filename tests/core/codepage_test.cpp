// Code page 949 conversion: the extended syllables, bad bytes, fixed fields.
#include "codepage.h"

#include "case_names.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace velo::test {
namespace {

struct DecodeCase {
  const char* name;  // the case's name
  std::string cp949;
  std::string utf8;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, DecodesToUtf8) { EXPECT_EQ(Cp949ToUtf8(GetParam().cp949), GetParam().utf8); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTest,
    ::testing::Values(DecodeCase{"Empty", "", ""}, DecodeCase{"Ascii", "Saveda01", "Saveda01"},
                      DecodeCase{"StandardSyllables", "\xB9\xCC\xB9\xDF\xB0\xDF", "미발견"},
                      // Extended syllables outside the 2350 of the national standard.
                      DecodeCase{"ExtendedSyllable", "\x8C\x63", "똠"},
                      DecodeCase{"FirstExtendedSyllable", "\x81\x41", "갂"},
                      DecodeCase{"LastExtendedSyllable", "\xC6\x52", "힣"}, DecodeCase{"MiddleDot", "\xA1\xA4", "·"},
                      // Bytes that are not code page 949 become U+FFFD and decoding goes on.
                      DecodeCase{"ByteFF", "\xFF", "\xEF\xBF\xBD"},
                      DecodeCase{"Byte80BetweenAscii",
                                 "A\x80"
                                 "B",
                                 "A\xEF\xBF\xBD"
                                 "B"},
                      DecodeCase{"ByteFFBetweenSyllables", "\xB0\xA1\xFF\xB3\xAA", "가\xEF\xBF\xBD나"},
                      // A lead byte cut off at the end of the text.
                      DecodeCase{"LeadCutOffAtEnd", "\xB0\xA1\xB3", "가\xEF\xBF\xBD"}),
    ByNameField{});

// The edges of the lead and trail byte ranges, as the converter takes them.
// Leads run from 0x81 to 0xFE; trails from 0x41 to 0x5A, 0x61 to 0x7A and
// 0x81 to 0xFE. A byte just outside is not part of a character: a lone lead
// becomes U+FFFD and the byte after it is read on its own (ASCII stays, a byte
// of 0x80 or more is another U+FFFD). A lead with a trail that the code page
// leaves unassigned (0xC9 and 0xFE rows, user-defined) is one U+FFFD.
struct BoundaryCase {
  const char* name;
  std::string cp949;
  std::string utf8;
};

class DecodeBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(DecodeBoundaryTest, DecodesAsTheConverterDoes) {
  EXPECT_EQ(Cp949ToUtf8(GetParam().cp949), GetParam().utf8) << Hex(GetParam().cp949);
}

constexpr char kBad[] = "\xEF\xBF\xBD";  // U+FFFD

INSTANTIATE_TEST_SUITE_P(
    Edges, DecodeBoundaryTest,
    ::testing::Values(
        // Leads.
        BoundaryCase{"lead_80_is_no_lead", "\x80\x41", std::string(kBad) + "A"},
        BoundaryCase{"lead_81_first_lead", "\x81\x41", "갂"},
        BoundaryCase{"lead_FE_unassigned_row", "\xFE\xA1", kBad},
        BoundaryCase{"lead_FF_is_no_lead", "\xFF\x41", std::string(kBad) + "A"},
        BoundaryCase{"lead_FF_then_high_byte", "\xFF\xA1", std::string(kBad) + kBad},
        // Trails after the first lead.
        BoundaryCase{"trail_40_below_first_range", "\x81\x40", std::string(kBad) + "@"},
        BoundaryCase{"trail_41_first_of_upper_letters", "\x81\x41", "갂"},
        BoundaryCase{"trail_5A_last_of_upper_letters", "\x81\x5A", "갴"},
        BoundaryCase{"trail_5B_between_ranges", "\x81\x5B", std::string(kBad) + "["},
        BoundaryCase{"trail_60_between_ranges", "\x81\x60", std::string(kBad) + "`"},
        BoundaryCase{"trail_61_first_of_lower_letters", "\x81\x61", "갵"},
        BoundaryCase{"trail_7A_last_of_lower_letters", "\x81\x7A", "걕"},
        BoundaryCase{"trail_7B_after_lower_letters", "\x81\x7B", std::string(kBad) + "{"},
        BoundaryCase{"trail_80_below_high_range", "\x81\x80", std::string(kBad) + kBad},
        BoundaryCase{"trail_81_first_high", "\x81\x81", "걖"},
        BoundaryCase{"trail_FE_last_high", "\x81\xFE", "괓"},
        BoundaryCase{"trail_FF_no_trail", "\x81\xFF", std::string(kBad) + kBad},
        // The national standard's rows.
        BoundaryCase{"first_standard_syllable", "\xB0\xA1", "가"},
        BoundaryCase{"last_standard_syllable", "\xC8\xFE", "힝"},
        BoundaryCase{"user_defined_row", "\xC9\xA1", kBad},
        BoundaryCase{"last_hanja", "\xFD\xFE", "詰"}),
    [](const ::testing::TestParamInfo<BoundaryCase>& info) { return std::string(info.param.name); });

TEST(EncodeCp949, EncodesHangulAndAscii) {
  std::string out;
  ASSERT_TRUE(EncodeCp949("똠", out));
  EXPECT_EQ(out, "\x8C\x63");
  ASSERT_TRUE(EncodeCp949("미발견", out));
  EXPECT_EQ(out, "\xB9\xCC\xB9\xDF\xB0\xDF");
  ASSERT_TRUE(EncodeCp949(") - Velo 장수탐색기", out));
  EXPECT_EQ(out, ") - Velo \xC0\xE5\xBC\xF6\xC5\xBD\xBB\xF6\xB1\xE2");
  ASSERT_TRUE(EncodeCp949("", out));
  EXPECT_EQ(out, "");
}

struct NoFormCase {
  const char* name;  // the case's name
  std::string utf8;
};

class EncodeCp949Fails : public ::testing::TestWithParam<NoFormCase> {};

TEST_P(EncodeCp949Fails, LeavesOutEmpty) {
  std::string out = "previous";
  EXPECT_FALSE(EncodeCp949(GetParam().utf8, out));
  EXPECT_EQ(out, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, EncodeCp949Fails,
                         ::testing::Values(NoFormCase{"Emoji", "\xF0\x9F\x98\x80"},
                                           NoFormCase{"EmojiBetweenHangul", "가\xF0\x9F\x98\x80나"},
                                           NoFormCase{"Thai", "\xE0\xB8\x81"}, NoFormCase{"NotUtf8", "\xFF\xFE"},
                                           NoFormCase{"Utf8CutShort", "가\xEA\xB0"}),
                         ByNameField{});

TEST(Codepage, RoundTripsEverySyllable) {
  // All 11172 modern syllables have a code page 949 form and come back unchanged.
  for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
    const std::string utf8{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (c & 0x3F))};
    std::string cp;
    ASSERT_TRUE(EncodeCp949(utf8, cp)) << "U+" << std::hex << static_cast<unsigned>(c);
    ASSERT_EQ(cp.size(), 2u);
    ASSERT_EQ(Cp949ToUtf8(cp), utf8);
  }
}

struct CutCase {
  const char* name;  // the case's name
  std::string field;
  std::string expected;
};

class CutAtNulTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutAtNulTest, EndsAtFirstNulOrFieldEnd) {
  const std::string& f = GetParam().field;
  EXPECT_EQ(std::string(CutAtNul(f.data(), f.size())), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CutAtNulTest,
                         ::testing::Values(CutCase{"NulInMiddle", std::string("ab\0cd", 5), "ab"},
                                           CutCase{"NulFirst", std::string("\0abcd", 5), ""},
                                           CutCase{"NoNul", std::string("abcde", 5), "abcde"},
                                           CutCase{"EmptyField", std::string("", 0), ""},
                                           CutCase{"NulLast", std::string("abcd\0", 5), "abcd"}),
                         ByNameField{});

TEST(CutAtNul, NeverLooksPastTheWidth) {
  const char field[] = {'a', 'b', 'c', 'X', 'Y', 0};
  EXPECT_EQ(CutAtNul(field, 3), "abc");
}

}  // namespace
}  // namespace velo::test
