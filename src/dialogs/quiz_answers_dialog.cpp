#include "quiz_answers_dialog.h"

#include "dialog_support.h"
#include "messages.h"
#include "quiz.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

namespace velo::ui {
namespace {

constexpr int kAnswerBoxX[3] = {7, 93, 178};
constexpr int kAnswerLabelX[3] = {13, 98, 183};

}  // namespace

QuizAnswersDialog::QuizAnswersDialog(QWidget* parent)
    : FixedLayoutDialog(fromUtf8(msg::kQuizCaption), QStringLiteral("MS Sans Serif"), 10, 262, 78, parent) {
  auto* questionGroup = new QGroupBox(fromUtf8(msg::kQuizQuestionHeader), this);
  place(questionGroup, 7, 7, 248, 28);

  m_questionBox = new QComboBox(questionGroup);
  m_questionBox->setEditable(true);
  m_questionBox->setInsertPolicy(QComboBox::NoInsert);  // typing adds nothing to the list
  m_questionBox->setCompleter(nullptr);                 // nor picks an item for the typist
  m_questionBox->setDuplicatesEnabled(true);            // questions 23 and 24 read alike
  m_questionBox->setAccessibleName(fromUtf8(msg::kQuizQuestionHeader));
  for (const std::string& question : QuizQuestions()) m_questionBox->addItem(fromCp949(question));
  m_questionBox->setCurrentIndex(-1);
  m_questionBox->clearEditText();
  // The edit field and its drop-down list share 118 units.
  const int fieldHeight = m_questionBox->sizeHint().height();
  place(m_questionBox, 14, 17, 235, 118);
  m_questionBox->resize(m_questionBox->width(), fieldHeight);
  const int rowHeight = QFontMetrics(m_questionBox->font()).height() + 2;
  m_questionBox->setMaxVisibleItems(qMax(1, (units().y(118) - fieldHeight) / qMax(1, rowHeight)));

  for (int k = 0; k < 3; ++k) {
    auto* box = new QGroupBox(fromCp949(QuizHeadings()[k]), this);
    place(box, kAnswerBoxX[k], 42, 77, 26);
    auto* label = new QLabel(box);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAccessibleDescription(box->title());
    place(label, kAnswerLabelX[k], 53, 67, 8);
    m_answerLabels[k] = label;
  }

  // Every change of the selection, by mouse or arrow keys, shows its answers.
  connect(m_questionBox, &QComboBox::currentIndexChanged, this, &QuizAnswersDialog::showAnswers);
  m_questionBox->setFocus(Qt::OtherFocusReason);
}

QLabel* QuizAnswersDialog::answerLabel(int answer) const {
  return answer >= 0 && answer < 3 ? m_answerLabels[answer] : nullptr;
}

void QuizAnswersDialog::showAnswers(int question) {
  m_question = question;
  const QuizAnswerRow* answers = QuizAnswersFor(question);
  // No question selected: nothing to show.
  for (int k = 0; k < 3; ++k) {
    m_answers[k] = answers ? fromCp949((*answers)[k]) : QString();
    m_answerLabels[k]->setText(m_answers[k]);
  }
}

}  // namespace velo::ui
