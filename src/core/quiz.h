// The recruitment quiz: thirty questions with three answers each.
#pragma once

#include <array>
#include <string>

namespace velo {

inline constexpr int QUIZ_COUNT = 30;
using QuizAnswerRow = std::array<std::string, 3>;

const std::array<std::string, QUIZ_COUNT>& QuizQuestions();  // code page 949
const std::array<QuizAnswerRow, QUIZ_COUNT>& QuizAnswers();  // code page 949
const std::array<std::string, 3>& QuizHeadings();           // code page 949: "패권, 정복, 출세", ...

// The three answers of a question, or nullptr for a position outside 0..29.
const QuizAnswerRow* QuizAnswersFor(int position);

}  // namespace velo
