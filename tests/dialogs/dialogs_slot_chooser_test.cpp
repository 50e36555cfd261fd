// The slot chooser on a folder of synthetic slot files, some missing.
#include "about_dialog.h"
#include "dialog_support.h"
#include "farewell_dialog.h"
#include "name_search_dialog.h"
#include "officer_card_dialog.h"
#include "quiz_answers_dialog.h"
#include "slot_chooser_dialog.h"
#include "treasure_catalog_dialog.h"
#include "modal_driver.h"
#include "save_builder.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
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
  CurrentFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
  ~CurrentFolder() { QDir::setCurrent(m_previous); }
  QString Path(const QString& name) const { return m_dir.filePath(name); }

private:
  QTemporaryDir m_dir;
  QString m_previous;
};

void WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Slot files 1, 3, 4, 6 and 10; 2 is a folder, 7 a FIFO, 8 a dangling link;
// the others are missing.
void MakeSlots(const CurrentFolder& folder) {
  SaveBuilder().Description("1999년 1월 조조").Write(folder.Path("Saveda01.s6").toStdString());
  SaveBuilder().Description(kFullDescription).Bytes(68, {'X', 'Y'}).Write(folder.Path("Saveda03.s6").toStdString());
  // A file too short for the whole description: what there is, up to the first NUL.
  WriteRaw(folder.Path("Saveda04.s6"), QByteArray(14, '\0') + QByteArray("short"));
  SaveBuilder().Description("").Write(folder.Path("Saveda06.s6").toStdString());
  SaveBuilder().Description("R&D 유비").Write(folder.Path("Saveda10.s6").toStdString());
  QDir(folder.Path(QString())).mkdir("Saveda02.s6");
  QVERIFY(mkfifo(QFile::encodeName(folder.Path("Saveda07.s6")).constData(), 0644) == 0);
  QVERIFY(QFile::link(folder.Path("nowhere"), folder.Path("Saveda08.s6")));
  // A name in other letters is not a slot file.
  SaveBuilder().Description("capitals").Write(folder.Path("SAVEDA05.S6").toStdString());
}

// Runs the chooser, acting on it once it is up.
int RunChooser(SlotChooserDialog& chooser, const std::function<void(SlotChooserDialog&)>& act) {
  int calls = 0;
  ModalDriver driver([&](QWidget* w) {
    if (++calls > 1) {  // the action did not end it
      static_cast<QDialog*>(w)->done(-1);
      return;
    }
    QCOMPARE(w, &chooser);
    act(chooser);
  });
  return chooser.exec();
}

QWidget* FocusOr(QWidget* w) { return QApplication::focusWidget() ? QApplication::focusWidget() : w; }

}  // namespace

class SlotChooserTest : public QObject {
  Q_OBJECT

private slots:
  void captionsShowEachSlot_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    const QString unused = fromUtf8("미사용");
    const QString unreadable = fromUtf8("읽을 수 없음");  // something is there, but not a save we can read
    QTest::newRow("1 description") << 1 << fromUtf8("1999년 1월 조조") << true;
    QTest::newRow("2 a folder") << 2 << unreadable << false;
    QTest::newRow("3 all 54 bytes, no more") << 3 << fromUtf8(kFullDescription) << true;
    QTest::newRow("4 short file") << 4 << QString("short") << true;
    QTest::newRow("5 name in capitals") << 5 << unused << false;
    QTest::newRow("6 empty description") << 6 << QString() << true;
    QTest::newRow("7 a FIFO") << 7 << unreadable << false;
    QTest::newRow("8 a dangling link") << 8 << unreadable << false;
    QTest::newRow("9 missing") << 9 << unused << false;
    QTest::newRow("10 ampersand as written") << 10 << fromUtf8("R&&D 유비") << true;
  }
  void captionsShowEachSlot() {
    QFETCH(int, slot);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    CurrentFolder folder;
    MakeSlots(folder);
    SlotChooserDialog chooser;
    QPushButton* button = chooser.slotButton(slot);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->isEnabled(), enabled);
    QVERIFY(chooser.path().empty());
  }

  // A slot file without read permission is there but cannot be read (root
  // reads it anyway: the folder, FIFO and link rows stand in for it then).
  void unreadableSlotSaysSo() {
    if (geteuid() == 0) QSKIP("running as root, who reads any file");
    CurrentFolder folder;
    SaveBuilder().Description("locked").Write(folder.Path("Saveda01.s6").toStdString());
    QVERIFY(QFile::setPermissions(folder.Path("Saveda01.s6"), QFileDevice::Permissions()));
    SlotChooserDialog chooser;
    QCOMPARE(chooser.slotButton(1)->text(), fromUtf8("읽을 수 없음"));
    QVERIFY(!chooser.slotButton(1)->isEnabled());
  }

  void buttonsStandAtTheirTemplatePlaces() {
    CurrentFolder folder;
    SaveBuilder().Write(folder.Path("Saveda05.s6").toStdString());
    SlotChooserDialog chooser;
    const int ys[] = {7, 23, 39, 55, 71, 86, 102, 118, 134, 150};
    const DialogUnits units(chooser.font());
    for (int slot = 1; slot <= 10; ++slot)
      QCOMPARE(chooser.slotButton(slot)->geometry(), units.rect(7, ys[slot - 1], 222, 14));
    QVERIFY(!chooser.slotButton(0));
    QVERIFY(!chooser.slotButton(11));
    // No OK or Cancel besides the ten slots.
    QCOMPARE(chooser.findChildren<QPushButton*>().size(), 10);
    QVERIFY(!chooser.offersFolderChoice());
    // Below them, the folder the slots come from.
    QCOMPARE(chooser.folderLine()->geometry(), units.rect(32, 168, 197, 13));
  }

  void folderLineShowsTheFolderRead() {
    CurrentFolder folder;
    MakeSlots(folder);
    SlotChooserDialog chooser;
    QLineEdit* line = chooser.folderLine();
    QVERIFY(line);
    QCOMPARE(line->text(), QDir::toNativeSeparators(QDir::currentPath()));
    QCOMPARE(line->toolTip(), line->text());
    QVERIFY(line->isReadOnly());
    QVERIFY(!line->accessibleName().isEmpty());
  }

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
    SlotChooserDialog chooser;
    const int result = RunChooser(chooser, [slot](SlotChooserDialog& c) { QTest::mouseClick(c.slotButton(slot), Qt::LeftButton); });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(chooser.path()), path);
  }

  void disabledSlotCannotBeClicked() {
    CurrentFolder folder;
    MakeSlots(folder);
    SlotChooserDialog chooser;
    const int result = RunChooser(chooser, [](SlotChooserDialog& c) {
      QTest::mouseClick(c.slotButton(7), Qt::LeftButton);
      QVERIFY(c.isVisible());
      c.reject();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(chooser.path().empty());
  }

  void focusStartsOnTheFirstUsableSlotAndEnterChoosesIt() {
    CurrentFolder folder;
    SaveBuilder().Description("셋째").Write(folder.Path("Saveda03.s6").toStdString());
    SaveBuilder().Description("다섯째").Write(folder.Path("Saveda05.s6").toStdString());
    SlotChooserDialog chooser;
    QWidget* focused = nullptr;
    const int result = RunChooser(chooser, [&](SlotChooserDialog& c) {
      focused = c.focusWidget();
      QTest::keyClick(FocusOr(&c), Qt::Key_Return);
    });
    QCOMPARE(focused, chooser.slotButton(3));
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(chooser.path(), std::string("Saveda03.s6"));
  }

  void tabMovesToTheNextUsableSlot() {
    CurrentFolder folder;
    SaveBuilder().Write(folder.Path("Saveda02.s6").toStdString());
    SaveBuilder().Write(folder.Path("Saveda09.s6").toStdString());
    SlotChooserDialog chooser;
    const int result = RunChooser(chooser, [](SlotChooserDialog& c) {
      QTest::keyClick(FocusOr(&c), Qt::Key_Tab);
      QTest::keyClick(FocusOr(&c), Qt::Key_Space);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(chooser.path(), std::string("Saveda09.s6"));
  }

  // A folder without any slot file is not the game's: instead of ten unused
  // slots the chooser offers the folder choice, with the focus on it.
  void noSlotFiles_data() {
    QTest::addColumn<int>("key");  // 0: the close box
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << int(Qt::Key_Return) << SlotChooserDialog::ChooseFolder;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << SlotChooserDialog::ChooseFolder;
    QTest::newRow("Space") << int(Qt::Key_Space) << SlotChooserDialog::ChooseFolder;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("close box") << 0 << int(QDialog::Rejected);
  }
  void noSlotFiles() {
    QFETCH(int, key);
    QFETCH(int, result);
    CurrentFolder folder;
    SaveBuilder().Write(folder.Path("saveda01.s6").toStdString());  // not a slot name
    SlotChooserDialog chooser;
    QVERIFY(chooser.offersFolderChoice());
    QVERIFY(chooser.folderButton());
    QWidget* focused = nullptr;
    bool slotsHidden = true;
    const int got = RunChooser(chooser, [&](SlotChooserDialog& c) {
      focused = c.focusWidget();
      for (int slot = 1; slot <= 10; ++slot) slotsHidden = slotsHidden && !c.slotButton(slot)->isVisible();
      if (key == 0)
        c.close();
      else
        QTest::keyClick(FocusOr(&c), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    QCOMPARE(focused, static_cast<QWidget*>(chooser.folderButton()));
    QVERIFY(slotsHidden);
    QVERIFY(chooser.folderLine()->isVisibleTo(&chooser));
    QCOMPARE(got, result);
    QVERIFY(chooser.path().empty());
  }

  // Something under a slot name that cannot be read still shows the slots:
  // the folder is the game's, the file is the trouble.
  void onlyUnreadableSlotsStillShowTheSlots() {
    CurrentFolder folder;
    QDir(folder.Path(QString())).mkdir("Saveda02.s6");
    SlotChooserDialog chooser;
    QVERIFY(!chooser.offersFolderChoice());
    QCOMPARE(chooser.slotButton(2)->text(), fromUtf8("읽을 수 없음"));
    QCOMPARE(chooser.slotButton(1)->text(), fromUtf8("미사용"));
  }

  // Enter with every slot grey still ends the chooser as OK with no path.
  void enterWithEverySlotGrey() {
    CurrentFolder folder;
    QDir(folder.Path(QString())).mkdir("Saveda02.s6");
    SlotChooserDialog chooser;
    const int got = RunChooser(chooser, [](SlotChooserDialog& c) { QTest::keyClick(FocusOr(&c), Qt::Key_Return); });
    QCOMPARE(got, int(QDialog::Accepted));
    QVERIFY(chooser.path().empty());
  }

  void escapeCancelsWithSlotsPresent() {
    CurrentFolder folder;
    MakeSlots(folder);
    SlotChooserDialog chooser;
    const int result = RunChooser(chooser, [](SlotChooserDialog& c) { QTest::keyClick(FocusOr(&c), Qt::Key_Escape); });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(chooser.path().empty());
  }

  void eachChooserReadsTheFolderAfresh() {
    CurrentFolder folder;
    SlotChooserDialog before;
    QVERIFY(!before.slotButton(4)->isEnabled());
    SaveBuilder().Description("새 저장").Write(folder.Path("Saveda04.s6").toStdString());
    SlotChooserDialog after;
    QCOMPARE(after.slotButton(4)->text(), fromUtf8("새 저장"));
    QVERIFY(after.slotButton(4)->isEnabled());
  }
};

QTEST_MAIN(SlotChooserTest)
#include "dialogs_slot_chooser_test.moc"
