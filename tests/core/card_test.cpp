// The officer card: texts from a list row and from a save record, the D-Day
// count and its text.
#include "case_names.h"
#include "officer_card.h"
#include "officer_search.h"

#include "layout.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace velo::test {
namespace {

using CardTexts = std::map<std::string, std::string>;  // member key -> UTF-8 text

// Fails unless expected names exactly the CARD_FIELD_COUNT keys, one per field. Each card text,
// held in code page 949, is compared with its UTF-8 expectation through EXPECT_CP949.
void ExpectCard(const OfficerCard& card, const CardTexts& expected) {
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(CARD_FIELD_COUNT));
  for (const CardField& f : CardFields) {
    const auto it = expected.find(f.key);
    ASSERT_NE(it, expected.end()) << f.key;
    EXPECT_CP949(f.Of(card), it->second) << "member " << f.key;
  }
}

// Writing each field's index into it and then reading all back proves no two fields share a
// member, since a shared one would show the later index. The spot checks tie keys to members:
// Growth, bound last, holds 20, and CurAbility1 at index 6 is curAbility[0].
TEST(CardFields, BindingOrderAndTexts) {
  const std::vector<std::string> expected = {
      "DDay",        "Place",       "Dream",       "Age",         "DebutYear",   "BirthYear",   "CurAbility1",
      "CurAbility2", "CurAbility3", "CurAbility4", "CurAbility5", "MaxAbility1", "MaxAbility2", "MaxAbility3",
      "MaxAbility4", "MaxAbility5", "NameTitle",   "MaxTitle",    "CurTitle",    "Other",       "Growth"};
  ASSERT_EQ(CARD_FIELD_COUNT, 21);
  for (int i = 0; i < CARD_FIELD_COUNT; ++i) EXPECT_EQ(CardFields[i].key, expected[i]) << i;
  // Every field names a text of its own.
  OfficerCard card;
  for (int i = 0; i < CARD_FIELD_COUNT; ++i) CardFields[i].Of(card) = std::to_string(i);
  for (int i = 0; i < CARD_FIELD_COUNT; ++i) EXPECT_EQ(CardFields[i].Of(card), std::to_string(i)) << i;
  EXPECT_EQ(card.growth, "20");
  EXPECT_EQ(card.dDay, "0");
  EXPECT_EQ(card.curAbility[0], "6");
  EXPECT_EQ(card.maxAbility[4], "15");
}

// The label before each ability's value, in the window's card and the page's
// alike; a number that is no ability has none.
TEST(CardAbilityLabel, NameAndColonOfEachAbility) {
  // Labels follow ability numbers 0 to 4; -1 and ABILITY_COUNT lie just outside that range and
  // give an empty label.
  const std::vector<std::string> shown = {CardAbilityLabel(0), CardAbilityLabel(1), CardAbilityLabel(2),
                                          CardAbilityLabel(3), CardAbilityLabel(4)};
  EXPECT_EQ(shown, (std::vector<std::string>{"통솔:", "무력:", "지력:", "정치:", "매력:"}));
  EXPECT_EQ(CardAbilityLabel(-1), "");
  EXPECT_EQ(CardAbilityLabel(ABILITY_COUNT), "");
}

// ---------------------------------------------------------------- GetDDay

struct DDayCase {
  const char* name;  // the case's name
  int year, month, day;
  int expected;
};

class GetDDayTest : public ::testing::TestWithParam<DDayCase> {};
// Counts are days to 3 January 2002, which itself gives 0. For example, 1 January 2002 gives 2,
// and 3 February 2002 gives -31.
TEST_P(GetDDayTest, ExactDaysToThirdOfJanuary2002) {
  EXPECT_EQ(GetDDay(GetParam().year, GetParam().month, GetParam().day), GetParam().expected);
}
// February 2000 counts 29 days: 28 February is 675, the leap day 674 and 1 March 673. In 2001, 28
// February (309) is directly followed by 1 March (308). Dates far from 1999 to 2002 still count
// every day, e.g. 1 March 1900 gives 37198.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetDDayTest,
    ::testing::Values(DDayCase{"Oct31Of1999", 1999, 10, 31, 795}, DDayCase{"Nov1Of1999", 1999, 11, 1, 794},
                      DDayCase{"TargetDay", 2002, 1, 3, 0}, DDayCase{"DayAfterTarget", 2002, 1, 4, -1},
                      DDayCase{"MonthAfterTarget", 2002, 2, 3, -31}, DDayCase{"Oct1Of1999", 1999, 10, 1, 825},
                      DDayCase{"Nov4Of1999", 1999, 11, 4, 791}, DDayCase{"Nov30Of2001", 2001, 11, 30, 34},
                      DDayCase{"Dec1Of2001", 2001, 12, 1, 33}, DDayCase{"Dec31Of2001", 2001, 12, 31, 3},
                      DDayCase{"Jan1Of2002", 2002, 1, 1, 2}, DDayCase{"Jan2Of2002", 2002, 1, 2, 1},
                      // across the leap day of 2000, and February 2001 without one
                      DDayCase{"Feb28Of2000", 2000, 2, 28, 675}, DDayCase{"LeapDayOf2000", 2000, 2, 29, 674},
                      DDayCase{"Mar1Of2000", 2000, 3, 1, 673}, DDayCase{"Feb28Of2001", 2001, 2, 28, 309},
                      DDayCase{"Mar1Of2001", 2001, 3, 1, 308}, DDayCase{"Feb2Of2000", 2000, 2, 2, 701},
                      // before the table's first month, and long after the target
                      DDayCase{"Jan1Of1999", 1999, 1, 1, 1098}, DDayCase{"Dec31Of1998", 1998, 12, 31, 1099},
                      DDayCase{"Jan1Of1990", 1990, 1, 1, 4385}, DDayCase{"Mar1Of1900", 1900, 3, 1, 37198},
                      DDayCase{"LeapDayOf2004", 2004, 2, 29, -787}, DDayCase{"Mar1Of2004", 2004, 3, 1, -788},
                      DDayCase{"Dec15Of2026", 2026, 12, 15, -9112}),
    ByNameField{});

// The call without a date must land more than 8000 days, roughly 22 years, past the target.
TEST(GetDDay, TodayIsLongAfterTheTarget) { EXPECT_LT(GetDDay(), -8000); }

struct DDayTextCase {
  const char* name;  // the case's name
  int dday;
  std::string before;
  std::string after;
};

class SetDDayTextTest : public ::testing::TestWithParam<DDayTextCase> {};
// Zero replaces any text with the marker, and a positive count is written as plain decimal. A
// negative count leaves the existing text as it was, empty or not.
TEST_P(SetDDayTextTest, Rule) {
  OfficerCard card;
  card.dDay = GetParam().before;
  SetDDayText(card, GetParam().dday);
  EXPECT_EQ(card.dDay, GetParam().after);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, SetDDayTextTest,
    ::testing::Values(DDayTextCase{"TargetDay", 0, "", "*^^*"}, DDayTextCase{"TargetDayReplacesText", 0, "x", "*^^*"},
                      DDayTextCase{"FiveDays", 5, "", "5"}, DDayTextCase{"Days795", 795, "", "795"},
                      DDayTextCase{"OneDay", 1, "", "1"}, DDayTextCase{"Days1234", 1234, "", "1234"},
                      DDayTextCase{"OneDayPastLeavesEmpty", -1, "", ""},
                      DDayTextCase{"MonthPastLeavesEmpty", -31, "", ""}, DDayTextCase{"PastKeepsText", -1, "x", "x"}),
    ByNameField{});

// ---------------------------------------------------------------- from a list row

class CardFromRowTest : public ::testing::Test {
protected:
  // Appends a row and fills its 24 cells with the code page 949 form of each UTF-8 text; the
  // vector must hold at least 24 entries.
  void Row(const std::vector<std::string>& utf8Cells) {
    const int r = m_store.RowCount();
    m_store.AppendRow();
    for (int c = 0; c < 24; ++c) m_store.SetCell(r, c, K(utf8Cells[static_cast<std::size_t>(c)]));
  }
  TextStore m_store;
};

// Traced from this row: cells 0 and 1 make the name title, 2 is the dream, 3 the place, and 4 to 6
// age, debut and birth year. Cell 7 is the current average, 8 to 12 the current abilities, 13 the
// maximum average and 14 to 18 the maximum abilities. Cells 19 to 22 go to the other line and 23
// is growth. Cells keep their spaces, and discontent shows *** in this form.
TEST_F(CardFromRowTest, CopiesTheCellsAsTheyStand) {
  Row({"가나다", "라마", "패권", "업",   " 21", "185", "170", " 60.0", " 80", " 70", " 60", " 50",
       " 40",    " 98.0", "100", " 99", " 98", " 97", " 96", " 9",    "12",  " 5",  " 3",  "보통"});
  ExpectCard(CardFromRow(m_store, 0, 795),
             {{"DDay", "795"},
              {"Place", "업"},
              {"Dream", "패권"},
              {"Age", " 21"},
              {"DebutYear", "185"},
              {"BirthYear", "170"},
              {"CurAbility1", " 80"},
              {"CurAbility2", " 70"},
              {"CurAbility3", " 60"},
              {"CurAbility4", " 50"},
              {"CurAbility5", " 40"},
              {"MaxAbility1", "100"},
              {"MaxAbility2", " 99"},
              {"MaxAbility3", " 98"},
              {"MaxAbility4", " 97"},
              {"MaxAbility5", " 96"},
              {"NameTitle", "가나다(라마)"},
              {"MaxTitle", "최고능력: 98.0"},
              {"CurTitle", "현재능력: 60.0"},
              {"Other", "불만도:***    야망: 9/15    의리:12/15    용맹: 5/7    냉정: 3/7    "},
              {"Growth", "보통"}});
}

// Without a style name the title is the name without brackets. "최고능력:" is joined straight to its
// cell, so the cell's own padding decides the spacing, and a count of 0 shows the marker.
TEST_F(CardFromRowTest, EmptyStyleNameGivesTheNameAlone) {
  Row({"한가람바람결", "", "은둔", "계", "  1", "190", "190", "100.0", "100", "100", "100", "100",
       "100", "  1.4", "  1", "  1", "  1", "  2", "  2", "15", "15", " 7", " 7", "신동"});
  const OfficerCard card = CardFromRow(m_store, 0, 0);
  EXPECT_CP949(card.nameTitle, "한가람바람결");
  EXPECT_CP949(card.curTitle, "현재능력:100.0");
  EXPECT_CP949(card.maxTitle, "최고능력:  1.4");
  EXPECT_CP949(card.other, "불만도:***    야망:15/15    의리:15/15    용맹: 7/7    냉정: 7/7    ");
  EXPECT_EQ(card.dDay, "*^^*");
}

// Empty cells leave only the fixed text, labels and the /15 and /7 bounds, around nothing.
TEST_F(CardFromRowTest, EmptyCellsAreShownEmpty) {
  Row(std::vector<std::string>(24, ""));
  const OfficerCard card = CardFromRow(m_store, 0, -3);
  EXPECT_EQ(card.nameTitle, "");
  EXPECT_CP949(card.other, "불만도:***    야망:/15    의리:/15    용맹:/7    냉정:/7    ");
  EXPECT_CP949(card.curTitle, "현재능력:");
  EXPECT_EQ(card.dDay, "");  // a negative count leaves it empty
}

// After SwapRows the card follows the position, not the row first appended there.
TEST_F(CardFromRowTest, ReadsTheRowNowAtThatPosition) {
  Row({"B", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""});
  Row({"A", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""});
  m_store.SwapRows(0, 1);
  EXPECT_EQ(CardFromRow(m_store, 0, 1).nameTitle, "A");
  EXPECT_EQ(CardFromRow(m_store, 1, 1).nameTitle, "B");
}

// ---------------------------------------------------------------- from a record

class CardFromRecordTest : public ::testing::Test {
protected:
  // The save's bytes are kept in a fixture member beside m_file rather than in a local, so the
  // buffer passed to OpenBytes stays alive with the file. Each call reopens m_file on a new copy;
  // the year defaults to 190 and the count to 5.
  OfficerCard Card(const SaveBuilder& save, int officer, int year = 190, int dday = 5) {
    m_bytes = save.Data();
    m_file.OpenBytes(m_bytes.data(), m_bytes.size());
    OfficerRecord record(m_file, officer);
    return CardFromRecord(record, year, dday);
  }
  std::vector<unsigned char> m_bytes;
  SaveFile m_file;
};

// From a record, the age is computed (190 - 170 + 1 = 21) and the status follows the style name
// inside the brackets. The other line pads discontent to three and ambition and loyalty to two,
// but not bravery or calmness, and has no trailing spaces, unlike the row form.
TEST_F(CardFromRecordTest, EveryText) {
  SaveBuilder save;
  save.Officer(12).Name("가", "나").StyleName("다라").Status(0).Dream(10).Location(38).BirthYear(170);
  save.Officer(12).DebutYear(185).Cur({80, 70, 60, 50, 40}).Max({100, 99, 98, 97, 96}).Discontent(30);
  save.Officer(12).AmbitionLoyalty(10, 7).BraveryCalmness(5, 3).Growth(1);
  ExpectCard(Card(save, 12, 190, 794),
             {{"DDay", "794"},
              {"Place", "오"},
              {"Dream", "은둔"},
              {"Age", "21"},
              {"DebutYear", "185"},
              {"BirthYear", "170"},
              {"CurAbility1", " 80"},
              {"CurAbility2", " 70"},
              {"CurAbility3", " 60"},
              {"CurAbility4", " 50"},
              {"CurAbility5", " 40"},
              {"MaxAbility1", "100"},
              {"MaxAbility2", " 99"},
              {"MaxAbility3", " 98"},
              {"MaxAbility4", " 97"},
              {"MaxAbility5", " 96"},
              {"NameTitle", "가나(다라:일반)"},
              {"MaxTitle", "최고능력: 98.0"},
              {"CurTitle", "현재능력: 60.0"},
              {"Other", "불만도: 30    야망:10/15    의리: 7/15    용맹:5/7    냉정:3/7"},
              {"Growth", "유망주"}});
}

struct CaptionCase {
  const char* name;   // the case's name
  std::string style;  // UTF-8
  int status;
  std::string expected;
};

class NameCaptionTest : public CardFromRecordTest, public ::testing::WithParamInterface<CaptionCase> {};
// The style name keeps at most four bytes, so "다라마" becomes "다라", and an empty one drops the
// colon. A status without text shows ? and the byte read as signed: 0x82 is 130, and 130 - 256 =
// -126.
TEST_P(NameCaptionTest, StyleNameColonAndStatus) {
  SaveBuilder save;
  save.Officer(3).Name("가", "나").StyleName(GetParam().style).Status(GetParam().status);
  EXPECT_CP949(Card(save, 3).nameTitle, GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, NameCaptionTest,
                         ::testing::Values(CaptionCase{"StyleNameServing", "다라", 0, "가나(다라:일반)"},
                                           CaptionCase{"NoStyleNameServing", "", 0, "가나(일반)"},
                                           CaptionCase{"Dead", "다라", 5, "가나(다라:사망)"},
                                           CaptionCase{"NoStyleNameUndiscovered", "", 2, "가나(미발견)"},
                                           CaptionCase{"StyleNameCutToFourBytes", "다라마", 6,
                                                       "가나(다라:수색)"},  // four bytes only
                                           CaptionCase{"OneSyllableStyleNameFree", "운", 1, "가나(운:재야)"},
                                           CaptionCase{"UnknownStatus", "다라", 7, "가나(다라:?7)"},
                                           CaptionCase{"NegativeStatus", "다라", 0x82, "가나(다라:?-126)"}),
                         ByNameField{});

struct AgeCase {
  const char* name;  // the case's name
  int year, birth;
  std::string expected;
};

class CardAgeTest : public CardFromRecordTest, public ::testing::WithParamInterface<AgeCase> {};
// Age is year - birth + 1, right-aligned in two characters. 190 and 190 give " 1", and a birth
// year one past the year gives " 0". 195 gives -4, and 141 shows that a longer value is not cut.
TEST_P(CardAgeTest, TwoCharacters) {
  SaveBuilder save;
  save.Officer(0).BirthYear(GetParam().birth);
  EXPECT_EQ(Card(save, 0, GetParam().year).age, GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, CardAgeTest,
                         ::testing::Values(AgeCase{"TwentyOne", 190, 170, "21"}, AgeCase{"One", 190, 190, " 1"},
                                           AgeCase{"NinetyOne", 190, 100, "91"}, AgeCase{"ThreeDigits", 190, 50, "141"},
                                           AgeCase{"BornAfterYear", 190, 195, "-4"},
                                           AgeCase{"BornYearAfter", 190, 191, " 0"}),
                         ByNameField{});

struct OtherCase {
  const char* name;  // the case's name
  int discontent, ambition, loyalty, bravery, calmness;
  std::string expected;
};

class OtherLineTest : public CardFromRecordTest, public ::testing::WithParamInterface<OtherCase> {};
// The discontent byte is read as signed and right-aligned to three: 0xFF gives -1, and 0x90 (144)
// gives 144 - 256 = -112, which runs to four characters.
TEST_P(OtherLineTest, RealDiscontentUnpaddedTraits) {
  const OtherCase& p = GetParam();
  SaveBuilder save;
  save.Officer(40).Discontent(p.discontent).AmbitionLoyalty(p.ambition, p.loyalty).BraveryCalmness(p.bravery, p.calmness);
  EXPECT_CP949(Card(save, 40).other, p.expected);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, OtherLineTest,
    ::testing::Values(
        OtherCase{"Typical", 30, 10, 7, 5, 3, "불만도: 30    야망:10/15    의리: 7/15    용맹:5/7    냉정:3/7"},
        OtherCase{"AllZero", 0, 0, 0, 0, 0, "불만도:  0    야망: 0/15    의리: 0/15    용맹:0/7    냉정:0/7"},
        OtherCase{"AllHighest", 100, 15, 15, 7, 7, "불만도:100    야망:15/15    의리:15/15    용맹:7/7    냉정:7/7"},
        OtherCase{"DiscontentMinus1", 0xFF, 1, 2, 3, 4,
                  "불만도: -1    야망: 1/15    의리: 2/15    용맹:3/7    냉정:4/7"},
        OtherCase{"DiscontentMinus112", 0x90, 9, 9, 1, 1,
                  "불만도:-112    야망: 9/15    의리: 9/15    용맹:1/7    냉정:1/7"}),
    ByNameField{});

struct AverageCaptionCase {
  const char* name;  // the case's name
  std::vector<int> five;
  std::string cur;
};

class AverageCaptionTest : public CardFromRecordTest, public ::testing::WithParamInterface<AverageCaptionCase> {};
// Both blocks get the same five values, so both titles show the same average, padded to five with
// one decimal. For example, 1+1+1+2+2 = 7 and 7 / 5 = 1.4, shown as "  1.4"; 387 / 5 = 77.4.
TEST_P(AverageCaptionTest, PaddedToFive) {
  const auto& f = GetParam().five;
  SaveBuilder save;
  for (int k = 0; k < 5; ++k) save.Officer(8).Cur(k, f[static_cast<std::size_t>(k)]).Max(k, f[static_cast<std::size_t>(k)]);
  const OfficerCard card = Card(save, 8);
  EXPECT_CP949(card.curTitle, "현재능력:" + GetParam().cur);
  EXPECT_CP949(card.maxTitle, "최고능력:" + GetParam().cur);
}
INSTANTIATE_TEST_SUITE_P(Cases, AverageCaptionTest,
                         ::testing::Values(AverageCaptionCase{"Sixty", {80, 70, 60, 50, 40}, " 60.0"},
                                           AverageCaptionCase{"OnePointFour", {1, 1, 1, 2, 2}, "  1.4"},
                                           AverageCaptionCase{"Hundred", {100, 100, 100, 100, 100}, "100.0"},
                                           AverageCaptionCase{"SeventySevenPointFour", {90, 80, 77, 70, 70}, " 77.4"},
                                           AverageCaptionCase{"Negative", {-1, -1, -1, -2, -2}, " -1.4"}),
                         ByNameField{});

// The growth text depends on the officer as well as the code: code 3 reads 신동 for officer 405 but
// 조숙 for 404, and code 0 gives 신동 for 191. A dream or place code without a name shows ? and its
// signed value, so 0xFB (251) becomes -5.
TEST_F(CardFromRecordTest, ProdigiesAndPlaceholders) {
  SaveBuilder save;
  save.Officer(191).Growth(0).Dream(11).Location(0xFB);
  save.Officer(405).Growth(3).Dream(-128).Location(51);
  save.Officer(404).Growth(3);
  EXPECT_CP949(Card(save, 191).growth, "신동");
  EXPECT_EQ(Card(save, 191).dream, "?11");
  EXPECT_EQ(Card(save, 191).place, "?-5");
  EXPECT_CP949(Card(save, 405).growth, "신동");
  EXPECT_EQ(Card(save, 405).dream, "?-128");
  EXPECT_EQ(Card(save, 405).place, "?51");
  EXPECT_CP949(Card(save, 404).growth, "조숙");
}

// The record form keeps the same count rule: -1 leaves the D-Day text empty and 0 shows the
// marker.
TEST_F(CardFromRecordTest, NegativeCountLeavesDDayEmpty) {
  SaveBuilder save;
  EXPECT_EQ(Card(save, 0, 190, -1).dDay, "");
  EXPECT_EQ(Card(save, 0, 190, 0).dDay, "*^^*");
}

}  // namespace
}  // namespace velo::test
