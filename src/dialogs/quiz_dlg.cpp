#include "dialogs.h"

#include "quiz.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace velo::ui {
namespace {

constexpr int kAnswerIds[3] = {1030, 1031, 1032};
constexpr int kAnswerBoxX[3] = {7, 93, 178};
constexpr int kAnswerLabelX[3] = {13, 98, 183};

}  // namespace

CQuizDlg::CQuizDlg(QWidget* parent)
    : TemplateDialog(Tr("질문 / 답"), QStringLiteral("MS Sans Serif"), 10, 262, 78, parent) {
  auto* questionBox = new QGroupBox(Tr("질문"), this);
  Place(questionBox, 7, 7, 248, 28);

  m_cbQuestion = new QComboBox(questionBox);
  m_cbQuestion->setEditable(true);
  m_cbQuestion->setInsertPolicy(QComboBox::NoInsert);  // typing adds nothing to the list
  m_cbQuestion->setCompleter(nullptr);                 // nor picks an item for the typist
  m_cbQuestion->setDuplicatesEnabled(true);            // questions 23 and 24 read alike
  m_cbQuestion->setAccessibleName(Tr("질문"));
  for (int position = 0; position < QUIZ_COUNT; ++position) m_cbQuestion->addItem(FromCp949(QuizQuestions[position]));
  m_cbQuestion->setCurrentIndex(-1);
  m_cbQuestion->clearEditText();
  // The template gives the edit field and its list 118 units together.
  const int fieldHeight = m_cbQuestion->sizeHint().height();
  PlaceControl(m_cbQuestion, 1029, 14, 17, 235, 118);
  m_cbQuestion->resize(m_cbQuestion->width(), fieldHeight);
  const int rowHeight = QFontMetrics(m_cbQuestion->font()).height() + 2;
  m_cbQuestion->setMaxVisibleItems(qMax(1, (Units().Y(118) - fieldHeight) / qMax(1, rowHeight)));

  for (int k = 0; k < 3; ++k) {
    auto* box = new QGroupBox(FromCp949(QuizHeadings[k]), this);
    Place(box, kAnswerBoxX[k], 42, 77, 26);
    auto* label = new QLabel(box);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAccessibleDescription(box->title());
    PlaceControl(label, kAnswerIds[k], kAnswerLabelX[k], 53, 67, 8);
    m_lblAnswer[k] = label;
  }

  // Every change of the selection, by mouse or arrow keys, shows its answers.
  connect(m_cbQuestion, &QComboBox::currentIndexChanged, this, &CQuizDlg::OnSelchangeQuestion);
  m_cbQuestion->setFocus(Qt::OtherFocusReason);
}

void CQuizDlg::OnSelchangeQuestion(int index) {
  m_nQuestion = index;
  const char* const* answers = QuizAnswersFor(index);
  // No question selected: nothing to show.
  m_strAnswer1 = answers ? FromCp949(answers[0]) : QString();
  m_strAnswer2 = answers ? FromCp949(answers[1]) : QString();
  m_strAnswer3 = answers ? FromCp949(answers[2]) : QString();
  m_lblAnswer[0]->setText(m_strAnswer1);
  m_lblAnswer[1]->setText(m_strAnswer2);
  m_lblAnswer[2]->setText(m_strAnswer3);
}

}  // namespace velo::ui
