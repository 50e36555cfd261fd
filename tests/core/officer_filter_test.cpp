// The filter line: words, comparisons on number and text columns, several
// conditions, alternatives, negation, typed forms, and what a broken line gives.
#include "officer_filter.h"

#include "columns.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace velo::test {
namespace {

// One officer's inputs; MakeList turns each field into the SaveBuilder call of the same meaning.
struct Officer {
  const char* surname;
  const char* givenName;
  const char* styleName;
  int dream;
  int place;
  int age;  // in the save's year 192
  int debutYear;
  // Abilities in column order 통솔, 무력, 지력, 정치, 매력, as the cases show: 무력>=96 picks 관우 (97) and 장비
  // (96) at index 1, and 통솔>90 picks only 제갈량 (92) at index 0.
  std::array<int, 5> cur;
  std::array<int, 5> max;
  // 야망>=10 의리<=12 keeps 제갈량 (13, 12) and 방통 (10, 8) but not 관우, whose ambition is 9.
  int ambition, loyalty, bravery, calmness;
  int growth;
};

// A small list as a load fills it, so the cells carry the padding blanks
// a save gives ("  7", " 77.4"). Birth years follow from the ages.
// Places: 0 양평, 7 진양, 29 신야, 30 양양. Dreams: 0 왕좌, 1 대의, 2 재간, 5 출세.
// Growth: 0 만성, 1 유망주, 2 보통, 3 조숙.
const Officer kOfficers[] = {
    {"조", "운", "자룡", 1, 30, 25, 185, {80, 95, 70, 60, 85}, {85, 98, 75, 65, 90}, 5, 14, 7, 6, 2},
    {"관", "우", "운장", 1, 29, 40, 180, {90, 97, 75, 62, 93}, {95, 99, 80, 70, 95}, 9, 15, 7, 5, 0},
    {"제갈", "량", "공명", 0, 30, 17, 200, {92, 38, 100, 95, 92}, {99, 40, 100, 98, 95}, 13, 12, 2, 7, 3},
    {"장", "비", "익덕", 2, 0, -3, 185, {85, 96, 30, 22, 45}, {88, 99, 35, 30, 50}, 6, 14, 7, 1, 1},
    {"방", "통", "사원", 5, 7, 7, 190, {60, 30, 95, 88, 40}, {70, 35, 98, 92, 50}, 10, 8, 3, 6, 2},
};

// Every officer gets status 2 so that the load lists them all, in table order, since the record
// index counts up from 0.
TextStore MakeList() {
  SaveBuilder save;
  // The year 192, from which ages are reckoned.
  save.DateText("192");
  int index = 0;
  for (const Officer& o : kOfficers) {
    // BirthYear inverts the list's age rule (year - birth + 1): age 25 gives 168 and age 40 gives
    // 153, which is why 탄생연도<160 picks only 관우.
    save.Officer(index++)
        .Status(2)
        .Name(o.surname, o.givenName)
        .StyleName(o.styleName)
        .Dream(o.dream)
        .Location(o.place)
        .BirthYear(192 - o.age + 1)
        .DebutYear(o.debutYear)
        .Cur({o.cur[0], o.cur[1], o.cur[2], o.cur[3], o.cur[4]})
        .Max({o.max[0], o.max[1], o.max[2], o.max[3], o.max[4]})
        .AmbitionLoyalty(o.ambition, o.loyalty)
        .BraveryCalmness(o.bravery, o.calmness)
        .Growth(o.growth);
  }
  return LoadedRows(save);
}

// Column 0 holds the name. The names come back in the order in which matchingRows returns the
// rows.
std::vector<std::string> ShownNames(const OfficerFilter& filter, const TextStore& rows) {
  std::vector<std::string> names;
  for (const int row : filter.matchingRows(rows)) names.push_back(Cp949ToUtf8(rows.GetCell(row, 0)));
  return names;
}

// Table order, which is also the list order every expectation uses.
const std::vector<std::string> kEveryone = {"조운", "관우", "제갈량", "장비", "방통"};

struct MatchCase {
  const char* name;
  const char* filter;  // as typed, UTF-8
  std::vector<std::string> shown;
};

class FilterMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(FilterMatchTest, ShowsTheRowsThatPassInListOrder) {
  const TextStore rows = MakeList();
  const OfficerFilter filter(GetParam().filter);
  // An invalid filter passes every row, so validity is checked first; otherwise a parse error
  // could look like a match that shows everyone.
  ASSERT_TRUE(filter.isValid()) << filter.error();
  EXPECT_EQ(ShownNames(filter, rows), GetParam().shown) << "filter: " << GetParam().filter;
}

// Expected names follow from kOfficers. TwoNotEqualsHoldForAll keeps everyone because alternatives
// are joined by or, and each age differs from 25 or from 40. NegatedRange keeps the ages outside 0
// to 20, which are 25, 40 and -3. TouchingRanges gives 방통 at 7, 제갈량 at 17 and 조운 at 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterMatchTest,
    ::testing::Values(
        MatchCase{"EmptyShowsEveryone", "", kEveryone},
        MatchCase{"BlanksOnlyShowEveryone", "  \t ", kEveryone},
        // The two questions a player asks most.
        MatchCase{"WhoIsInAPlace", "양양", {"조운", "제갈량"}},
        MatchCase{"WhoseMaximumAbilityReaches", "최고무력>=90", {"조운", "관우", "장비"}},
        // Words look inside 성명, 자, 꿈 and 소재 only.
        MatchCase{"WordInsideName", "갈", {"제갈량"}},
        MatchCase{"WordInStyleName", "공명", {"제갈량"}},
        MatchCase{"WordInDream", "출세", {"방통"}},
        MatchCase{"WordPartOfPlaces", "양", {"조운", "제갈량", "장비", "방통"}},
        MatchCase{"WordDoesNotLookAtNumbers", "95", {}},
        MatchCase{"WordDoesNotLookAtGrowthType", "조숙", {}},
        // A word matches whole characters: the hanja coded E7 BE straddles the
        // two syllables of 양양 (BE E7 BE E7) and is not inside it.
        MatchCase{"WordMatchesWholeCharactersOnly", "\xe7\x8d\xb0", {}},
        // Current and maximum abilities are different columns.
        MatchCase{"AbilityAloneIsTheCurrentOne", "무력>=96", {"관우", "장비"}},
        MatchCase{"CurrentSpelledOut", "현재무력>=96", {"관우", "장비"}},
        MatchCase{"MaximumAbility", "최고무력>=99", {"관우", "장비"}},
        MatchCase{"MaximumIntelligenceEqual", "최고지력=100", {"제갈량"}},
        MatchCase{"Greater", "통솔>90", {"제갈량"}},
        MatchCase{"Less", "정치<60", {"장비"}},
        MatchCase{"LessEqual", "정치<=60", {"조운", "장비"}},
        MatchCase{"NotEqual", "매력!=92", {"조운", "관우", "장비", "방통"}},
        MatchCase{"NotEqualAngleForm", "매력<>92", {"조운", "관우", "장비", "방통"}},
        MatchCase{"DoubledEqual", "매력==92", {"제갈량"}},
        MatchCase{"ReversedGreaterEqual", "무력=>96", {"관우", "장비"}},
        // Averages have one decimal: 조운 78.0 and 82.6, 관우 83.4 and 87.8,
        // 제갈량 83.4 and 86.4.
        MatchCase{"CurrentAverageWholeNumber", "현재능력>78", {"관우", "제갈량"}},
        MatchCase{"CurrentAverageWithDecimal", "현재능력=83.4", {"관우", "제갈량"}},
        MatchCase{"MaximumAverageShort", "최고>=82.6", {"조운", "관우", "제갈량"}},
        MatchCase{"Ages", "나이<20", {"제갈량", "장비", "방통"}},
        MatchCase{"NegativeAge", "나이<0", {"장비"}},
        MatchCase{"NegativeNumberAfterOperator", "나이=-3", {"장비"}},
        MatchCase{"DebutYearAlias", "등장>=190", {"제갈량", "방통"}},
        MatchCase{"BirthYear", "탄생연도<160", {"관우"}},
        MatchCase{"Traits", "야망>=10 의리<=12", {"제갈량", "방통"}},
        MatchCase{"BraveryAndCalmness", "용맹=7 냉정>=6", {"조운"}},
        // Ranges are inclusive; written backwards they mean the same.
        MatchCase{"Range", "무력=95~97", {"조운", "관우", "장비"}},
        MatchCase{"RangeBackwards", "무력=97~95", {"조운", "관우", "장비"}},
        MatchCase{"OutsideRange", "무력!=95~97", {"제갈량", "방통"}},
        // Text columns compare the whole text, blanks trimmed.
        MatchCase{"PlaceEquals", "소재=양양", {"조운", "제갈량"}},
        MatchCase{"PlaceEqualsWholeTextOnly", "소재=양", {}},
        MatchCase{"PlaceNotEqual", "소재!=양양", {"관우", "장비", "방통"}},
        MatchCase{"NameEquals", "성명=관우", {"관우"}},
        MatchCase{"NameAlias", "이름=관우", {"관우"}},
        MatchCase{"StyleNameEquals", "자=익덕", {"장비"}},
        MatchCase{"DreamEquals", "꿈=대의", {"조운", "관우"}},
        MatchCase{"GrowthType", "성장유형=조숙", {"제갈량"}},
        MatchCase{"GrowthTypeShort", "성장=유망주", {"장비"}},
        // Several conditions must all hold.
        MatchCase{"AllConditionsHold", "양양 지력>=90", {"제갈량"}},
        MatchCase{"ThreeConditions", "양 무력>=90 나이>0", {"조운"}},
        // Commas give alternatives.
        MatchCase{"WordAlternatives", "양평,신야", {"관우", "장비"}},
        MatchCase{"FieldCarriesOver", "소재=양평,신야", {"관우", "장비"}},
        MatchCase{"FieldAndOperatorCarryOver", "나이<10,>30", {"관우", "장비", "방통"}},
        MatchCase{"OverlappingRanges", "나이=0~20,10~30", {"조운", "제갈량", "방통"}},
        MatchCase{"TouchingRanges", "나이=7~16,17~25", {"조운", "제갈량", "방통"}},
        MatchCase{"GapBetweenAlternatives", "나이<0,>30", {"관우", "장비"}},
        MatchCase{"TwoNotEqualsHoldForAll", "나이!=25,!=40", kEveryone},
        MatchCase{"NegatedRange", "-나이=0~20", {"조운", "관우", "장비"}},
        MatchCase{"RangesOfTwoColumns", "나이>35,무력=96", {"관우", "장비"}},
        MatchCase{"MixedAlternatives", "무력>=97,지력>=98", {"관우", "제갈량"}},
        MatchCase{"TrailingCommaWhileTyping", "양양,", {"조운", "제갈량"}},
        // A minus in front inverts a condition.
        MatchCase{"NegatedWord", "-양양", {"관우", "장비", "방통"}},
        MatchCase{"NegatedAlternatives", "-양양,신야", {"장비", "방통"}},
        MatchCase{"NegatedComparison", "-무력>=90", {"제갈량", "방통"}},
        MatchCase{"LoneMinusWhileTyping", "-", kEveryone},
        MatchCase{"MinusThenBlankNegatesTheWord", "- 양양", {"관우", "장비", "방통"}},
        MatchCase{"MinusThenBlanksNegatesTheComparison", "-   무력>=90", {"제갈량", "방통"}},
        MatchCase{"MinusThenBlankBeforeAlternatives", "- 양양,신야", {"장비", "방통"}},
        MatchCase{"MinusThenBlankAfterAnotherCondition", "무력>=90 - 양양", {"관우", "장비"}},
        MatchCase{"MinusThenFullWidthBlank", "-　양양", {"관우", "장비", "방통"}},
        MatchCase{"TrailingMinusWhileTyping", "양양 -", {"조운", "제갈량"}},
        // Forms a Korean keyboard or a paste gives.
        MatchCase{"BlanksAroundOperator", "무력 >= 96", {"관우", "장비"}},
        MatchCase{"BlanksAroundComma", "소재 = 양평 , 신야", {"관우", "장비"}},
        MatchCase{"FullWidthOperatorsAndDigits", "최고무력＞＝９０", {"조운", "관우", "장비"}},
        MatchCase{"MathematicalSign", "최고무력≥90", {"조운", "관우", "장비"}},
        MatchCase{"FullWidthTildeAndBlank", "무력＝95～97　양양", {"조운"}},
        MatchCase{"PastedLineBreak", "양양\n지력>=90\r\n", {"제갈량"}}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

// The message need only appear somewhere in the error text.
struct ErrorCase {
  const char* name;
  const char* filter;
  const char* message;  // part of the error, UTF-8
};

class FilterErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// A broken line never hides anyone: the error is reported and every row still passes.
TEST_P(FilterErrorTest, SaysWhyAndShowsEveryone) {
  const TextStore rows = MakeList();
  const OfficerFilter filter(GetParam().filter);
  EXPECT_FALSE(filter.isValid());
  EXPECT_NE(filter.error().find(GetParam().message), std::string::npos) << filter.error();
  EXPECT_EQ(ShownNames(filter, rows), kEveryone);
}

// BadConditionAmongGoodOnes shows that the error quotes only the bad condition, not the whole
// line. ChainedComparison is reported as an unknown field rather than as two comparisons.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterErrorTest,
    ::testing::Values(ErrorCase{"UnknownField", "힘>=90", "'힘>=90': 모르는 항목"},
                      ErrorCase{"OperatorWithoutField", ">=90", "항목 이름이 없습니다"},
                      ErrorCase{"NoValueYet", "무력>=", "비교할 값이 없습니다"},
                      ErrorCase{"NoTextValueYet", "소재=", "비교할 값이 없습니다"},
                      ErrorCase{"NotANumber", "무력>=많이", "수가 아닙니다"},
                      ErrorCase{"TwoDecimals", "현재능력>=77.45", "수가 아닙니다"},
                      ErrorCase{"TooManyDigits", "무력>=123456789012", "수가 아닙니다"},
                      ErrorCase{"HalfARange", "무력=80~", "수가 아닙니다"},
                      ErrorCase{"LoneExclamation", "무력!90", "비교 기호는"},
                      ErrorCase{"TwoOperators", "무력>=>90", "비교 기호가 두 번"},
                      ErrorCase{"ChainedComparison", "80<무력<90", "모르는 항목"},
                      ErrorCase{"OrderOnTextColumn", "소재>양양", "= 나 != 로만"},
                      ErrorCase{"RangeWithOrder", "무력>=80~90", "범위(~)"},
                      ErrorCase{"BadConditionAmongGoodOnes", "양양 힘>1 지력>=90", "'힘>1'"},
                      ErrorCase{"CharacterWithoutCodePage949Form", "양양 😀", "code page 949"},
                      ErrorCase{"MalformedUtf8", "\xff\xfe", "code page 949"},
                      ErrorCase{"DoubledMinus", "--양양", "한 번만"},
                      ErrorCase{"TwoMinusesApart", "- -양양", "한 번만"},
                      ErrorCase{"TwoLoneMinuses", "- - 양양", "한 번만"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// A default filter is empty, valid and has no error; a single word makes it non-empty.
TEST(OfficerFilter, EmptyAndValidByDefault) {
  const OfficerFilter filter;
  EXPECT_TRUE(filter.isEmpty());
  EXPECT_TRUE(filter.isValid());
  EXPECT_TRUE(filter.error().empty());
  EXPECT_FALSE(OfficerFilter("양양").isEmpty());
}

// Only column 9, 무력, is set. A blank cell and 9x are not numbers, so no comparison passes, not
// even != or a range covering every value.
TEST(OfficerFilter, CellsThatAreNotNumbersNeverCompare) {
  TextStore rows;
  rows.AppendRow();
  rows.SetCell(0, 9, "   ");  // an empty 무력 cell
  rows.AppendRow();
  rows.SetCell(1, 9, "9x");
  // Between them these four filters would pass any number, so an empty result shows that the cells
  // were never compared.
  for (const char* text : {"무력>=0", "무력<0", "무력!=5", "무력=0~999"}) {
    EXPECT_TRUE(OfficerFilter(text).matchingRows(rows).empty()) << text;
  }
}

TEST(OfficerFilter, RowsOutsideTheListReadAsEmptyCells) {
  const TextStore rows = MakeList();
  // Row 99 lies past the five rows and row -1 lies before them; both read as empty cells.
  EXPECT_FALSE(OfficerFilter("무력>=0").matches(rows, 99));
  EXPECT_FALSE(OfficerFilter("양양").matches(rows, -1));
  // The negated word passes on an empty row because the word is not in it.
  EXPECT_TRUE(OfficerFilter("-양양").matches(rows, 99));
}

// A pasted line of thousands of alternatives picks the same rows as the few
// that matter in it.
TEST(OfficerFilter, LongPastedLinesMatchAsTheirFewMeaningfulAlternatives) {
  // Sixteen thousand place names that no officer has, each followed by the separator, so the real
  // alternative comes after a trailing separator.
  const TextStore rows = MakeList();
  const auto many = [](const std::string& separator) {
    std::string line;
    for (int k = 0; k < 16000; ++k) line += "없는곳" + std::to_string(k) + separator;
    return line;
  };
  // Each long line is paired with a short line that gives the same rows. For 소재!=, the short line
  // 소재!=양양,신야 also passes everyone, since every place differs from at least one alternative.
  const struct {
    std::string longLine;
    const char* shortLine;
  } cases[] = {
      {many(",") + "양양", "양양"},
      {"소재=" + many(",") + "신야,양평", "소재=신야,양평"},
      {"-" + many(",") + "양양", "-양양"},
      {"- " + many(" , ") + "양", "-양"},
      {"소재!=" + many(","), "소재!=양양,신야"},
      {many(",") + "양양 " + "무력>=" + "90", "양양 무력>=90"},
  };
  // Validity is asserted for each case, so a long line that failed to parse cannot pass just by
  // showing everyone.
  for (const auto& c : cases) {
    const OfficerFilter filter(c.longLine);
    ASSERT_TRUE(filter.isValid()) << c.shortLine << ": " << filter.error();
    EXPECT_EQ(ShownNames(filter, rows), ShownNames(OfficerFilter(c.shortLine), rows)) << c.shortLine;
  }
  // Ages 1000 to 16999 match nobody, so only the range 17 to 30 decides which rows pass.
  std::string numbers = "나이=";
  for (int k = 0; k < 16000; ++k) numbers += std::to_string(1000 + k) + ",";
  numbers += "17~30";
  EXPECT_EQ(ShownNames(OfficerFilter(numbers), rows), ShownNames(OfficerFilter("나이=17~30"), rows));
}

// The watch word: 조운 and 장비 are watched. It combines as any condition
// does, and is never looked for in the texts.
class FilterWatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(FilterWatchTest, ShowsTheWatchedOfficersAsAskedFor) {
  const TextStore rows = MakeList();
  const OfficerFilter filter(GetParam().filter);
  ASSERT_TRUE(filter.isValid()) << filter.error();
  EXPECT_TRUE(filter.usesWatchList());
  // The test's watch rule: a row is watched when its name cell contains 조운 or 장비.
  const auto watched = [&rows](int row) {
    const std::string name = Cp949ToUtf8(rows.GetCell(row, COLUMN_NAME));
    return name.find("조운") != std::string::npos || name.find("장비") != std::string::npos;
  };
  std::vector<std::string> names;
  // The watch rule goes in as the second argument; without it, no row counts as watched.
  for (const int row : filter.matchingRows(rows, watched)) names.push_back(Cp949ToUtf8(rows.GetCell(row, 0)));
  EXPECT_EQ(names, GetParam().shown) << "filter: " << GetParam().filter;
  // Without a watch list nobody is watched.
  const std::vector<int> none = filter.matchingRows(rows);
  // Only the bare watch word is checked here, since inverted or combined forms still pass rows
  // when nobody is watched.
  if (GetParam().filter == std::string("@관심")) EXPECT_TRUE(none.empty());
}

// AfterAFieldAlternative gives 관우 from 신야 plus the two watched officers. InvertedWithABlank keeps
// the unwatched officers with 지력 of at least 90: 제갈량 at 100 and 방통 at 95.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterWatchTest,
    ::testing::Values(MatchCase{"Alone", "@관심", {"조운", "장비"}},
                      MatchCase{"FullWidthAt", "＠관심", {"조운", "장비"}},
                      MatchCase{"WithAPlace", "@관심 소재=양양", {"조운"}},
                      MatchCase{"WithAComparison", "최고무력>=99 @관심", {"장비"}},
                      MatchCase{"AsAnAlternative", "@관심,방통", {"조운", "장비", "방통"}},
                      MatchCase{"AfterAFieldAlternative", "소재=신야,@관심", {"조운", "관우", "장비"}},
                      MatchCase{"Inverted", "-@관심", {"관우", "제갈량", "방통"}},
                      MatchCase{"InvertedWithABlank", "- @관심 지력>=90", {"제갈량", "방통"}}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

// Only a valid filter containing the @-prefixed word reports the watch list; the bare word 관심 is
// an ordinary text search.
TEST(OfficerFilter, TheWatchWordIsNoNameSearch) {
  EXPECT_FALSE(OfficerFilter("관심").usesWatchList());
  EXPECT_FALSE(OfficerFilter("양양").usesWatchList());
  // Invalid because it has no value, so it uses nothing.
  EXPECT_FALSE(OfficerFilter("소재=").usesWatchList());
  EXPECT_FALSE(OfficerFilter("@관심 무력>>3").usesWatchList());  // invalid: passes every row
}

TEST(OfficerFilter, HelpNamesBothExampleQuestions) {
  // kOfficerFilterHelp is checked as text: each example must both appear in it and parse as a
  // valid filter.
  const std::string help = kOfficerFilterHelp;
  EXPECT_NE(help.find("양양"), std::string::npos);
  EXPECT_NE(help.find("최고무력>=90"), std::string::npos);
  // Every example in the help is itself a valid filter.
  for (const char* example : {"최고무력>=90", "나이<30", "무력=80~90", "소재=양양", "꿈=왕좌", "성장유형=조숙",
                              "소재=양양,신야", "-양양", "@관심 소재=양양", "-@관심"}) {
    EXPECT_NE(help.find(example), std::string::npos) << example;
    EXPECT_TRUE(OfficerFilter(example).isValid()) << example;
  }
}

}  // namespace
}  // namespace velo::test
