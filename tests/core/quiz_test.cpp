// The recruitment quiz: all thirty questions and their three answers.
#include "quiz.h"

#include "case_names.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace velo::test {
namespace {

struct QuizRow {
  // The expected text of one question and its three answers, compared through EXPECT_CP949.
  const char* question;
  const char* answers[3];
};

// As the game asks them, in combo box order.
const QuizRow kQuiz[30] = {
    {"다음 중 ㅇㅇㅇ님이 가장 중요하게 여기는 것은?", {"패", "예", "화"}},
    {"다음 중 ㅇㅇㅇ님이 가장 좋아하는 동물은?", {"범", "코끼리", "개"}},
    {"다음 중 ㅇㅇㅇ님이 가장 좋아하는 새는?", {"독수리", "매", ""}},
    {"다음 중 ㅇㅇㅇ님이 가장 좋아하는 색은?", {"흑/백", "적/청", "황"}},
    {"다음 중 ㅇㅇㅇ님이 가장 좋아하는 시각은?", {"새벽", "정오", "저녁"}},
    {"사계절 중 ㅇㅇㅇ님이 가장 좋아하는 계절은?", {"겨울", "여름", "춘추"}},
    {"다음 중 ㅇㅇㅇ님이 가장 좋아하는 성수(聖獸)는?", {"백호", "청룡", "주작"}},
    {"다음 중 ㅇㅇㅇ님이 가장 좋은 취미라 생각하는 것은?", {"술", "시", "거문고"}},
    {"다음 중 ㅇㅇㅇ님이 가장 소중한 친구라 여기는 사람은?", {"박학한 친구", "정직한 친구", "성실한 친구"}},
    {"다음 중 ㅇㅇㅇ님이 가장 중요하게 여겨야한다고 생각하는것은?", {"충의", "존경", "교양"}},
    {"다음 중 ㅇㅇㅇ님이 가장 중요한 관계라 생각하는 것은?", {"군신", "친자", "부부"}},
    {"다음 중 ㅇㅇㅇ님이 마음속에서 의지해야 할 것이라 생각하는 것은?", {"인/의", "예/지/신", "충/효/제"}},
    {"다음의 행위 중, ㅇㅇㅇ님이 가장 중요하다고 생각하는 것은?", {"스승에 존중", "부모에 효도", "현자를 존중"}},
    {"천상의 별중 ㅇㅇㅇ님이 가장 좋아하는 것은?", {"군성", "명월", "군성"}},
    {"군의에 있어 의견이 분분한 경우 ㅇㅇㅇ님은 어떻게 하나?", {"즉단즉결", "철저히 토의", "타엽안"}},
    {"ㅇㅇㅇ님이 지켜야 할 존재는 다음중 누군인가?", {"자기자신", "부모", "자식"}},
    {"ㅇㅇㅇ님이 성장하기 위해 의지해야 할 인물은 다음중 누구인가?", {"자기자신", "학문적 스승", "부모"}},
    {"자신의 군주가 중대한 실수를 범했을 때 ㅇㅇㅇ님의 취할 행동은?", {"무시한다", "간언한다", "방관한다"}},
    {"외교사절에 있어 가장 중요하다고 생각되는 것은?", {"용태, 용모", "성실함", "지식, 변론"}},
    {"바른 국가를 위해 필요하다고 생각되는 것은?", {"명석한 군주", "유능한 신하", "근면한 백성"}},
    {"천하를 통치하기 위해 필요한 것은 다음 중 무엇인가?", {"토지", "민중", "정치"}},
    {"천하를 위해 일어나선 안되는 일은 다음 중 무엇인가?", {"기근", "무모한 전쟁", "질병"}},
    {"천하를 통치하기 위해 ㅇㅇㅇ님이 지향할 길은 다음 중  무엇인가?", {"패도", "왕도", "중도"}},
    {"천하를 통치하기 위해 필요한 것은 다음중 무엇인가?", {"권력", "질서", "평화"}},
    {"천하를 통치하기 위해 필요한 것은 다음중 무엇인가?", {"천시", "인화", "지리"}},
    {"전장에서 가장 중요하다고 생각되는 병과는 무엇인가?", {"기마", "보병", "수군"}},
    {"전장에서 가장 중요하다고 생각되는 사항은 무엇인가?", {"장군의 용맹", "병사의 사기", "적에대한 정보"}},
    {"ㅇㅇㅇ님이 은·주혁명시대에 태어났다면 누구를 따르겠는가?", {"은의 주왕", "주의 문왕", "태고망 자아"}},
    {"ㅇㅇㅇ님이 한·초공방의 시대에 태어났다면 누구를 따르겠는가?", {"초의 항우", "한의 유방", "제의 한신"}},
    {"ㅇㅇㅇ님이 배하에 전한의 공신을 얻는다면 누구를 선택하겠는가?", {"용무의 한신", "정략의 장량", "정사의 소하"}},
};

class QuizRowTest : public ::testing::TestWithParam<int> {};
// For row q, the question and each answer must match the table. The row that QuizAnswersFor(q)
// returns must hold the same entries as QuizAnswers()[q].
TEST_P(QuizRowTest, QuestionAndThreeAnswers) {
  const int q = GetParam();
  EXPECT_CP949(QuizQuestions()[q], kQuiz[q].question);
  const QuizAnswerRow* answers = QuizAnswersFor(q);
  ASSERT_NE(answers, nullptr);
  for (int a = 0; a < 3; ++a) {
    EXPECT_CP949(QuizAnswers()[q][a], kQuiz[q].answers[a]) << "answer " << a + 1;
    EXPECT_EQ((*answers)[a], QuizAnswers()[q][a]);
  }
}
// Range(0, 30) covers rows 0 to 29, and ByNumber names each test by its row.
INSTANTIATE_TEST_SUITE_P(AllThirty, QuizRowTest, ::testing::Range(0, 30), ByNumber{"Row"});

TEST(Quiz, Headings) {
  // Asserted first, so a different count stops the test before the headings are indexed.
  ASSERT_EQ(QUIZ_COUNT, 30);
  EXPECT_CP949(QuizHeadings()[0], "패권, 정복, 출세");
  EXPECT_CP949(QuizHeadings()[1], "왕좌, 대의, 재간");
  EXPECT_CP949(QuizHeadings()[2], "할거, 유지, 안전");
}

TEST(Quiz, DetailsOfTheTexts) {
  // Several quirks are checked here. Row 2 has an empty third answer. In row 13 the first and
  // third answers are the same. Rows 23 and 24 ask the same question, so a row can't be found by
  // its question text alone.
  EXPECT_EQ(QuizAnswers()[2][2], "");  // no third answer
  EXPECT_EQ(QuizAnswers()[13][0], QuizAnswers()[13][2]);
  EXPECT_EQ(QuizQuestions()[23], QuizQuestions()[24]);  // same text, different answers
  EXPECT_NE(QuizAnswers()[23][0], QuizAnswers()[24][0]);
  // Question 20 differs from 23 only by the space in "다음 중".
  std::string q20 = QuizQuestions()[20];
  const std::string space = K("다음 중");
  // Only the first occurrence is replaced; with that one space removed, row 20 equals row 23.
  q20.replace(q20.find(space), space.size(), K("다음중"));
  EXPECT_EQ(q20, QuizQuestions()[23]);
  // Row 22 keeps the double space before 무엇인가.
  EXPECT_NE(std::string(QuizQuestions()[22]).find(K("다음 중  무엇인가?")), std::string::npos);
}

class QuizOutsideTest : public ::testing::TestWithParam<int> {};
TEST_P(QuizOutsideTest, NoAnswers) { EXPECT_EQ(QuizAnswersFor(GetParam()), nullptr); }
// Positions outside 0 to 29, including both int extremes, must give nullptr. The smallest int is
// written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
INSTANTIATE_TEST_SUITE_P(Positions, QuizOutsideTest, ::testing::Values(-1, 30, 31, -2147483647 - 1, 2147483647),
                         ByNumber{"Position"});

}  // namespace
}  // namespace velo::test
