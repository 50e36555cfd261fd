// The test save builder itself: fields land where the reader looks, bad
// input is refused, and the generated saves hold what they promise.
#include "save_builder.h"

#include "layout.h"
#include "officer_record.h"
#include "slots.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velo::test {
namespace {

// A new save is exactly SAVE_MIN_SIZE bytes and its date text begins with the digits 190. Both
// owner bytes of treasure 35, the last index since 36 is out of range, are 0xFF, and officer 0's
// status is zero.
TEST(SaveBuilder, FreshSave) {
  const SaveBuilder save;
  ASSERT_EQ(save.Data().size(), SAVE_MIN_SIZE);
  EXPECT_EQ(save.Data()[25], '1');
  EXPECT_EQ(save.Data()[26], '9');
  EXPECT_EQ(save.Data()[27], '0');
  EXPECT_EQ(save.Data()[TreasureOffset(35) + OFF_OWNER], 0xFF);
  EXPECT_EQ(save.Data()[TreasureOffset(35) + OFF_OWNER + 1], 0xFF);
  EXPECT_EQ(save.Data()[OfficerOffset(0) + OFF_STATUS], 0);
}

// Each name half takes six bytes: the family name at the record's start and the given name at byte
// 6, each followed by NUL. The style name starts at byte 12 and must match K's code page 949 form.
TEST(SaveBuilder, TextsAreCodePage949NulFilled) {
  SaveBuilder save;
  save.Officer(1).Name("똠", "a").StyleName("다라마");
  const long r = OfficerOffset(1);
  const auto& d = save.Data();
  EXPECT_EQ(d[r], 0x8C);
  EXPECT_EQ(d[r + 1], 0x63);
  EXPECT_EQ(d[r + 2], 0);
  EXPECT_EQ(d[r + 6], 'a');
  EXPECT_EQ(d[r + 7], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d[r + 12]), 6), K("다라마"));
}

// Current ability 4 sits 8 bytes into the current block, two bytes per ability; maximum ability 0
// is at the start of its block. Every value, including ones far outside a byte, must come back
// unchanged through DecodeSigned16.
TEST(SaveBuilder, AbilitiesReadBackThroughTheSignedByteRule) {
  for (int v : {0, 1, 80, 127, 128, 144, 255, 356, -1, -112, -128, -129, -300, 32639, -32896}) {
    SaveBuilder save;
    save.Officer(2).Cur(4, v).Max(0, v);
    const unsigned char* cur = &save.Data()[OfficerOffset(2) + OFF_CUR_ABILITY + 8];
    const unsigned char* max = &save.Data()[OfficerOffset(2) + OFF_MAX_ABILITY];
    EXPECT_EQ(DecodeSigned16(cur), v);
    EXPECT_EQ(DecodeSigned16(max), v);
  }
}

// Setters change only their own bits: 0xC0 | 5<<3 | 3 gives 0xEB, 2<<6 | 0x0F gives 0x8F, and
// 10<<4 | 7 gives 0xA7. Bravery therefore sits above calmness, growth in the top two bits, and
// ambition in the high nibble.
TEST(SaveBuilder, BitFieldsKeepTheUnusedBits) {
  SaveBuilder save;
  save.Officer(0).Byte(OFF_BRAVERY_CALMNESS, 0xC0).BraveryCalmness(5, 3);
  save.Officer(0).Byte(OFF_GROWTH, 0x0F).Growth(2);
  save.Officer(0).AmbitionLoyalty(10, 7);
  EXPECT_EQ(save.Data()[OfficerOffset(0) + OFF_BRAVERY_CALMNESS], 0xEB);
  EXPECT_EQ(save.Data()[OfficerOffset(0) + OFF_GROWTH], 0x8F);
  EXPECT_EQ(save.Data()[OfficerOffset(0) + OFF_AMBITION_LOYALTY], 0xA7);
}

// Text too long for its field or not encodable, and numbers past their field's range, raise
// invalid_argument. An officer, treasure, byte or save offset past its limit raises out_of_range.
TEST(SaveBuilder, RefusesWhatDoesNotFit) {
  SaveBuilder save;
  EXPECT_THROW(save.Officer(0).Name("가나다라", ""), std::invalid_argument);  // 8 bytes in a 6-byte half
  EXPECT_THROW(save.Officer(0).Name("\xF0\x9F\x98\x80", ""), std::invalid_argument);
  EXPECT_THROW(save.Officer(0).StyleName("가나다라"), std::invalid_argument);
  EXPECT_THROW(save.Officer(0).RawName("1234567890123"), std::invalid_argument);
  EXPECT_THROW(save.Treasure(0, "가나다라마바", 0), std::invalid_argument);  // 12 bytes
  EXPECT_THROW(save.Description(std::string(55, 'x')), std::invalid_argument);
  EXPECT_THROW(save.DateText("190년 03월 "), std::invalid_argument);
  EXPECT_THROW(save.Officer(0).Status(256), std::invalid_argument);
  EXPECT_THROW(save.Officer(0).AmbitionLoyalty(16, 0), std::invalid_argument);
  EXPECT_THROW(save.Officer(0).BraveryCalmness(0, 8), std::invalid_argument);
  EXPECT_THROW(save.Officer(0).Growth(4), std::invalid_argument);
  EXPECT_THROW(save.Officer(0).BirthYear(65536), std::invalid_argument);
  EXPECT_THROW(save.Officer(0).Cur(5, 1), std::invalid_argument);
  EXPECT_THROW(save.Officer(0).Cur({1, 2, 3}), std::invalid_argument);
  EXPECT_THROW(save.Treasure(0, "검", 65536), std::invalid_argument);
  EXPECT_THROW(save.Officer(650), std::out_of_range);
  EXPECT_THROW(save.Treasure(36, "검", 0), std::out_of_range);
  EXPECT_THROW(save.Officer(0).Byte(650, 0), std::out_of_range);
  EXPECT_THROW(save.Bytes(static_cast<long>(SAVE_MIN_SIZE), {1}), std::out_of_range);
  EXPECT_THROW(Cp949("\xE0\xB8\x81"), std::invalid_argument);
  // After truncating the data to 100 bytes, even officer 0's record lies past the end, so a write
  // to it is refused.
  save.Truncate(100);
  EXPECT_THROW(save.Officer(0).Status(2), std::out_of_range);
}

// FullSave must give every record status 2 and a nonempty name. At least one name fills all 12
// bytes and at least one style name is empty. The same seed must give the same bytes, and another
// seed different ones.
TEST(SaveBuilder, FullSaveListsEveryRecordAsUndiscovered) {
  const SaveBuilder save = FullSave(1);
  ASSERT_EQ(save.Data().size(), SAVE_MIN_SIZE);
  int twelveByteNames = 0, emptyStyles = 0;
  for (int i = 0; i < OFFICER_COUNT; ++i) {
    const long r = OfficerOffset(i);
    EXPECT_EQ(save.Data()[r + OFF_STATUS], 2) << i;
    EXPECT_NE(save.Data()[r], 0) << i;
    bool full = true;
    for (int b = 0; b < 12; ++b) full = full && save.Data()[r + b] != 0;
    twelveByteNames += full;
    emptyStyles += save.Data()[r + OFF_STYLE_NAME] == 0;
  }
  EXPECT_GT(twelveByteNames, 0);
  EXPECT_GT(emptyStyles, 0);
  EXPECT_EQ(FullSave(1).Data(), save.Data());  // deterministic
  EXPECT_NE(FullSave(2).Data(), save.Data());
}

class DemoSavesTest : public InTempDir {};

// Only slots 1, 2, 3, 5 and 8 are written, into a nested folder that does not exist beforehand.
// Each description, read back, must hold a date that begins with two year digits and contains 년.
TEST_F(DemoSavesTest, WritesFiveSlotsIntoANewFolder) {
  const auto written = WriteDemoSaves("demo/inner");
  EXPECT_EQ(written, (std::vector<std::string>{"Saveda01.s6", "Saveda02.s6", "Saveda03.s6", "Saveda05.s6",
                                               "Saveda08.s6"}));
  for (int s = 1; s <= 10; ++s) {
    const std::filesystem::path p = std::filesystem::path("demo/inner") / SlotFileName(s);
    const bool present = s == 1 || s == 2 || s == 3 || s == 5 || s == 8;
    EXPECT_EQ(std::filesystem::exists(p), present) << s;
    if (!present) continue;
    const auto description = ReadSlotDescription(p.string());
    ASSERT_TRUE(description.has_value());
    // The date text (bytes 25..34) starts with the year digits.
    ASSERT_GE(description->size(), 21u);
    const std::string date = description->substr(11, 10);
    EXPECT_TRUE(date[0] >= '1' && date[0] <= '2' && date[1] >= '0' && date[1] <= '9') << Cp949ToUtf8(date);
    EXPECT_NE(Cp949ToUtf8(date).find("년"), std::string::npos);
  }
  // Writing again overwrites.
  EXPECT_NO_THROW(WriteDemoSaves("demo/inner"));
}

}  // namespace
}  // namespace velo::test
