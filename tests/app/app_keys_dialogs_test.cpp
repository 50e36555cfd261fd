// The window's keys and Qt's own dialogs: Qt's texts in Korean, the export's
// refusal of a slot file's name before any replace question, Shift+F10 for
// the rows' menu, the filter line's own Ctrl+X and Ctrl+A, and the game
// folder after a named file that is not a save.
#include "window_test_support.h"

#include "filter_field.h"
#include "settings.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>

using namespace velo;
using namespace velo::app;
using velo::test::Activate;
using velo::test::FixtureFolder;
using velo::test::LoadedWindow;
using velo::test::ModalDriver;
using velo::test::U;
using velo::test::WindowDriver;
using velo::test::WindowSetup;

namespace {

// Returns true if any character lies in the precomposed Hangul syllable block U+AC00–U+D7A3. "예"
// counts; "Yes" and lone jamo do not.
bool HasHangul(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3) return true;
  return false;
}

// A missing file and an empty file both read as empty bytes. So a name that did not exist before
// the export reads the same afterwards only if nothing was written.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fails on an open error or a short write. The file is closed when the QFile goes out of scope.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class AppKeysDialogsTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
  }
  // Every test starts with the Window group removed from the profile, so nothing an earlier test's
  // window stored there is read by the next window.
  void init() { QSettings(ProfilePath(), QSettings::IniFormat).remove(QStringLiteral("Window")); }

  // ------------------------------------------------------------ Qt's own texts

  // Once the application has started, the standard buttons of a message box
  // and the file dialog's own texts are Korean.
  void qtDialogsSpeakKorean_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("message box Yes") << "yes";
    QTest::newRow("message box No") << "no";
    QTest::newRow("save dialog's accept button") << "save";
    QTest::newRow("folder dialog's cancel button") << "cancel";
  }
  // A bare QMessageBox or QFileDialog made after start() already carries Qt's texts in the
  // language the application set up.
  void qtDialogsSpeakKorean() {
    QFETCH(QString, what);
    FixtureFolder fixture;
    Application app;
    QVERIFY(app.start(QString()));
    app.mainWindow()->setShowFarewell(false);
    QString text;
    if (what == QLatin1String("yes") || what == QLatin1String("no")) {
      // The standard buttons' texts come from Qt itself, not from the application, so this checks
      // the translation Qt uses.
      QMessageBox box;
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      text = box.button(what == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No)->text();
    } else {
      QFileDialog dialog(nullptr, QString(), fixture.Path());
      // This asks for Qt's own dialog rather than the platform's, since only Qt's dialog has a
      // QDialogButtonBox child to read.
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      if (what == QLatin1String("save")) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
      } else {
        // In directory mode only the Cancel button is looked up. The Save button is looked up in
        // save mode only.
        dialog.setFileMode(QFileDialog::Directory);
      }
      auto* buttons = dialog.findChild<QDialogButtonBox*>();
      QVERIFY(buttons != nullptr);
      QAbstractButton* button = buttons->button(what == QLatin1String("save") ? QDialogButtonBox::Save
                                                                              : QDialogButtonBox::Cancel);
      QVERIFY(button != nullptr);
      text = button->text();
    }
    // Only the presence of some Hangul syllable is checked, not the exact wording.
    QVERIFY2(HasHangul(text), qPrintable(text));
  }

  // ------------------------------------------------------------ export

  // A slot file's name is refused before anything asks whether to replace
  // it; another taken name is asked about, and only 예 replaces it.
  void exportRefusesASlotNameBeforeAskingToReplace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer");  // to the replace question
    QTest::addColumn<QStringList>("boxes");  // the message boxes, in order: "refusal" or "question"
    QTest::addColumn<bool>("written");
    // Saveda01.s6 exists as slot 1's file, yet no replace question may come: the refusal is the
    // only box, and the file keeps its bytes.
    QTest::newRow("a slot file's name") << "Saveda01.s6" << "yes" << QStringList{"refusal"} << false;
    // list.csv is written with "old" before each export, so here it is a taken name.
    QTest::newRow("a taken name, 예") << "list.csv" << "yes" << QStringList{"question"} << true;
    QTest::newRow("a taken name, 아니요") << "list.csv" << "no" << QStringList{"question"} << false;
    // new.csv does not exist, so no box comes up at all and the file appears.
    QTest::newRow("a new name") << "new.csv" << "yes" << QStringList{} << true;
  }
  void exportRefusesASlotNameBeforeAskingToReplace() {
    QFETCH(QString, name);
    QFETCH(QString, answer);
    QFETCH(QStringList, boxes);
    QFETCH(bool, written);
    // Slot 1 is open so the export has rows to write.
    LoadedWindow window({.saves = {{1, velo::test::SlotSave(1)}}, .show = WindowSetup::Show::Exposed,
                         .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    // Every row writes list.csv. Any export's output differs from "old", so a replaced file can be
    // told from one left alone.
    QVERIFY(WriteFile(window.folder.FilePath(QStringLiteral("list.csv")), "old"));
    const QString target = window.folder.FilePath(name);
    // before holds slot 1's bytes for Saveda01.s6 and is empty for new.csv. Equal bytes afterwards
    // show that nothing was written.
    const QByteArray before = ReadFile(target);
    QStringList seen;
    bool accepted = false;
    // The callback may see the file dialog more than once. Every time it types the name, but it
    // accepts only the first time the dialog reports the target as selected.
    ModalDriver driver(
        [&](QWidget* w) {
          if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            auto* line = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(line != nullptr);
            // The full path is typed, so the target is chosen whatever folder the dialog currently
            // shows.
            line->setText(target);
            if (!accepted && dialog->selectedFiles().value(0) == target) {
              accepted = true;
              QMetaObject::invokeMethod(dialog, "accept");
            }
            return;
          }
          auto* box = qobject_cast<QMessageBox*>(w);
          QVERIFY2(box != nullptr, qPrintable(velo::test::ClassName(w)));
          // A box with a Yes button is taken as the replace question. Any other box is the
          // refusal, which has only OK.
          if (box->button(QMessageBox::Yes) != nullptr) {
            seen << QStringLiteral("question");
            QVERIFY2(box->text().contains(name), qPrintable(box->text()));
            box->button(answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No)->click();
          } else {
            seen << QStringLiteral("refusal");
            QVERIFY2(box->text().startsWith(U("세이브화일의 이름으로는 내보낼 수 없습니다")), qPrintable(box->text()));
            box->button(QMessageBox::Ok)->click();
          }
        },
        ModalDriver::LeftOpen::HandAgain);
    // runCommand returns after the modals are done, and seen then lists the boxes in the order
    // they came.
    QVERIFY(window.frame.runCommand(Command::ExportList));
    QCOMPARE(seen, boxes);
    const QByteArray after = ReadFile(target);
    // A written file is non-empty and no longer reads "old". Otherwise the bytes must be exactly
    // those from before, including empty for a name that never existed.
    if (written) {
      QVERIFY(!after.isEmpty() && after != QByteArray("old"));
    } else {
      QCOMPARE(after, before);
    }
  }

  // ------------------------------------------------------------ keys

  // Shift+F10 opens the rows' menu at the current row, as the menu key does.
  void shiftF10OpensTheRowMenu_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    // Only Shift exactly opens the menu: F10 alone and Ctrl+Shift+F10 must not.
    QTest::newRow("Shift+F10") << int(Qt::ShiftModifier) << true;
    QTest::newRow("F10 alone") << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+Shift+F10") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
  }
  void shiftF10OpensTheRowMenu() {
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    // The window is active so the key click goes to the list, which holds the focus.
    LoadedWindow window({.saves = {{3, velo::test::SlotSave(3)}}, .show = WindowSetup::Show::Active,
                         .farewell = false, .openSlot = 3});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    OfficerTableView* view = velo::test::ListOf(frame);
    view->setFocus();
    // Row 2 is used rather than the first row, so the menu's place depends on the current row.
    view->selectOnly(2);
    QTest::keyClick(view, Qt::Key_F10, Qt::KeyboardModifiers(modifiers));
    if (opens) {
      // QTRY waits, because the menu may show only after the event loop has run.
      QTRY_VERIFY(frame.findChild<QMenu*>(QStringLiteral("RowMenu"))->isVisible());
      // This is the current row's centre in global coordinates. The menu passes if it covers that
      // point or has its top-left corner exactly there.
      const QPoint row = view->viewport()->mapToGlobal(view->visualRect(view->currentIndex()).center());
      QVERIFY(frame.findChild<QMenu*>(QStringLiteral("RowMenu"))->geometry().contains(row) || frame.findChild<QMenu*>(QStringLiteral("RowMenu"))->pos() == row);
      // Hidden so the menu does not stay open after the test.
      frame.findChild<QMenu*>(QStringLiteral("RowMenu"))->hide();
    } else {
      // Events are drained first, so a menu that would open late is already shown before the
      // check.
      QVERIFY(velo::test::DrainEvents());
      QVERIFY(!frame.findChild<QMenu*>(QStringLiteral("RowMenu"))->isVisible());
    }
  }

  // In the filter line Ctrl+A selects its text and Ctrl+X cuts it; elsewhere
  // they open About and close the window.
  void filterLineKeepsItsCutAndSelectAll_data() {
    QTest::addColumn<bool>("inLine");
    QTest::addColumn<QString>("text");  // the line's text
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");  // the modal window that comes up, "" for none
    const QString text = U("양양,신야");
    // The dialog column names the modal that must come up, and is empty for none.
    QTest::newRow("Ctrl+A in the line selects its text") << true << text << int(Qt::Key_A) << QString();
    QTest::newRow("Ctrl+X in the line cuts the selection") << true << text << int(Qt::Key_X) << QString();
    QTest::newRow("Ctrl+A in an empty line") << true << QString() << int(Qt::Key_A) << QString();
    QTest::newRow("Ctrl+X in an empty line") << true << QString() << int(Qt::Key_X) << QString();
    QTest::newRow("Ctrl+A in the list opens About") << false << text << int(Qt::Key_A) << "AboutDialog";
    // Outside the line, Ctrl+X takes the window's exit path, which shows as the window being
    // hidden.
    QTest::newRow("Ctrl+X in the list closes the window") << false << text << int(Qt::Key_X) << QString();
  }
  void filterLineKeepsItsCutAndSelectAll() {
    QFETCH(bool, inLine);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, dialog);
    LoadedWindow window({.show = WindowSetup::Show::Active, .farewell = false});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    FilterField* line = velo::test::FilterFieldOf(frame);
    line->setText(text);
    // The cursor is at 2, or at 0 in an empty line, so there is no selection until Ctrl+A makes
    // one.
    line->setCursorPosition(std::min<int>(2, text.size()));
    // The clipboard gets a known text first, so only a real cut changes it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget* target = inLine ? static_cast<QWidget*>(line) : velo::test::ListOf(frame);
    target->setFocus();
    // QTRY waits for focus to arrive, because the key goes to whichever widget has it.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // Ctrl+X cuts only a selection, so the first two characters are selected. That leaves ",신야" in
    // the line and 양양 on the clipboard.
    if (inLine && key == Qt::Key_X && !text.isEmpty()) line->setSelection(0, 2);
    QStringList seen;
    {
      WindowDriver driver([&](QWidget* w) {
        seen << velo::test::ClassName(w);
        velo::test::CloseModal(w);
      });
      QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
      QVERIFY(velo::test::DrainEvents());
    }
    QCOMPARE(seen, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    // Only Ctrl+X outside the line closes the window. In the line it is a cut, and the window
    // stays shown.
    const bool closes = !inLine && key == Qt::Key_X;
    QCOMPARE(frame.isHidden(), closes);  // the exit sequence hides the window first
    // For an empty line, only the absence of a dialog and the visible window are checked, since
    // there is nothing to select or cut.
    if (!inLine || text.isEmpty()) return;
    if (key == Qt::Key_A) {
      QCOMPARE(line->selectedText(), U("양양,신야"));
    } else {
      QCOMPARE(line->text(), U(",신야"));
      QCOMPARE(QGuiApplication::clipboard()->text(), U("양양"));
    }
  }

  // ------------------------------------------------------------ start

  // A named file that is not a save gets its message; the game folder is
  // then chosen as for a start without a file, and the chooser reads it.
  void namedFileThatIsNotASaveLeavesTheStartFolderRule_data() {
    QTest::addColumn<bool>("currentHasSlot");
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QString>("expected");  // "start" or "game"
    // The remembered game folder wins unless the current folder itself holds a slot file. With
    // nothing remembered, the current folder is used.
    QTest::newRow("the remembered game folder") << false << true << "game";
    QTest::newRow("the current folder with a slot file") << true << true << "start";
    QTest::newRow("nothing remembered: the current folder") << false << false << "start";
  }
  void namedFileThatIsNotASaveLeavesTheStartFolderRule() {
    QFETCH(bool, currentHasSlot);
    QFETCH(bool, remembered);
    QFETCH(QString, expected);
    FixtureFolder fixture;
    // There are three folders: start becomes the current folder, game holds slot 2, and other
    // holds the named file.
    const QString start = fixture.FilePath(QStringLiteral("start"));
    const QString game = fixture.FilePath(QStringLiteral("game"));
    const QString other = fixture.FilePath(QStringLiteral("other"));
    QVERIFY(velo::test::WriteSlotSaves(game, {2}));
    QVERIFY(velo::test::WriteSlotSaves(start, currentHasSlot ? std::vector<int>{1} : std::vector<int>{}));
    QVERIFY(QDir().mkpath(other));
    // backup.s6 has a save's bytes under a name that is not a slot file's, so it is refused as not
    // a save.
    velo::test::SlotSave(1).Write(QDir(other).filePath(QStringLiteral("backup.s6")).toStdString());
    settings::setGameFolder(remembered ? game : QString());
    // The relative name given to start() below is resolved from here.
    QDir::setCurrent(start);

    Application app;
    QStringList texts;
    QString chooserFolder;
    WindowDriver driver([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) texts << box->text();
      if (auto* chooser = qobject_cast<ui::SlotChooserDialog*>(w)) chooserFolder = chooser->folderLine()->text();
      velo::test::CloseModal(w);
    });
    // The named file gets its message, but start() still succeeds and the window is made.
    QVERIFY(app.start(QStringLiteral("../other/backup.s6")));
    MainWindow* frame = app.mainWindow();
    QVERIFY(frame != nullptr);
    frame->setShowFarewell(false);
    // Exactly one message box comes up, with the not-a-save text. The chooser appears only later,
    // through Open.
    QCOMPARE(texts, QStringList{U("Velo의 세이브화일이 아닙니다.")});
    const QString folder = expected == QLatin1String("game") ? game : start;
    // The folders are compared as QFileInfo, so the same folder written in another form still
    // matches.
    QCOMPARE(QFileInfo(frame->gameFolder()), QFileInfo(folder));
    // Open shows the chooser, whose folder line must show the same folder in native form.
    QVERIFY(frame->runCommand(Command::Open));
    QCOMPARE(QFileInfo(chooserFolder), QFileInfo(QDir::toNativeSeparators(folder)));
  }

private:
  // This directory is shared by every test in the class and removed when the test object is
  // destroyed.
  QTemporaryDir m_profile;
};

QTEST_MAIN(AppKeysDialogsTest)
#include "app_keys_dialogs_test.moc"
