// The empty list's note while no save is open: shown with the folder the
// chooser reads and a folder button, heard as the list's description, gone
// once a save is open and back after a failed open leaves no save.
#include "window_test_support.h"

#include "empty_list_hint.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace velo;
using namespace velo::app;
using velo::test::LoadedWindow;
using velo::test::U;
using velo::test::WindowDriver;
using velo::test::WindowSetup;

// Each test builds its own window over a fixture folder. Only the profile directory is shared by
// every test in the class, and it is set once before the first test.
class AppEmptyListTest : public QObject {
  Q_OBJECT

private slots:
  // The check comes first: a temporary directory that could not be made would hand an unusable
  // path to the profile.
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
  }

  // Each row gives four values: whether slot 3 exists, the space-separated steps run once the
  // window is ready, whether the note must be visible, and the count label's text. "load" opens
  // slot 3 and "bad" opens notes.txt, which is refused. So "load bad" fails only after a save is
  // shown, and the three rows must stay.
  void noteFollowsWhetherASaveIsOpen_data() {
    QTest::addColumn<bool>("slotFile");     // the folder holds a slot file
    QTest::addColumn<QString>("steps");     // "", "load", "load bad", "bad"
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("count");
    QTest::newRow("no save open") << true << "" << true << "0 / 0명";
    QTest::newRow("a folder without slot files") << false << "" << true << "0 / 0명";
    QTest::newRow("after a load") << true << "load" << false << "3 / 3명";
    QTest::newRow("after a failed open with no save loaded") << true << "bad" << true << "0 / 0명";
    QTest::newRow("a failed open after a load keeps the list") << true << "load bad" << false << "3 / 3명";
  }
  void noteFollowsWhetherASaveIsOpen() {
    QFETCH(bool, slotFile);
    QFETCH(QString, steps);
    QFETCH(bool, shown);
    QFETCH(QString, count);
    // The window is exposed so that isVisible on the note reflects what is on screen.
    WindowSetup setup{.show = WindowSetup::Show::Exposed, .farewell = false};
    // Without this the folder exists but holds no slot file, and the note must add the line saying
    // so.
    if (slotFile) setup.saves = {{3, velo::test::SlotSave(3)}};
    LoadedWindow window(setup);
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    // notes.txt gets a save's bytes under a name that is not a slot file's, so opening it is
    // refused as not a save. It is written in every row, and the "a folder without slot files" row
    // shows that it does not count as a slot file.
    window.folder.Write("notes.txt", velo::test::SlotSave(1));
    // SkipEmptyParts turns the empty steps string into no steps at all. Steps run in order, so
    // "load bad" loads before the failed open.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (step == QLatin1String("load")) QVERIFY(velo::test::OpenSlot(frame, 3));
      if (step == QLatin1String("bad")) {
        // The refused open raises a modal message. The driver closes it so openDocumentFile can
        // return, and its scope ends with this step.
        WindowDriver driver([](QWidget* w) { velo::test::CloseModal(w); });
        QCOMPARE(frame.openDocumentFile(window.folder.FilePath(QStringLiteral("notes.txt"))), LOAD_NOT_A_SAVE);
      }
    }
    auto* hint = frame.findChild<EmptyListHint*>(QStringLiteral("EmptyListHint"));
    QCOMPARE(hint->isVisible(), shown);
    QCOMPARE(frame.findChild<QLabel*>(QStringLiteral("ShownCount"))->text(), U(count.toUtf8().constData()));
    // The idle label keeps its usual text in every row, because the note is a widget of its own
    // and not a change to that label.
    QCOMPARE(velo::test::IdleLabelOf(frame)->text(), U("장수이름을 Double Click 하면, 장수에 대한 정보를 얻을수 있습니다."));
    // With a save shown, the list must carry no accessible description, so the note's text is not
    // read out over real rows.
    if (!shown) {
      QCOMPARE(velo::test::ListOf(frame)->accessibleDescription(), QString());
      return;
    }
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 0);  // a note, not a row
    const QString text = hint->text();
    // The note opens with this fixed line, and the whole text is printed if a check fails.
    QVERIFY2(text.startsWith(U("세이브화일이 열려 있지 않습니다 — 열기 (Ctrl+O)")), qPrintable(text));
    // The folder is matched in native separator form, the same form the chooser's folder line
    // uses.
    QVERIFY2(text.contains(QDir::toNativeSeparators(window.folder.Path())), qPrintable(text));
    // The missing-slot line appears exactly when the folder has no slot file.
    QCOMPARE(text.contains(U("세이브화일(Saveda01.s6 … Saveda10.s6)이 없습니다")), !slotFile);
    // The description equals the note word for word, so the note is heard as it is seen.
    QCOMPARE(velo::test::ListOf(frame)->accessibleDescription(), text);
    // Centred over the list's empty area.
    const QRect area = velo::test::ListOf(frame)->viewport()->rect();
    const QRect label = hint->findChild<QLabel*>(QStringLiteral("EmptyListText"))->geometry();
    // The note covers the whole viewport, not just the area of its label.
    QVERIFY(hint->geometry() == area);
    // The label's centre must lie within a quarter of the viewport's height of the viewport's
    // centre. For a 400-pixel viewport, that means within 100 pixels.
    QVERIFY(qAbs(label.center().y() - area.center().y()) < area.height() / 4);
    QVERIFY(hint->folderButton()->isVisible());
    // startsWith leaves any text after these words free.
    QVERIFY(hint->folderButton()->text().startsWith(U("게임 폴더 선택")));
  }

  // The button asks for the game folder, then shows the chooser of that folder.
  void folderButtonChoosesTheGameFolder() {
    // No save is set up, so the note and its folder button are shown.
    LoadedWindow window({.show = WindowSetup::Show::Exposed, .farewell = false});
    QVERIFY(window.Ready());
    // The game folder is a subfolder holding only slot 2, apart from the folder the window starts
    // in, so a load here proves the button moved to the new folder.
    const QString game = window.folder.FilePath(QStringLiteral("game"));
    QVERIFY(velo::test::WriteSlotSaves(game, {2}));
    QStringList seen;
    {
      // The driver records each modal's class in turn. It points the file dialog at the game
      // folder and accepts it, then picks slot 2 in the chooser.
      WindowDriver driver([&](QWidget* w) {
        seen << velo::test::ClassName(w);
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
          dialog->setDirectory(game);
          QMetaObject::invokeMethod(dialog, "accept");
          return;
        }
        if (auto* chooser = qobject_cast<ui::SlotChooserDialog*>(w)) chooser->slotButton(2)->click();
      });
      // The driver's scope ends right after the click, so no later modal is answered by it.
      window.frame.findChild<QPushButton*>(QStringLiteral("EmptyListFolderButton"))->click();
    }
    // Exactly two modals come up, in this order: the folder question first, then the chooser of
    // that folder.
    QCOMPARE(seen, (QStringList{QStringLiteral("QFileDialog"), QStringLiteral("SlotChooserDialog")}));
    QVERIFY(velo::test::SaveLoadedIn(window.frame));
    QVERIFY(!window.frame.findChild<EmptyListHint*>(QStringLiteral("EmptyListHint"))->isVisible());
  }

private:
  // This directory is shared by every test in the class and removed when the test object is
  // destroyed.
  QTemporaryDir m_profile;
};

QTEST_MAIN(AppEmptyListTest)
#include "app_empty_list_test.moc"
