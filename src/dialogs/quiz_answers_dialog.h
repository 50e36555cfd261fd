// The recruitment quiz: choose a question, see its three answers.
#pragma once

#include "fixed_layout_dialog.h"

#include <QStringList>

class QComboBox;
class QLabel;

namespace velo::ui {

class QuizAnswersDialog : public FixedLayoutDialog {
  Q_OBJECT
public:
  explicit QuizAnswersDialog(QWidget* parent = nullptr);
  QComboBox* questionBox() const { return m_questionBox; }
  // The label of answer 0..2.
  QLabel* answerLabel(int answer) const;
  // The question chosen (-1 for none) and its three answers as shown.
  int question() const { return m_question; }
  QStringList answers() const { return m_answers; }

private:
  void showAnswers(int question);

  QComboBox* m_questionBox = nullptr;
  QLabel* m_answerLabels[3] = {};
  int m_question = -1;
  QStringList m_answers{QString(), QString(), QString()};
};

}  // namespace velo::ui
