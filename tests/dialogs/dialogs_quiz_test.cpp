// The quiz answers: thirty questions, three answers shown for the selected one.
#include "about_dialog.h"
#include "dialog_support.h"
#include "farewell_dialog.h"
#include "name_search_dialog.h"
#include "officer_card_dialog.h"
#include "quiz_answers_dialog.h"
#include "slot_chooser_dialog.h"
#include "treasure_catalog_dialog.h"
#include "modal_driver.h"

#include "quiz.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

using namespace velo::ui;

namespace {

// Reads the three answer labels left to right (template x 13, 98 and 183), so each comparison
// checks all three at once, including an empty one.
QStringList Answers(const QuizAnswersDialog& quiz) {
  return {quiz.answerLabel(0)->text(), quiz.answerLabel(1)->text(), quiz.answerLabel(2)->text()};
}

}  // namespace

// Each slot builds its own dialog, so no selection carries over between tests; only the tests that
// send keys or check focus show the dialog and wait for it to be exposed.
class QuizAnswersTest : public QObject {
  Q_OBJECT

private slots:
  // A fresh dialog has no current question (index -1), blank answer labels, and the focus on the
  // question box once the window is up.
  void opensWithNothingSelected() {
    QuizAnswersDialog quiz;
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    QComboBox* combo = quiz.questionBox();
    QVERIFY(combo != nullptr);
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(combo->currentText().isEmpty());
    QCOMPARE(Answers(quiz), QStringList({"", "", ""}));
    QCOMPARE(quiz.question(), -1);
    QCOMPARE(QApplication::focusWidget(), combo);
  }

  void listHoldsTheQuestionsInOrder() {
    QuizAnswersDialog quiz;
    QComboBox* combo = quiz.questionBox();
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), velo::QUIZ_COUNT);
    // Each item is the code page 949 question text converted in table order, so index i in the
    // list is question i of the table.
    for (int i = 0; i < velo::QUIZ_COUNT; ++i) QCOMPARE(combo->itemText(i), fromCp949(velo::QuizQuestions()[i]));
    QCOMPARE(combo->itemText(2), fromUtf8("다음 중 ㅇㅇㅇ님이 가장 좋아하는 새는?"));
    // Items 23 and 24 carry the same text, which is why the other tests select by index and expect
    // different answers for the two.
    QCOMPARE(combo->itemText(23), combo->itemText(24));
    QStringList headings;
    // The group boxes come back in the order compared here: the question box first, then the three
    // answer columns.
    for (QGroupBox* box : quiz.findChildren<QGroupBox*>()) headings << box->title();
    QCOMPARE(headings, QStringList({fromUtf8("질문"), fromUtf8("패권, 정복, 출세"), fromUtf8("왕좌, 대의, 재간"), fromUtf8("할거, 유지, 안전")}));
  }

  void templatePlaces() {
    QuizAnswersDialog quiz;
    // DialogUnits turns template coordinates into pixels from the dialog's font, so the expected
    // rectangles follow whatever font the run uses.
    const DialogUnits units(quiz.font());
    QCOMPARE(velo::test::RectInWindow(quiz.questionBox()).topLeft(), QPoint(units.x(14), units.y(17)));
    QCOMPARE(quiz.questionBox()->width(), units.x(235));
    QCOMPARE(velo::test::RectInWindow(quiz.answerLabel(0)), units.rect(13, 53, 67, 8));
    QCOMPARE(velo::test::RectInWindow(quiz.answerLabel(1)), units.rect(98, 53, 67, 8));
    QCOMPARE(velo::test::RectInWindow(quiz.answerLabel(2)), units.rect(183, 53, 67, 8));
  }

  // One selection after the other, as the list's mouse choice sets it.
  void selectionShowsItsAnswers() {
    QuizAnswersDialog quiz;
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
      // Setting the index alone must update the labels: the steps jump backwards to 0 and across
      // the two items with equal text.
      quiz.questionBox()->setCurrentIndex(step.question);
      QCOMPARE(quiz.question(), step.question);
      const QStringList expected{fromUtf8(step.answers[0]), fromUtf8(step.answers[1]), fromUtf8(step.answers[2])};
      QCOMPARE(Answers(quiz), expected);
      QCOMPARE(quiz.answers(), expected);
    }
    // No selection reads nothing outside the table.
    quiz.questionBox()->setCurrentIndex(-1);
    QCOMPARE(quiz.question(), -1);
    QCOMPARE(Answers(quiz), QStringList({"", "", ""}));
  }

  void arrowKeysChangeTheAnswersAtEachStep() {
    QuizAnswersDialog quiz;
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    QComboBox* combo = quiz.questionBox();
    // From no selection, Down lands on index 0, and each key press must refresh the answers at
    // once, without the popup being opened or closed.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(Answers(quiz), QStringList({fromUtf8("패"), fromUtf8("예"), fromUtf8("화")}));
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(Answers(quiz), QStringList({fromUtf8("범"), fromUtf8("코끼리"), fromUtf8("개")}));
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(quiz.question(), 2);
    QCOMPARE(Answers(quiz), QStringList({fromUtf8("독수리"), fromUtf8("매"), ""}));
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(quiz.question(), 1);
    QCOMPARE(Answers(quiz), QStringList({fromUtf8("범"), fromUtf8("코끼리"), fromUtf8("개")}));
    // From 23 one step down shows 24's answers although the text is the same.
    combo->setCurrentIndex(23);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(quiz.question(), 24);
    QCOMPARE(Answers(quiz), QStringList({fromUtf8("천시"), fromUtf8("인화"), fromUtf8("지리")}));
  }

  // The box is editable, yet typed text, even another question's exact text, leaves index 13, its
  // answers and the item count as they were.
  void typingChangesNothing() {
    QuizAnswersDialog quiz;
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz));
    QComboBox* combo = quiz.questionBox();
    combo->setCurrentIndex(13);
    const QStringList before = Answers(quiz);
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "abc");
    combo->lineEdit()->insert(combo->itemText(2));  // even another question's text
    QCOMPARE(combo->currentIndex(), 13);
    QCOMPARE(quiz.question(), 13);
    QCOMPARE(Answers(quiz), before);
    QCOMPARE(combo->count(), velo::QUIZ_COUNT);
  }
};

QTEST_MAIN(QuizAnswersTest)
#include "dialogs_quiz_test.moc"
