// The recruitment quiz: thirty questions with three answers each.
#pragma once

namespace velo {

inline constexpr int QUIZ_COUNT = 30;
extern const char* const QuizQuestions[QUIZ_COUNT];     // code page 949
extern const char* const QuizAnswers[QUIZ_COUNT][3];    // code page 949
extern const char* const QuizHeadings[3];               // code page 949: "패권, 정복, 출세", ...

// The three answers of a question, or nullptr for a position outside 0..29.
const char* const* QuizAnswersFor(int position);

}  // namespace velo
