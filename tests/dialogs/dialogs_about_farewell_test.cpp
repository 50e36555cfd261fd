// The About box and the farewell dialog that closes itself.
#include "about_dialog.h"
#include "dialog_support.h"
#include "farewell_dialog.h"
#include "name_search_dialog.h"
#include "officer_card_dialog.h"
#include "quiz_answers_dialog.h"
#include "slot_chooser_dialog.h"
#include "treasure_catalog_dialog.h"
#include "modal_driver.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace velo::ui;
using velo::test::ModalDriver;

namespace {

// Gives the first QLabel child with exactly this text, or null when none has it.
QLabel* LabelWithText(const QWidget& dialog, const QString& text) {
  for (QLabel* label : dialog.findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

}  // namespace

class AboutFarewellTest : public QObject {
  Q_OBJECT

private slots:
  // Same checks as the control-id form, through named accessors instead of ids.
  void aboutShowsVersionUsageAndIcon() {
    AboutDialog about;
    const DialogUnits units(about.font());
    QStringList titles;
    for (QGroupBox* box : about.findChildren<QGroupBox*>()) titles << box->title();
    // The group boxes must be exactly these two, in findChildren order.
    QCOMPARE(titles, QStringList({"Ver1104+4", fromUtf8("사용방법")}));
    QGroupBox* version = about.findChildren<QGroupBox*>().value(0);
    // value(0) gives null rather than failing when there is no box. Rectangles are compared in
    // dialog units from the dialog font.
    QCOMPARE(velo::test::RectInWindow(version), units.rect(7, 5, 180, 59));
    QVERIFY(LabelWithText(about, fromUtf8("Velo 장수 탐색기")));
    QVERIFY(LabelWithText(about, fromUtf8("1.34 (Ver1104+4)")));
    QCOMPARE(LabelWithText(about, fromUtf8("Velo 장수 탐색기"))->parentWidget(), version);

    QLabel* usage =
        LabelWithText(about, fromUtf8("게임중 저장을 하고, 저장된 화일을 찾아서 불러오고, 맘에드는 장수를 싹쓸이 한다."));
    QVERIFY(usage);
    QVERIFY(usage->wordWrap());
    QCOMPARE(velo::test::RectInWindow(usage), units.rect(13, 85, 168, 19));
    QLabel* original = LabelWithText(about, "Original Version : Ver1.34");
    QVERIFY(original);
    QCOMPARE(velo::test::RectInWindow(original), units.rect(14, 169, 135, 8));

    // iconLabel gives the icon directly; it must be 32 by 32 at (162, 169) in dialog units and
    // carry an accessible name.
    QLabel* icon = about.iconLabel();
    QVERIFY(icon);
    QCOMPARE(icon->pos(), QPoint(units.x(162), units.y(169)));
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    QVERIFY(!icon->accessibleName().isEmpty());
    // The About box has no push button at all.
    QVERIFY(about.findChildren<QPushButton*>().isEmpty());
  }

  // A new dialog has two ticks left and no days text.
  void farewellShowsTheDaysCentred() {
    FarewellDialog farewell;
    QCOMPARE(farewell.ticksLeft(), 2);
    QVERIFY(farewell.days().isEmpty());
    farewell.setDays("  5");
    QString shown;
    // The text is read while exec shows the dialog; reject then ends the modal loop.
    ModalDriver driver([&](QWidget*) {
      shown = farewell.daysLabel()->text();
      farewell.reject();
    });
    farewell.exec();
    QCOMPARE(shown, QString("  5"));
    auto* label = farewell.daysLabel();
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const DialogUnits units(farewell.font());
    // The short count keeps the template's rectangle of 14 by 8 units at (2, 2).
    QCOMPARE(label->geometry(), units.rect(2, 2, 14, 8));
  }

  // Every count after the target date has a minus and four digits: the field
  // and the dialog grow so that the whole count shows; three digits keep the
  // template's size.
  void farewellShowsALongCountWhole_data() {
    // Days text and whether the field must grow past the template width.
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("grows");
    QTest::newRow("three characters") << QString("  5") << false;
    QTest::newRow("after the target date") << QString("-9112") << true;
    QTest::newRow("far after it") << QString("-123456") << true;
  }

  // Geometry is captured inside exec, after any widening done when the dialog is shown.
  void farewellShowsALongCountWhole() {
    QFETCH(QString, days);
    QFETCH(bool, grows);
    FarewellDialog farewell;
    farewell.setDays(days);
    QRect field;
    QSize dialog;
    // The field and dialog sizes are taken while the dialog is up; reject then ends exec.
    ModalDriver driver([&](QWidget*) {
      field = farewell.daysLabel()->geometry();
      dialog = farewell.size();
      farewell.reject();
    });
    farewell.exec();
    const DialogUnits units(farewell.font());
    const QRect templateField = units.rect(2, 2, 14, 8);
    auto* label = farewell.daysLabel();
    // The field is at least the label's size hint, so the whole count fits.
    QVERIFY(field.width() >= label->sizeHint().width());
    QVERIFY(QRect(QPoint(0, 0), dialog).contains(field));
    QCOMPARE(field.width() > templateField.width(), grows);
    // The margin beside the field stays constant: the dialog widens exactly as much as the field.
    QCOMPARE(dialog.width() - field.width(), units.x(19) - templateField.width());
  }

  // Three ticks: 2 -> 1, 1 -> 0, then the dialog ends with 0 by itself.
  void farewellClosesItselfOnTheThirdTick() {
    // No driver runs here, so exec can end only through the dialog's own timer or the guard.
    FarewellDialog farewell;
    farewell.setDays("-12");
    bool forced = false;
    // Single-shot guard of 15 s: it ends the dialog with -1 and marks forced if the dialog never
    // closes.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      forced = true;
      farewell.done(-1);
    });
    guard.start(15000);
    QElapsedTimer clock;
    clock.start();
    // The elapsed time is measured around exec alone.
    const int result = farewell.exec();
    const qint64 elapsed = clock.elapsed();
    guard.stop();
    QVERIFY(!forced);
    // Ending on its own gives 0 with ticksLeft at 0.
    QCOMPARE(result, 0);
    QCOMPARE(farewell.ticksLeft(), 0);
    QVERIFY2(elapsed >= 2500, qPrintable(QString::number(elapsed)));  // not before three ticks
  }

  // Key column, 0 standing for the close box, and the expected exec result.
  void farewellEndsEarlier_data() {
    QTest::addColumn<int>("key");  // 0: the close box
    QTest::addColumn<int>("result");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("close box") << 0 << int(QDialog::Rejected);
  }
  // An early close, before any tick, leaves ticksLeft at 2.
  void farewellEndsEarlier() {
    QFETCH(int, key);
    QFETCH(int, result);
    FarewellDialog farewell;
    farewell.setDays("  0");
    // The close box is simulated with close(); the other rows click the key on the dialog.
    ModalDriver driver([&](QWidget* w) {
      if (key == 0)
        w->close();
      else
        QTest::keyClick(w, Qt::Key(key));
    });
    QCOMPARE(farewell.exec(), result);
    // Checked once right after exec returns and again after the wait below.
    QCOMPARE(farewell.ticksLeft(), 2);
    // The timer went with the dialog: no tick arrives afterwards.
    QTest::qWait(1300);
    // Still 2 after 1300 ms.
    QCOMPARE(farewell.ticksLeft(), 2);
  }
};

// Creates the application and runs every slot; the _data slots supply rows for their tests.
QTEST_MAIN(AboutFarewellTest)
#include "dialogs_about_farewell_test.moc"
