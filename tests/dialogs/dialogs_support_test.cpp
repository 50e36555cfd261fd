// What the dialogs share: code page 949 display, the message box, fonts,
// dialog units, and the frame, size and keys of every dialog.
#include "about_dialog.h"
#include "dialog_support.h"
#include "farewell_dialog.h"
#include "name_search_dialog.h"
#include "officer_card_dialog.h"
#include "quiz_answers_dialog.h"
#include "slot_chooser_dialog.h"
#include "treasure_catalog_dialog.h"
#include "modal_driver.h"

#include <QFontMetrics>
#include <QtTest>

#include <functional>
#include <memory>

using namespace velo::ui;
using velo::test::MessageSeen;
using velo::test::ModalDriver;

using DialogFactory = std::function<FixedLayoutDialog*()>;
// Registering the std::function type lets QTest::addColumn<DialogFactory> and QFETCH store and
// fetch a factory as a test data cell.
Q_DECLARE_METATYPE(DialogFactory)

namespace {

// One row of the frame table: which dialog to build and what it must look like once built; the
// caption and family are stored as UTF-8 and turned into QString with fromUtf8 in
// dialogFrame_data.
struct DialogCase {
  const char* name;
  DialogFactory make;
  const char* caption;  // UTF-8
  const char* family;   // UTF-8
  int pointSize;
  // Both sizes are dialog units; dialogFrame turns them into pixels with a DialogUnits made from
  // the dialog's own font, so the same numbers hold for any screen font size.
  int width, height;    // dialog units
};

// Each factory returns a fresh dialog with no parent, so the caller owns it; dialogFrame keeps it
// in a unique_ptr.
const DialogCase kDialogs[] = {
    {"About", [] { return new AboutDialog; }, "Ver1104+4에 대하여", "굴림", 9, 196, 199},
    {"card", [] { return new OfficerCardDialog; }, "장수정보", "MS Sans Serif", 10, 237, 145},
    {"search", [] { return new NameSearchDialog; }, "장수찾기", "굴림", 9, 99, 45},
    {"chooser", [] { return new SlotChooserDialog; }, "화일 읽기", "MS Sans Serif", 10, 236, 187},
    {"quiz", [] { return new QuizAnswersDialog; }, "질문 / 답", "MS Sans Serif", 10, 262, 78},
    {"catalog", [] { return new TreasureCatalogDialog; }, "보물도감", "MS Sans Serif", 8, 164, 154},
    {"farewell", [] { return new FarewellDialog; }, "앞으로...", "Verdana", 48, 19, 13},
};

}  // namespace

class DialogSupportTest : public QObject {
  Q_OBJECT

private slots:
  // The rows cover the empty case, ASCII passing through unchanged, a two-character double-byte
  // pair, an invalid lead byte replaced by one U+FFFD (EF BF BD in UTF-8) while its neighbours
  // survive, and a lead byte cut off at the end, which also becomes one U+FFFD.
  void fromCp949_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ascii") << QByteArray("Saveda01") << QString("Saveda01");
    QTest::newRow("hangul") << QByteArray("\xC0\xE5\xBA\xF1") << QString::fromUtf8("장비");
    QTest::newRow("bad lead byte") << QByteArray("A\xFF" "B") << QString::fromUtf8("A\xEF\xBF\xBD" "B");
    QTest::newRow("cut in the middle") << QByteArray("\xC0\xE5\xBA") << QString::fromUtf8("장\xEF\xBF\xBD");
  }
  void fromCp949() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    // The string_view is given an explicit length, so an empty QByteArray becomes a zero-length
    // view.
    QCOMPARE(velo::ui::fromCp949(std::string_view(bytes.constData(), bytes.size())), shown);
  }

  void messageBoxHasTitleTextAndOkOnly() {
    MessageSeen seen;
    // Starting from Critical means the final NoIcon check passes only if a QMessageBox was
    // actually seen and its icon was read.
    QMessageBox::Icon icon = QMessageBox::Critical;
    ModalDriver driver([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) icon = box->icon();
      QVERIFY(velo::test::TakeMessage(w, seen));
    });
    showMessage(fromUtf8("화일을 읽을수가 없습니다."));
    // Exactly one modal window must have come up while showMessage ran.
    QCOMPARE(driver.Handled(), 1);
    QCOMPARE(seen.title, fromUtf8("Velo 장수 탐색기"));
    QCOMPARE(seen.text, fromUtf8("화일을 읽을수가 없습니다."));
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(icon, QMessageBox::NoIcon);
  }

  void messageShowsMarkupAsText() {
    MessageSeen seen;
    ModalDriver driver([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box);
      QCOMPARE(box->textFormat(), Qt::PlainText);
      velo::test::TakeMessage(w, seen);
    });
    showMessage(fromUtf8("<b>가나</b>은(는) 존재하지 않습니다."));
    QCOMPARE(seen.text, fromUtf8("<b>가나</b>은(는) 존재하지 않습니다."));
  }

  // The requested family must come first in the list, with the Korean fallbacks somewhere after
  // it; for Verdana at 48 points the second entry is DejaVu Sans.
  void dialogFontAsksForTheFamilyThenKoreanFonts() {
    for (const char* family : {"MS Sans Serif", "굴림", "Verdana"}) {
      const QFont font = dialogFont(fromUtf8(family), 10);
      QCOMPARE(font.families().value(0), fromUtf8(family));
      QVERIFY(font.families().contains("NanumGothic"));
      QVERIFY(font.families().contains("Noto Sans CJK KR"));
      QCOMPARE(font.pointSize(), 10);
    }
    QCOMPARE(dialogFont("Verdana", 48).families().value(1), QString("DejaVu Sans"));
  }

  // Worked cases: 2*7/4 = 3.5 becomes 4 and -2*7/4 = -3.5 becomes -4, which is half away from
  // zero. 5*1/8 = 0.625 becomes 1. A zero divisor yields -1. 100000*100000 overflows a 32-bit int,
  // so getting 100000 back requires a wider intermediate product.
  void mulDivRoundsHalfAwayFromZero_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    QTest::newRow("exact") << 8 << 6 << 4 << 12;
    QTest::newRow("down") << 3 << 7 << 4 << 5;   // 5.25
    QTest::newRow("half up") << 2 << 7 << 4 << 4; // 3.5
    QTest::newRow("up") << 7 << 13 << 8 << 11;    // 11.375 -> 11
    QTest::newRow("0.625") << 5 << 1 << 8 << 1;
    QTest::newRow("negative half") << -2 << 7 << 4 << -4;
    QTest::newRow("zero divisor") << 1 << 1 << 0 << -1;
    QTest::newRow("no overflow") << 100000 << 100000 << 100000 << 100000;
  }
  void mulDivRoundsHalfAwayFromZero() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, result);
    QCOMPARE(mulDiv(a, b, c), result);
  }

  // One baseX equals four horizontal units and one baseY equals eight vertical units, and baseY is
  // the font's line height. rect converts x, y, width and height separately, so rect(7,23,222,14)
  // is the same as x(7), y(23), x(222), y(14).
  void dialogUnitsFollowTheFont() {
    const QFont font = dialogFont("MS Sans Serif", 10);
    const DialogUnits units(font);
    QVERIFY(units.baseX() > 0);
    QCOMPARE(units.baseY(), QFontMetrics(font).height());
    QCOMPARE(units.x(4), units.baseX());
    QCOMPARE(units.y(8), units.baseY());
    QCOMPARE(units.x(0), 0);
    QCOMPARE(units.rect(7, 23, 222, 14), QRect(units.x(7), units.y(23), units.x(222), units.y(14)));
    // A larger font gives larger units.
    const DialogUnits big(dialogFont("Verdana", 48));
    QVERIFY(big.baseX() > units.baseX());
    QVERIFY(big.baseY() > units.baseY());
  }

  void dialogFrame_data() {
    QTest::addColumn<DialogFactory>("make");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QSize>("dlu");
    // One data row per kDialogs entry, named after its name field.
    for (const DialogCase& t : kDialogs)
      QTest::newRow(t.name) << t.make << fromUtf8(t.caption) << fromUtf8(t.family) << t.pointSize << QSize(t.width, t.height);
  }
  void dialogFrame() {
    QFETCH(DialogFactory, make);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(QSize, dlu);
    // The parent check on the next line is what makes unique_ptr ownership correct here.
    std::unique_ptr<FixedLayoutDialog> dialog(make());
    QVERIFY(!dialog->parent());
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->font().families().value(0), family);
    QCOMPARE(dialog->font().pointSize(), pointSize);
    // The client area is the dialog's size in the units of its own font.
    const DialogUnits units(dialog->font());
    // For example, the search dialog's 99 by 45 units must come out as exactly x(99) by y(45)
    // pixels.
    QCOMPARE(dialog->size(), QSize(units.x(dlu.width()), units.y(dlu.height())));
    // A minimum size equal to the maximum size means the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(dialog->isModal());
    // The close box must be present, while the help and maximize buttons must be absent.
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  // A key of 0 stands for clicking the close box rather than pressing a key.
  void keysEndDialogs_data() {
    QTest::addColumn<DialogFactory>("make");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    const DialogFactory card = [] { return new OfficerCardDialog; };
    const DialogFactory about = [] { return new AboutDialog; };
    const DialogFactory quiz = [] { return new QuizAnswersDialog; };
    const DialogFactory search = [] { return new NameSearchDialog; };
    QTest::newRow("card Enter") << card << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("card keypad Enter") << card << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("card Escape") << card << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("card close box") << card << 0 << int(QDialog::Rejected);
    QTest::newRow("About Enter") << about << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("About Escape") << about << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("About close box") << about << 0 << int(QDialog::Rejected);
    QTest::newRow("quiz Enter in the question field") << quiz << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("quiz Escape") << quiz << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("search Escape") << search << int(Qt::Key_Escape) << int(QDialog::Rejected);
  }
  void keysEndDialogs() {
    QFETCH(DialogFactory, make);
    QFETCH(int, key);
    QFETCH(int, result);
    std::unique_ptr<FixedLayoutDialog> dialog(make());
    int calls = 0;
    ModalDriver driver([&](QWidget* w) {
      // A second call means the dialog is still running after the key. done(-1) ends exec with -1,
      // a value no row expects, so the test fails instead of hanging.
      if (++calls > 1) {  // the key did not end it
        static_cast<QDialog*>(w)->done(-1);
        return;
      }
      QCOMPARE(w, dialog.get());
      if (key == 0) {
        w->close();
        return;
      }
      // The key goes to whichever widget has focus, as a real keystroke would. This is how the
      // quiz row lands its Enter in the question field. If nothing has focus, the dialog itself
      // receives the key.
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
      // Key_Enter is the keypad Enter, so it is sent with KeypadModifier to tell it apart from
      // Return.
      QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    // exec runs the modal loop, and the driver callback acts on the dialog from inside that loop.
    QCOMPARE(dialog->exec(), result);
    QCOMPARE(driver.Handled(), 1);
  }
};

QTEST_MAIN(DialogSupportTest)
#include "dialogs_support_test.moc"
