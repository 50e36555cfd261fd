// The About box and the farewell dialog that closes itself.
#include "dialogs.h"
#include "modal_driver.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace velo::ui;
using velo::test::ModalDriver;

namespace {

// Finds the first QLabel child whose text matches exactly, or null. QVERIFY on the result
// therefore checks that the label exists.
QLabel* LabelWithText(const QWidget& dialog, const QString& text) {
  for (QLabel* label : dialog.findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

}  // namespace

class AboutEndTest : public QObject {
  Q_OBJECT

private slots:
  // Group boxes come in findChildren order, so the version box is expected first.
  void aboutShowsVersionUsageAndIcon() {
    CAboutDlg about;
    const DialogUnits units(about.font());
    QStringList titles;
    for (QGroupBox* box : about.findChildren<QGroupBox*>()) titles << box->title();
    // The version box title is the raw string; only the usage title goes through Tr.
    QCOMPARE(titles, QStringList({"Ver1104+4", Tr("사용방법")}));
    // value(0) yields null instead of failing when there is no group box.
    QGroupBox* version = about.findChildren<QGroupBox*>().value(0);
    // Positions are checked in dialog units, converted through the dialog's own font, so a
    // different font size does not break the test.
    QCOMPARE(velo::test::RectInWindow(version), units.Rect(7, 5, 180, 59));
    QVERIFY(LabelWithText(about, Tr("Velo 장수 탐색기")));
    QVERIFY(LabelWithText(about, Tr("1.34 (Ver1104+4)")));
    QCOMPARE(LabelWithText(about, Tr("Velo 장수 탐색기"))->parentWidget(), version);

    QLabel* usage =
        LabelWithText(about, Tr("게임중 저장을 하고, 저장된 화일을 찾아서 불러오고, 맘에드는 장수를 싹쓸이 한다."));
    QVERIFY(usage);
    QVERIFY(usage->wordWrap());
    QCOMPARE(velo::test::RectInWindow(usage), units.Rect(13, 85, 168, 19));
    QLabel* original = LabelWithText(about, "Original Version : Ver1.34");
    QVERIFY(original);
    QCOMPARE(velo::test::RectInWindow(original), units.Rect(14, 169, 135, 8));

    // The icon is reached by its control id 137, then cast to a label.
    auto* icon = qobject_cast<QLabel*>(about.GetDlgItem(137));
    QVERIFY(icon);
    QCOMPARE(icon->pos(), QPoint(units.X(162), units.Y(169)));
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    QVERIFY(!icon->accessibleName().isEmpty());
    // The About box is expected to have no push button at all.
    QVERIFY(about.findChildren<QPushButton*>().isEmpty());
  }

  // m_nTicks starts at 2 and the days text is empty until the caller sets it.
  void farewellShowsTheDaysCentred() {
    CEndDlg farewell;
    QCOMPARE(farewell.m_nTicks, 2);
    QVERIFY(farewell.m_strDays.isEmpty());
    farewell.m_strDays = "  5";
    QString shown;
    // ModalDriver runs this once the dialog is up inside exec. Reading the text there shows what
    // was displayed, and reject lets exec return.
    ModalDriver driver([&](QWidget*) {
      shown = farewell.GetDlgItemText(1032);
      farewell.reject();
    });
    farewell.exec();
    QCOMPARE(shown, QString("  5"));
    auto* label = qobject_cast<QLabel*>(farewell.GetDlgItem(1032));
    // Only the horizontal bits are compared, so any vertical alignment passes.
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const DialogUnits units(farewell.font());
    // The three-character text keeps the template's field rectangle exactly.
    QCOMPARE(label->geometry(), units.Rect(2, 2, 14, 8));
  }

  // Every count after the target date has a minus and four digits: the field
  // and the dialog grow so that the whole count shows; three digits keep the
  // template's size.
  void farewellShowsALongCountWhole_data() {
    // Text of the days count and whether the field must widen beyond the template.
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("grows");
    QTest::newRow("three characters") << QString("  5") << false;
    QTest::newRow("after the target date") << QString("-9112") << true;
    QTest::newRow("far after it") << QString("-123456") << true;
  }

  // The geometry is taken while the dialog is shown, after any growth at show time.
  void farewellShowsALongCountWhole() {
    QFETCH(QString, days);
    QFETCH(bool, grows);
    CEndDlg farewell;
    farewell.m_strDays = days;
    QRect field;
    QSize dialog;
    ModalDriver driver([&](QWidget*) {
      field = farewell.GetDlgItem(1032)->geometry();
      dialog = farewell.size();
      farewell.reject();
    });
    farewell.exec();
    const DialogUnits units(farewell.font());
    const QRect templateField = units.Rect(2, 2, 14, 8);
    auto* label = qobject_cast<QLabel*>(farewell.GetDlgItem(1032));
    // The field is at least as wide as the label needs, so no digit is clipped.
    QVERIFY(field.width() >= label->sizeHint().width());
    QVERIFY(QRect(QPoint(0, 0), dialog).contains(field));
    QCOMPARE(field.width() > templateField.width(), grows);
    // The dialog widens by the same amount as the field. Dialog width minus field width stays
    // units.X(19) minus the template field width in every row.
    QCOMPARE(dialog.width() - field.width(), units.X(19) - templateField.width());
  }

  // Three ticks: 2 -> 1, 1 -> 0, then the dialog ends with 0 by itself.
  void farewellClosesItselfOnTheThirdTick() {
    // Runs exec with no driver, so only the dialog's own timer can end it.
    CEndDlg farewell;
    farewell.m_strDays = "-12";
    bool forced = false;
    // Safety net: after 15 s it ends the dialog with -1 and sets forced, so a dialog that never
    // closes fails the test instead of hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      forced = true;
      farewell.done(-1);
    });
    guard.start(15000);
    QElapsedTimer clock;
    clock.start();
    // Ending by itself gives result 0 and a tick count of 0.
    const int result = farewell.exec();
    const qint64 elapsed = clock.elapsed();
    guard.stop();
    QVERIFY(!forced);
    QCOMPARE(result, 0);
    QCOMPARE(farewell.m_nTicks, 0);
    QVERIFY2(elapsed >= 2500, qPrintable(QString::number(elapsed)));  // not before three ticks
  }

  // Escape and the close box give Rejected, Enter gives Accepted.
  void farewellEndsEarlier_data() {
    QTest::addColumn<int>("key");  // 0: the close box
    QTest::addColumn<int>("result");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("close box") << 0 << int(QDialog::Rejected);
  }
  // Closing before the first tick must leave m_nTicks at 2.
  void farewellEndsEarlier() {
    QFETCH(int, key);
    QFETCH(int, result);
    CEndDlg farewell;
    farewell.m_strDays = "  0";
    // Key 0 closes the window; any other key is clicked on it.
    ModalDriver driver([&](QWidget* w) {
      if (key == 0)
        w->close();
      else
        QTest::keyClick(w, Qt::Key(key));
    });
    // The result must be the one given for this row.
    QCOMPARE(farewell.exec(), result);
    QCOMPARE(farewell.m_nTicks, 2);
    // The timer went with the dialog: no tick arrives afterwards.
    QTest::qWait(1300);
    QCOMPARE(farewell.m_nTicks, 2);
  }
};

// QTEST_MAIN creates the application and runs each private slot in order, with the _data slots
// feeding their rows.
QTEST_MAIN(AboutEndTest)
#include "dialogs_about_end_test.moc"
