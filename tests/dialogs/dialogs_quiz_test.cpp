// The quiz answers: thirty questions, three answers shown for the selected one.
#include "dialogs.h"
#include "modal_driver.h"

#include "quiz.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

using namespace velo::ui;

namespace {

QStringList Answers(const CQuizDlg& quiz) {
  return {quiz.GetDlgItemText(1030), quiz.GetDlgItemText(1031), quiz.GetDlgItemText(1032)};
}

}  // namespace

class QuizDlgTest : public QObject {
  Q_OBJECT

private slots:
  void opensWithNothingSelected() {
    CQuizDlg quiz;
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    QComboBox* combo = quiz.m_cbQuestion;
    QCOMPARE(quiz.GetDlgItem(1029), combo);
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(combo->currentText().isEmpty());
    QCOMPARE(Answers(quiz), QStringList({"", "", ""}));
    QCOMPARE(quiz.m_nQuestion, -1);
    QCOMPARE(QApplication::focusWidget(), combo);
  }

  void listHoldsTheQuestionsInOrder() {
    CQuizDlg quiz;
    QComboBox* combo = quiz.m_cbQuestion;
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), velo::QUIZ_COUNT);
    for (int i = 0; i < velo::QUIZ_COUNT; ++i) QCOMPARE(combo->itemText(i), FromCp949(velo::QuizQuestions[i]));
    QCOMPARE(combo->itemText(2), Tr("다음 중 ㅇㅇㅇ님이 가장 좋아하는 새는?"));
    QCOMPARE(combo->itemText(23), combo->itemText(24));
    QStringList headings;
    for (QGroupBox* box : quiz.findChildren<QGroupBox*>()) headings << box->title();
    QCOMPARE(headings, QStringList({Tr("질문"), Tr("패권, 정복, 출세"), Tr("왕좌, 대의, 재간"), Tr("할거, 유지, 안전")}));
  }

  void templatePlaces() {
    CQuizDlg quiz;
    const DialogUnits units(quiz.font());
    QCOMPARE(velo::test::RectInWindow(quiz.m_cbQuestion).topLeft(), QPoint(units.X(14), units.Y(17)));
    QCOMPARE(quiz.m_cbQuestion->width(), units.X(235));
    QCOMPARE(velo::test::RectInWindow(quiz.GetDlgItem(1030)), units.Rect(13, 53, 67, 8));
    QCOMPARE(velo::test::RectInWindow(quiz.GetDlgItem(1031)), units.Rect(98, 53, 67, 8));
    QCOMPARE(velo::test::RectInWindow(quiz.GetDlgItem(1032)), units.Rect(183, 53, 67, 8));
  }

  // One selection after the other, as the list's mouse choice sets it.
  void selectionShowsItsAnswers() {
    CQuizDlg quiz;
    const struct {
      int question;
      const char* answers[3];
    } steps[] = {
        {2, {"독수리", "매", ""}},
        {13, {"군성", "명월", "군성"}},
        {23, {"권력", "질서", "평화"}},
        {24, {"천시", "인화", "지리"}},  // same question text as 23
        {0, {"패", "예", "화"}},
        {29, {"용무의 한신", "정략의 장량", "정사의 소하"}},
    };
    for (const auto& step : steps) {
      quiz.m_cbQuestion->setCurrentIndex(step.question);
      QCOMPARE(quiz.m_nQuestion, step.question);
      const QStringList expected{Tr(step.answers[0]), Tr(step.answers[1]), Tr(step.answers[2])};
      QCOMPARE(Answers(quiz), expected);
      QCOMPARE(QStringList({quiz.m_strAnswer1, quiz.m_strAnswer2, quiz.m_strAnswer3}), expected);
    }
    // No selection reads nothing outside the table.
    quiz.m_cbQuestion->setCurrentIndex(-1);
    QCOMPARE(quiz.m_nQuestion, -1);
    QCOMPARE(Answers(quiz), QStringList({"", "", ""}));
  }

  void arrowKeysChangeTheAnswersAtEachStep() {
    CQuizDlg quiz;
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    QComboBox* combo = quiz.m_cbQuestion;
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(Answers(quiz), QStringList({Tr("패"), Tr("예"), Tr("화")}));
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(Answers(quiz), QStringList({Tr("범"), Tr("코끼리"), Tr("개")}));
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(quiz.m_nQuestion, 2);
    QCOMPARE(Answers(quiz), QStringList({Tr("독수리"), Tr("매"), ""}));
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(quiz.m_nQuestion, 1);
    QCOMPARE(Answers(quiz), QStringList({Tr("범"), Tr("코끼리"), Tr("개")}));
    // From 23 one step down shows 24's answers although the text is the same.
    combo->setCurrentIndex(23);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(quiz.m_nQuestion, 24);
    QCOMPARE(Answers(quiz), QStringList({Tr("천시"), Tr("인화"), Tr("지리")}));
  }

  void typingChangesNothing() {
    CQuizDlg quiz;
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    QComboBox* combo = quiz.m_cbQuestion;
    combo->setCurrentIndex(13);
    const QStringList before = Answers(quiz);
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "abc");
    combo->lineEdit()->insert(combo->itemText(2));  // even another question's text
    QCOMPARE(combo->currentIndex(), 13);
    QCOMPARE(quiz.m_nQuestion, 13);
    QCOMPARE(Answers(quiz), before);
    QCOMPARE(combo->count(), velo::QUIZ_COUNT);
  }
};

QTEST_MAIN(QuizDlgTest)
#include "dialogs_quiz_test.moc"
