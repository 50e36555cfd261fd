// Code tables, their placeholders for codes without an entry, and the headers.
#include "tables.h"

#include "case_names.h"
#include "cells.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velo::test {
namespace {

const std::vector<std::string> kStatus = {"일반", "재야", "미발견", "대기", "포로", "사망", "수색"};
const std::vector<std::string> kDream = {"왕좌", "대의", "재간", "패권", "정복", "출세",
                                         "할거", "유지", "안전", "의협", "은둔"};
const std::vector<std::string> kGrowth = {"만성", "유망주", "보통", "조숙"};
const std::vector<std::string> kAbility = {"통솔", "무력", "지력", "정치", "매력"};
const std::vector<std::string> kPlace = {
    "양평", "북평", "계",   "남피", "업",   "평원", "북해", "진양", "하비", "소패", "복양", "진유", "허창",
    "초",   "여남", "하내", "낙양", "장안", "천수", "안정", "서량", "무도", "한중", "자동", "성도", "강주",
    "영안", "건녕", "완",   "신야", "양양", "강릉", "장사", "영릉", "무릉", "계양", "강하", "건업", "오",
    "회계", "수춘", "여강", "시상", "남해", "교지", "오환", "흉노", "강",   "산월", "남만", "저"};

TEST(CodeTables, EveryEntryAsDocumented) {
  ASSERT_EQ(STATUS_COUNT, 7);
  ASSERT_EQ(PLACE_COUNT, 51);
  ASSERT_EQ(DREAM_COUNT, 11);
  ASSERT_EQ(GROWTH_TYPE_COUNT, 4);
  ASSERT_EQ(ABILITY_COUNT, 5);
  for (int i = 0; i < STATUS_COUNT; ++i) EXPECT_CP949(StatusNames()[i], kStatus[i]) << i;
  for (int i = 0; i < PLACE_COUNT; ++i) EXPECT_CP949(PlaceNames()[i], kPlace[i]) << i;
  for (int i = 0; i < DREAM_COUNT; ++i) EXPECT_CP949(DreamNames()[i], kDream[i]) << i;
  for (int i = 0; i < GROWTH_TYPE_COUNT; ++i) EXPECT_CP949(GrowthTypeNames()[i], kGrowth[i]) << i;
  for (int i = 0; i < ABILITY_COUNT; ++i) EXPECT_CP949(AbilityNames()[i], kAbility[i]) << i;
}

TEST(CodeTables, LookupsInRangeGiveTheEntry) {
  for (int i = 0; i < STATUS_COUNT; ++i) EXPECT_CP949(StatusText(i), kStatus[i]);
  for (int i = 0; i < PLACE_COUNT; ++i) EXPECT_CP949(PlaceText(i), kPlace[i]);
  for (int i = 0; i < DREAM_COUNT; ++i) EXPECT_CP949(DreamText(i), kDream[i]);
  for (int i = 0; i < GROWTH_TYPE_COUNT; ++i) EXPECT_CP949(GrowthTypeText(0, i), kGrowth[i]);
}

struct PlaceholderCase {
  const char* name;  // the case's name
  std::string (*lookup)(int);
  int code;
  std::string expected;
};

class PlaceholderTest : public ::testing::TestWithParam<PlaceholderCase> {};
TEST_P(PlaceholderTest, CodeWithoutEntry) { EXPECT_EQ(GetParam().lookup(GetParam().code), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, PlaceholderTest,
                         ::testing::Values(PlaceholderCase{"StatusPastTable", StatusText, 7, "?7"},
                                           PlaceholderCase{"StatusMinus1", StatusText, -1, "?-1"},
                                           PlaceholderCase{"StatusMinus126", StatusText, -126, "?-126"},
                                           PlaceholderCase{"PlacePastTable", PlaceText, 51, "?51"},
                                           PlaceholderCase{"PlaceMinus128", PlaceText, -128, "?-128"},
                                           PlaceholderCase{"Place127", PlaceText, 127, "?127"},
                                           PlaceholderCase{"Place255", PlaceText, 255, "?255"},
                                           PlaceholderCase{"DreamPastTable", DreamText, 11, "?11"},
                                           PlaceholderCase{"DreamMinus1", DreamText, -1, "?-1"}),
                         ByNameField{});

TEST(CodeTables, GrowthTypeOutsideTableGivesPlaceholder) {
  EXPECT_EQ(GrowthTypeText(0, 4), "?4");
  EXPECT_EQ(GrowthTypeText(0, -1), "?-1");
  EXPECT_CP949(GrowthTypeText(191, 9), "신동");
}

// Every code a signed byte can hold: the table's entry, or a placeholder;
// never a read outside the table (the sanitizer build checks the reads).
TEST(CodeTables, EverySignedByteCodeIsSafe) {
  for (int code = -128; code <= 127; ++code) {
    const std::string status = StatusText(code), place = PlaceText(code), dream = DreamText(code);
    const std::string placeholder = "?" + std::to_string(code);
    if (code >= 0 && code < STATUS_COUNT) {
      EXPECT_CP949(status, kStatus[code]);
    } else {
      EXPECT_EQ(status, placeholder);
    }
    if (code >= 0 && code < PLACE_COUNT) {
      EXPECT_CP949(place, kPlace[code]);
    } else {
      EXPECT_EQ(place, placeholder);
    }
    if (code >= 0 && code < DREAM_COUNT) {
      EXPECT_CP949(dream, kDream[code]);
    } else {
      EXPECT_EQ(dream, placeholder);
    }
  }
}

TEST(ColumnHeaders, TheTwentyFourHeaders) {
  const std::vector<std::string> expected = {
      "성    명", "자",   "꿈",   "소재", "나이", "등장연도", "탄생연도", "현재능력", "통솔", "무력", "지력", "정치",
      "매력",     "최고능력", "통솔", "무력", "지력", "정치",     "매력",     "야망",     "의리", "용맹", "냉정", "성장유형"};
  ASSERT_EQ(COLUMN_COUNT, 24);
  for (int k = 0; k < COLUMN_COUNT; ++k) EXPECT_CP949(ColumnHeaders()[k], expected[k]) << k;
}

}  // namespace
}  // namespace velo::test
