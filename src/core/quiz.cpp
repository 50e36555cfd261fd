/*
 * Serves the recruitment quiz's texts as tables that live for the whole program: thirty questions,
 * three answers for each, and three headings. Each table is written in UTF-8 and converted to code
 * page 949 the first time its accessor runs, and the returned references stay valid from then on.
 * The question and answer tables share positions: row k of each belongs to question k.
 * QuizAnswersFor adds a range check on top of QuizAnswers.
 */
#include "quiz.h"

#include "codepage.h"

namespace velo {

// Converted to code page 949 once, on first use, like every table of the core.

const std::array<std::string, QUIZ_COUNT>& QuizQuestions() {
  // C++ builds a function-local static once, even if several threads make the first call together.
  // Later calls return the same converted table without converting again.
  static const std::array<std::string, QUIZ_COUNT> questions = ToCp949Table({
      "다음 중 ㅇㅇㅇ님이 가장 중요하게 여기는 것은?",
      "다음 중 ㅇㅇㅇ님이 가장 좋아하는 동물은?",
      "다음 중 ㅇㅇㅇ님이 가장 좋아하는 새는?",
      "다음 중 ㅇㅇㅇ님이 가장 좋아하는 색은?",
      "다음 중 ㅇㅇㅇ님이 가장 좋아하는 시각은?",
      "사계절 중 ㅇㅇㅇ님이 가장 좋아하는 계절은?",
      "다음 중 ㅇㅇㅇ님이 가장 좋아하는 성수(聖獸)는?",
      "다음 중 ㅇㅇㅇ님이 가장 좋은 취미라 생각하는 것은?",
      "다음 중 ㅇㅇㅇ님이 가장 소중한 친구라 여기는 사람은?",
      "다음 중 ㅇㅇㅇ님이 가장 중요하게 여겨야한다고 생각하는것은?",
      "다음 중 ㅇㅇㅇ님이 가장 중요한 관계라 생각하는 것은?",
      "다음 중 ㅇㅇㅇ님이 마음속에서 의지해야 할 것이라 생각하는 것은?",
      "다음의 행위 중, ㅇㅇㅇ님이 가장 중요하다고 생각하는 것은?",
      "천상의 별중 ㅇㅇㅇ님이 가장 좋아하는 것은?",
      "군의에 있어 의견이 분분한 경우 ㅇㅇㅇ님은 어떻게 하나?",
      "ㅇㅇㅇ님이 지켜야 할 존재는 다음중 누군인가?",
      "ㅇㅇㅇ님이 성장하기 위해 의지해야 할 인물은 다음중 누구인가?",
      "자신의 군주가 중대한 실수를 범했을 때 ㅇㅇㅇ님의 취할 행동은?",
      "외교사절에 있어 가장 중요하다고 생각되는 것은?",
      "바른 국가를 위해 필요하다고 생각되는 것은?",
      "천하를 통치하기 위해 필요한 것은 다음 중 무엇인가?",
      "천하를 위해 일어나선 안되는 일은 다음 중 무엇인가?",
      "천하를 통치하기 위해 ㅇㅇㅇ님이 지향할 길은 다음 중  무엇인가?",
      "천하를 통치하기 위해 필요한 것은 다음중 무엇인가?",
      "천하를 통치하기 위해 필요한 것은 다음중 무엇인가?",
      "전장에서 가장 중요하다고 생각되는 병과는 무엇인가?",
      "전장에서 가장 중요하다고 생각되는 사항은 무엇인가?",
      "ㅇㅇㅇ님이 은·주혁명시대에 태어났다면 누구를 따르겠는가?",
      "ㅇㅇㅇ님이 한·초공방의 시대에 태어났다면 누구를 따르겠는가?",
      "ㅇㅇㅇ님이 배하에 전한의 공신을 얻는다면 누구를 선택하겠는가?",
  });
  return questions;
}

const std::array<QuizAnswerRow, QUIZ_COUNT>& QuizAnswers() {
  // An immediately invoked lambda fills the static in one step, so the row-by-row conversion below
  // also runs only once. Row k must stay the answers to question k in QuizQuestions.
  static const std::array<QuizAnswerRow, QUIZ_COUNT> answers = [] {
    // clang-format off
    const char* const utf8[QUIZ_COUNT][3] = {
        {"패", "예", "화"},
        {"범", "코끼리", "개"},
        {"독수리", "매", ""},
        {"흑/백", "적/청", "황"},
        {"새벽", "정오", "저녁"},
        {"겨울", "여름", "춘추"},
        {"백호", "청룡", "주작"},
        {"술", "시", "거문고"},
        {"박학한 친구", "정직한 친구", "성실한 친구"},
        {"충의", "존경", "교양"},
        {"군신", "친자", "부부"},
        {"인/의", "예/지/신", "충/효/제"},
        {"스승에 존중", "부모에 효도", "현자를 존중"},
        {"군성", "명월", "군성"},
        {"즉단즉결", "철저히 토의", "타엽안"},
        {"자기자신", "부모", "자식"},
        {"자기자신", "학문적 스승", "부모"},
        {"무시한다", "간언한다", "방관한다"},
        {"용태, 용모", "성실함", "지식, 변론"},
        {"명석한 군주", "유능한 신하", "근면한 백성"},
        {"토지", "민중", "정치"},
        {"기근", "무모한 전쟁", "질병"},
        {"패도", "왕도", "중도"},
        {"권력", "질서", "평화"},
        {"천시", "인화", "지리"},
        {"기마", "보병", "수군"},
        {"장군의 용맹", "병사의 사기", "적에대한 정보"},
        {"은의 주왕", "주의 문왕", "태고망 자아"},
        {"초의 항우", "한의 유방", "제의 한신"},
        {"용무의 한신", "정략의 장량", "정사의 소하"},
    };
    // clang-format on
    std::array<QuizAnswerRow, QUIZ_COUNT> table;
    // Each row of three UTF-8 literals is converted on its own. The loop counter is an int to
    // match QUIZ_COUNT and is cast for std::array's size_t index.
    for (int k = 0; k < QUIZ_COUNT; ++k) table[static_cast<std::size_t>(k)] = ToCp949Table(utf8[k]);
    return table;
  }();
  return answers;
}

const std::array<std::string, 3>& QuizHeadings() {
  // Three headings, the same count as the answers in each QuizAnswerRow.
  static const std::array<std::string, 3> headings = ToCp949Table({
      "패권, 정복, 출세",
      "왕좌, 대의, 재간",
      "할거, 유지, 안전",
  });
  return headings;
}

const QuizAnswerRow* QuizAnswersFor(int position) {
  // Rejecting a bad position here keeps the lookup inside the table. For example, 0 gives the
  // first row, 29 the last, and both -1 and 30 give nullptr.
  if (position < 0 || position >= QUIZ_COUNT) return nullptr;
  return &QuizAnswers()[static_cast<std::size_t>(position)];
}

}  // namespace velo
