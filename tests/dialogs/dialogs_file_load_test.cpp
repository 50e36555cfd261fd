// The slot chooser on a folder of synthetic slot files, some missing.
#include "dialogs.h"
#include "modal_driver.h"
#include "save_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace velo::ui;
using velo::test::ModalDriver;
using velo::test::SaveBuilder;

namespace {

// 27 syllables: 54 bytes in code page 949, filling the description without a NUL.
const char kFullDescription[] = "가나다라마바사아자차카타파하거너더러머버서어저처커터퍼";

// Makes a folder current for one test and restores the previous one.
class CurrentFolder {
public:
  // The constructor runs after m_dir has made its folder, then makes that folder the process's
  // current one. The chooser is given no folder, and GetPath yields bare names such as
  // Saveda01.s6, so every test here depends on that switch.
  CurrentFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
  // The destructor body runs before the members are destroyed. The old folder is therefore current
  // again before QTemporaryDir deletes the temporary one.
  ~CurrentFolder() { QDir::setCurrent(m_previous); }
  // Path joins a name onto the temporary folder. MakeSlots passes an empty QString to get the
  // folder itself, so it can make a subfolder there.
  QString Path(const QString& name) const { return m_dir.filePath(name); }

private:
  // m_dir is declared before m_previous, so it is built first and destroyed last.
  QTemporaryDir m_dir;
  QString m_previous;
};

// QVERIFY fails by returning from this helper only, so the caller goes on after a failed open. The
// bytes are written with no save layout at all.
void WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Slot files 1, 3, 4, 6 and 10; 2 is a folder, 7 a FIFO, 8 a dangling link;
// the others are missing.
void MakeSlots(const CurrentFolder& folder) {
  // Slot 1 is an ordinary save, and row 1 of captionsShowEachSlot expects this text on an enabled
  // button.
  SaveBuilder().Description("1999년 1월 조조").Write(folder.Path("Saveda01.s6").toStdString());
  // Bytes(68, {'X', 'Y'}) puts non-NUL bytes into the save as well. Row 3 still expects the
  // caption to be exactly kFullDescription, so the caption must stop after the 54 description
  // bytes.
  SaveBuilder().Description(kFullDescription).Bytes(68, {'X', 'Y'}).Write(folder.Path("Saveda03.s6").toStdString());
  // A file too short for the whole description: what there is, up to the first NUL.
  WriteRaw(folder.Path("Saveda04.s6"), QByteArray(14, '\0') + QByteArray("short"));
  // An empty description still makes a usable slot: an enabled button with an empty caption, as
  // rows 6 of both data tables expect.
  SaveBuilder().Description("").Write(folder.Path("Saveda06.s6").toStdString());
  SaveBuilder().Description("R&D 유비").Write(folder.Path("Saveda10.s6").toStdString());
  // A folder takes slot 2's name. Row 2 expects the unreadable caption and a disabled button, not
  // the unused caption of a missing slot.
  QDir(folder.Path(QString())).mkdir("Saveda02.s6");
  // mkfifo is POSIX and needs unistd.h and sys/stat.h. Row 7 expects this FIFO to count as present
  // but unreadable.
  QVERIFY(mkfifo(QFile::encodeName(folder.Path("Saveda07.s6")).constData(), 0644) == 0);
  // QFile::link(target, name) makes Saveda08.s6 point at a file that does not exist. Row 8 expects
  // unreadable rather than unused, so the name itself counts as present.
  QVERIFY(QFile::link(folder.Path("nowhere"), folder.Path("Saveda08.s6")));
  // A name in other letters is not a slot file.
  SaveBuilder().Description("capitals").Write(folder.Path("SAVEDA05.S6").toStdString());
}

// Runs the chooser, acting on it once it is up.
int RunChooser(CFileLoadDlg& chooser, const std::function<void(CFileLoadDlg&)>& act) {
  // calls counts how many times the driver's callback runs. Any run after the first means the
  // action left the chooser up. done(-1) then ends the chooser, so exec returns -1, which fails
  // the caller's result check instead of hanging.
  int calls = 0;
  ModalDriver driver([&](QWidget* w) {
    if (++calls > 1) {  // the action did not end it
      static_cast<QDialog*>(w)->done(-1);
      return;
    }
    // A failed QCOMPARE returns from the lambda only, so act is skipped and the next callback run
    // closes the chooser with -1.
    QCOMPARE(w, &chooser);
    act(chooser);
  });
  // exec returns QDialog::Accepted, QDialog::Rejected, or -1 from the fallback above.
  return chooser.exec();
}

// Key events go to whichever widget has focus, or to w when none has, so keys reach a focused slot
// button.
QWidget* FocusOr(QWidget* w) { return QApplication::focusWidget() ? QApplication::focusWidget() : w; }

}  // namespace

// Each test makes its own CurrentFolder, so slot files never carry from one test to the next.
class FileLoadDlgTest : public QObject {
  Q_OBJECT

private slots:
  // The two captions differ by whether something carries the slot's name. Rows 5 and 9 have
  // nothing with the exact name and get the unused caption. Rows 2, 7 and 8 have something that is
  // not a readable save. In row 10 the single ampersand must appear doubled in the button text, so
  // that QPushButton draws it instead of taking it as a shortcut mark.
  void captionsShowEachSlot_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    const QString unused = Tr("미사용");
    const QString unreadable = Tr("읽을 수 없음");  // something is there, but not a save we can read
    QTest::newRow("1 description") << 1 << Tr("1999년 1월 조조") << true;
    QTest::newRow("2 a folder") << 2 << unreadable << false;
    QTest::newRow("3 all 54 bytes, no more") << 3 << Tr(kFullDescription) << true;
    QTest::newRow("4 short file") << 4 << QString("short") << true;
    QTest::newRow("5 name in capitals") << 5 << unused << false;
    QTest::newRow("6 empty description") << 6 << QString() << true;
    QTest::newRow("7 a FIFO") << 7 << unreadable << false;
    QTest::newRow("8 a dangling link") << 8 << unreadable << false;
    QTest::newRow("9 missing") << 9 << unused << false;
    QTest::newRow("10 ampersand as written") << 10 << Tr("R&&D 유비") << true;
  }
  void captionsShowEachSlot() {
    QFETCH(int, slot);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    CurrentFolder folder;
    MakeSlots(folder);
    CFileLoadDlg chooser;
    QPushButton* button = chooser.SlotButton(slot);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->isEnabled(), enabled);
    // Slot n has control id 1021 + n: slot 1 is 1022 and slot 10 is 1031.
    QCOMPARE(chooser.GetDlgItem(1021 + slot), button);
    // Building the chooser alone chooses no slot.
    QVERIFY(chooser.GetPath().empty());
  }

  // A slot file without read permission is there but cannot be read (root
  // reads it anyway: the folder, FIFO and link rows stand in for it then).
  void unreadableSlotSaysSo() {
    // Root can open the file despite its permissions, so this check would not hold for root.
    if (geteuid() == 0) QSKIP("running as root, who reads any file");
    CurrentFolder folder;
    SaveBuilder().Description("locked").Write(folder.Path("Saveda01.s6").toStdString());
    // An empty Permissions value clears every permission bit. The file stays there, but opening it
    // for reading fails.
    QVERIFY(QFile::setPermissions(folder.Path("Saveda01.s6"), QFileDevice::Permissions()));
    CFileLoadDlg chooser;
    QCOMPARE(chooser.SlotButton(1)->text(), Tr("읽을 수 없음"));
    QVERIFY(!chooser.SlotButton(1)->isEnabled());
  }

  void buttonsStandAtTheirTemplatePlaces() {
    CurrentFolder folder;
    CFileLoadDlg chooser;
    // These are the y positions in dialog units. The step is 16 except between slots 5 and 6,
    // where it is 15: 71 to 86.
    const int ys[] = {7, 23, 39, 55, 71, 86, 102, 118, 134, 150};
    const DialogUnits units(chooser.font());
    for (int slot = 1; slot <= 10; ++slot)
      QCOMPARE(chooser.SlotButton(slot)->geometry(), units.Rect(7, ys[slot - 1], 222, 14));
    // Numbers outside 1 to 10 give a null button pointer, not a crash.
    QVERIFY(!chooser.SlotButton(0));
    QVERIFY(!chooser.SlotButton(11));
    // No OK or Cancel besides the ten slots.
    QCOMPARE(chooser.findChildren<QPushButton*>().size(), 10);
  }

  // The empty-caption row shows that a slot with no description can still be chosen.
  void clickingASlotGivesItsFileName_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("path");
    QTest::newRow("first") << 1 << "Saveda01.s6";
    QTest::newRow("third") << 3 << "Saveda03.s6";
    QTest::newRow("empty caption") << 6 << "Saveda06.s6";
    QTest::newRow("tenth") << 10 << "Saveda10.s6";
  }
  void clickingASlotGivesItsFileName() {
    QFETCH(int, slot);
    QFETCH(QString, path);
    CurrentFolder folder;
    MakeSlots(folder);
    CFileLoadDlg chooser;
    const int result = RunChooser(chooser, [slot](CFileLoadDlg& c) { QTest::mouseClick(c.SlotButton(slot), Qt::LeftButton); });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(chooser.GetPath()), path);
  }

  // A disabled button ignores the click, so the chooser must still be visible. reject then ends
  // it, so the result is Rejected rather than the -1 fallback.
  void disabledSlotCannotBeClicked() {
    CurrentFolder folder;
    MakeSlots(folder);
    CFileLoadDlg chooser;
    const int result = RunChooser(chooser, [](CFileLoadDlg& c) {
      QTest::mouseClick(c.SlotButton(7), Qt::LeftButton);
      QVERIFY(c.isVisible());
      c.reject();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(chooser.GetPath().empty());
  }

  // Only slots 3 and 5 exist here, so focus must start on slot 3, and Return must press the
  // focused button.
  void focusStartsOnTheFirstUsableSlotAndEnterChoosesIt() {
    CurrentFolder folder;
    SaveBuilder().Description("셋째").Write(folder.Path("Saveda03.s6").toStdString());
    SaveBuilder().Description("다섯째").Write(folder.Path("Saveda05.s6").toStdString());
    CFileLoadDlg chooser;
    QWidget* focused = nullptr;
    const int result = RunChooser(chooser, [&](CFileLoadDlg& c) {
      focused = c.focusWidget();
      QTest::keyClick(FocusOr(&c), Qt::Key_Return);
    });
    QCOMPARE(focused, chooser.SlotButton(3));
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(chooser.GetPath(), std::string("Saveda03.s6"));
  }

  // Only slots 2 and 9 exist. Focus starts on 2, and Tab has to pass the disabled slots 3 to 8 to
  // reach 9. Space then presses slot 9.
  void tabMovesToTheNextUsableSlot() {
    CurrentFolder folder;
    SaveBuilder().Write(folder.Path("Saveda02.s6").toStdString());
    SaveBuilder().Write(folder.Path("Saveda09.s6").toStdString());
    CFileLoadDlg chooser;
    const int result = RunChooser(chooser, [](CFileLoadDlg& c) {
      QTest::keyClick(FocusOr(&c), Qt::Key_Tab);
      QTest::keyClick(FocusOr(&c), Qt::Key_Space);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(chooser.GetPath(), std::string("Saveda09.s6"));
  }

  void noSlotFiles_data() {
    QTest::addColumn<int>("key");  // 0: the close box
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("close box") << 0 << int(QDialog::Rejected);
  }
  // With no slot files, Enter still accepts and Escape or the close box rejects. In every case no
  // path is chosen.
  void noSlotFiles() {
    QFETCH(int, key);
    QFETCH(int, result);
    CurrentFolder folder;
    CFileLoadDlg chooser;
    for (int slot = 1; slot <= 10; ++slot) {
      QCOMPARE(chooser.SlotButton(slot)->text(), Tr("미사용"));
      QVERIFY(!chooser.SlotButton(slot)->isEnabled());
    }
    const int got = RunChooser(chooser, [key](CFileLoadDlg& c) {
      if (key == 0)
        c.close();
      else
        QTest::keyClick(FocusOr(&c), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    QCOMPARE(got, result);
    QVERIFY(chooser.GetPath().empty());
  }

  void escapeCancelsWithSlotsPresent() {
    CurrentFolder folder;
    MakeSlots(folder);
    CFileLoadDlg chooser;
    const int result = RunChooser(chooser, [](CFileLoadDlg& c) { QTest::keyClick(FocusOr(&c), Qt::Key_Escape); });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(chooser.GetPath().empty());
  }

  // Both choosers read the same folder. The save written between them appears only in the second,
  // so the slots are read when each chooser is built and are not kept between choosers.
  void eachChooserReadsTheFolderAfresh() {
    CurrentFolder folder;
    CFileLoadDlg before;
    QVERIFY(!before.SlotButton(4)->isEnabled());
    SaveBuilder().Description("새 저장").Write(folder.Path("Saveda04.s6").toStdString());
    CFileLoadDlg after;
    QCOMPARE(after.SlotButton(4)->text(), Tr("새 저장"));
    QVERIFY(after.SlotButton(4)->isEnabled());
  }
};

// QTEST_MAIN gives the test its own main with a QApplication, which the dialogs and focus checks
// need.
QTEST_MAIN(FileLoadDlgTest)
#include "dialogs_file_load_test.moc"
