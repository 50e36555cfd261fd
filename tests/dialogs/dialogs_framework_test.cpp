// The framework layer: code page 949 display, the message box, template fonts,
// dialog units, and the frame, size and keys of every dialog template.
#include "dialogs.h"
#include "modal_driver.h"

#include <QFontMetrics>
#include <QtTest>

#include <functional>
#include <memory>

using namespace velo::ui;
using velo::test::MessageSeen;
using velo::test::ModalDriver;

using DialogFactory = std::function<TemplateDialog*()>;
// The metatype declaration lets a std::function factory travel through a QTest data column and
// come back out through QFETCH.
Q_DECLARE_METATYPE(DialogFactory)

namespace {

// Each case holds one dialog template: a factory, the expected caption and font, and the client
// size in dialog units. The caption and family are UTF-8 and go through Tr before comparison.
struct TemplateCase {
  const char* name;
  DialogFactory make;
  const char* caption;  // UTF-8
  const char* family;   // UTF-8
  int pointSize;
  int width, height;    // dialog units
};

// Each case name starts with a template number. The catalog dialog is handed a save name that does
// not exist, and templateFrame expects it to be built with its full frame anyway.
const TemplateCase kTemplates[] = {
    {"100 About", [] { return new CAboutDlg; }, "Ver1104+4에 대하여", "굴림", 9, 196, 199},
    {"130 card", [] { return new CPersonDlg; }, "장수정보", "MS Sans Serif", 10, 237, 145},
    {"132 search", [] { return new CSearch; }, "장수찾기", "굴림", 9, 99, 45},
    {"133 chooser", [] { return new CFileLoadDlg; }, "화일 읽기", "MS Sans Serif", 10, 236, 173},
    {"134 quiz", [] { return new CQuizDlg; }, "질문 / 답", "MS Sans Serif", 10, 262, 78},
    {"138 catalog", [] { return new CBomulDlg("no such save.s6"); }, "보물도감", "MS Sans Serif", 8, 164, 154},
    {"139 farewell", [] { return new CEndDlg; }, "앞으로...", "Verdana", 48, 19, 13},
};

}  // namespace

class FrameworkTest : public QObject {
  Q_OBJECT

private slots:
  // "\xFF" "B" is split so that B is not read as a third hex digit. A bad lead byte becomes one
  // U+FFFD and the byte after it is kept. A two-byte character cut after its lead byte ends the
  // text with one U+FFFD.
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
    QCOMPARE(FromCp949(std::string_view(bytes.constData(), bytes.size())), shown);
  }

  // icon starts as Critical, so if the callback never sees a QMessageBox, the NoIcon comparison
  // fails. Handled() == 1 means exactly one modal window came up.
  void messageBoxHasTitleTextAndOkOnly() {
    MessageSeen seen;
    QMessageBox::Icon icon = QMessageBox::Critical;
    ModalDriver driver([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) icon = box->icon();
      QVERIFY(velo::test::TakeMessage(w, seen));
    });
    ShowMessage(Tr("화일을 읽을수가 없습니다."));
    QCOMPARE(driver.Handled(), 1);
    QCOMPARE(seen.title, Tr("Velo 장수 탐색기"));
    QCOMPARE(seen.text, Tr("화일을 읽을수가 없습니다."));
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(icon, QMessageBox::NoIcon);
  }

  // The text compared still holds its tags. Together with the PlainText check, this means markup
  // in a message is shown as it is written.
  void messageShowsMarkupAsText() {
    MessageSeen seen;
    ModalDriver driver([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box);
      QCOMPARE(box->textFormat(), Qt::PlainText);
      velo::test::TakeMessage(w, seen);
    });
    ShowMessage(Tr("<b>가나</b>은(는) 존재하지 않습니다."));
    QCOMPARE(seen.text, Tr("<b>가나</b>은(는) 존재하지 않습니다."));
  }

  // The requested family comes first, and Korean families follow it as fallbacks. For Verdana,
  // DejaVu Sans comes second, ahead of the Korean ones.
  void templateFontAsksForTheFamilyThenKoreanFonts() {
    for (const char* family : {"MS Sans Serif", "굴림", "Verdana"}) {
      const QFont font = TemplateFont(Tr(family), 10);
      QCOMPARE(font.families().value(0), Tr(family));
      QVERIFY(font.families().contains("NanumGothic"));
      QVERIFY(font.families().contains("Noto Sans CJK KR"));
      QCOMPARE(font.pointSize(), 10);
    }
    QCOMPARE(TemplateFont("Verdana", 48).families().value(1), QString("DejaVu Sans"));
  }

  // Each row is a * b / c rounded half away from zero. Examples: 2*7/4 = 3.5 gives 4, -2*7/4 =
  // -3.5 gives -4, 7*13/8 = 11.375 gives 11, and 5/8 = 0.625 gives 1. A zero divisor gives -1. The
  // last row's product of 10^10 exceeds a 32-bit int, so the right result needs a wider
  // intermediate value.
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
    QCOMPARE(MulDiv(a, b, c), result);
  }

  // X(4) == BaseX and Y(8) == BaseY: a horizontal unit is a quarter of BaseX and a vertical unit
  // an eighth of BaseY. BaseY is the font's line height. Rect converts x, y, width and height each
  // on its own axis.
  void dialogUnitsFollowTheFont() {
    const QFont font = TemplateFont("MS Sans Serif", 10);
    const DialogUnits units(font);
    QVERIFY(units.BaseX() > 0);
    QCOMPARE(units.BaseY(), QFontMetrics(font).height());
    QCOMPARE(units.X(4), units.BaseX());
    QCOMPARE(units.Y(8), units.BaseY());
    QCOMPARE(units.X(0), 0);
    QCOMPARE(units.Rect(7, 23, 222, 14), QRect(units.X(7), units.Y(23), units.X(222), units.Y(14)));
    // A larger font gives larger units.
    const DialogUnits big(TemplateFont("Verdana", 48));
    QVERIFY(big.BaseX() > units.BaseX());
    QVERIFY(big.BaseY() > units.BaseY());
  }

  void templateFrame_data() {
    QTest::addColumn<DialogFactory>("make");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QSize>("dlu");
    for (const TemplateCase& t : kTemplates)
      QTest::newRow(t.name) << t.make << Tr(t.caption) << Tr(t.family) << t.pointSize << QSize(t.width, t.height);
  }
  void templateFrame() {
    QFETCH(DialogFactory, make);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(QSize, dlu);
    // The dialog has no parent, so the unique_ptr is its only owner and deletes it at the end of
    // the row.
    std::unique_ptr<TemplateDialog> dialog(make());
    QVERIFY(!dialog->parent());
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->font().families().value(0), family);
    QCOMPARE(dialog->font().pointSize(), pointSize);
    // The client area is the template's size in the units of the dialog's own font.
    const DialogUnits units(dialog->font());
    // The client size is the template size converted with the units of the dialog's own font.
    // Equal minimum and maximum sizes keep the user from resizing it.
    QCOMPARE(dialog->size(), QSize(units.X(dlu.width()), units.Y(dlu.height())));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(dialog->isModal());
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  // Key 0 stands for the close box. For the quiz, Enter is pressed while the question field has
  // focus and still accepts. The search dialog appears here only for Escape.
  void keysEndDialogs_data() {
    QTest::addColumn<DialogFactory>("make");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    const DialogFactory card = [] { return new CPersonDlg; };
    const DialogFactory about = [] { return new CAboutDlg; };
    const DialogFactory quiz = [] { return new CQuizDlg; };
    const DialogFactory search = [] { return new CSearch; };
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
    std::unique_ptr<TemplateDialog> dialog(make());
    // As in the file chooser tests, a second callback run means the key left the dialog open.
    // done(-1) makes exec return -1, which fails the result comparison.
    int calls = 0;
    ModalDriver driver([&](QWidget* w) {
      if (++calls > 1) {  // the key did not end it
        static_cast<QDialog*>(w)->done(-1);
        return;
      }
      QCOMPARE(w, dialog.get());
      if (key == 0) {
        w->close();
        return;
      }
      // The key goes to the focused widget when there is one, as a real key press would.
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
      QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    QCOMPARE(dialog->exec(), result);
    // Exactly one modal window came up: the dialog itself, with no message box after it.
    QCOMPARE(driver.Handled(), 1);
  }
};

QTEST_MAIN(FrameworkTest)
#include "dialogs_framework_test.moc"
