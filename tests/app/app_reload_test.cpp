// Reading the shown save again: a save shorter than a whole one is shown as
// incomplete, whether opened by hand or reloaded after the game wrote it;
// Reload reads the save shown from its own folder after the game folder
// changed.
#include "save_loop_support.h"

#include "save_watcher.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStatusBar>

#include <filesystem>

using namespace velo;
using namespace velo::app;
using velo::test::Activate;
using velo::test::LoadedWindow;
using velo::test::SaveBuilder;
using velo::test::ReplaceByRename;
using velo::test::U;
using velo::test::WindowDriver;
using velo::test::WindowSetup;

namespace {

// Slot 2's fixture save cut to `size` bytes (0: whole).
SaveBuilder CutSave(std::size_t size) {
  SaveBuilder save = velo::test::SlotSave(2);
  if (size != 0) save.Truncate(size);
  return save;
}

const QString kMark = U(" [불완전]");

}  // namespace

class AppReloadTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
  }

  // A short slot file opened by hand shows what it holds, says it is
  // incomplete with its size, and marks the title.
  void incompleteSaveOpenedByHand_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("warning");
    const QString before = U("세이브화일이 완전하지 않습니다 (540,126 바이트 중 ");
    QTest::newRow("100-byte slot from the chooser") << 100 << false << 0 << before + U("100 바이트).");
    QTest::newRow("100-byte slot named") << 100 << true << 0 << before + U("100 바이트).");
    QTest::newRow("half a save named") << 270063 << true << 2 << before + U("270,063 바이트).");
    QTest::newRow("one byte short") << 540125 << false << 2 << before + U("540,125 바이트).");
    QTest::newRow("whole save") << 0 << false << 2 << QString();
  }
  void incompleteSaveOpenedByHand() {
    QFETCH(int, size);
    QFETCH(bool, named);
    QFETCH(int, rows);
    QFETCH(QString, warning);
    LoadedWindow window({.saves = {{2, CutSave(static_cast<std::size_t>(size))}},
                         .show = WindowSetup::Show::Exposed, .farewell = false});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    if (named) {
      QCOMPARE(frame.openDocumentFile(window.folder.FilePath(QStringLiteral("Saveda02.s6"))), LOAD_OK);
    } else {
      QVERIFY(velo::test::OpenSlot(frame, 2));
    }
    QVERIFY(velo::test::SaveLoadedIn(frame));
    QCOMPARE(velo::test::ModelOf(frame)->rowCount(), rows);
    QCOMPARE(frame.windowTitle().endsWith(kMark), !warning.isEmpty());
    if (warning.isEmpty()) {
      QVERIFY(!frame.windowTitle().contains(kMark));
      QVERIFY(!frame.statusBar()->currentMessage().contains(U("완전하지")));
    } else {
      QVERIFY2(frame.windowTitle().endsWith(kMark), qPrintable(frame.windowTitle()));
      QCOMPARE(frame.statusBar()->currentMessage(), warning);
      // A whole save read afterwards is a normal result again.
      QVERIFY(Activate(&frame));
      window.folder.WriteSlot(2, CutSave(0));
      QTest::keyClick(velo::test::ListOf(frame), Qt::Key_F5);
      QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(2));
      QVERIFY(!frame.windowTitle().endsWith(kMark));
    }
  }

  // The watcher loads a short file once it has held still; the reload says
  // that it is incomplete.
  void shortFileReloadedWithAWarning() {
    LoadedWindow window({.saves = {{2, CutSave(0)}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 2});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    velo::test::SaveWatcherOf(frame)->setSettleTime(100);
    velo::test::SaveWatcherOf(frame)->setShortHoldTime(300);
    QSignalSpy reloads(velo::test::SaveWatcherOf(frame), &SaveWatcher::changed);
    ReplaceByRename(window.folder, 2, CutSave(108025));
    QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 1, 20000);
    const QString message = frame.statusBar()->currentMessage();
    QVERIFY2(message.startsWith(U("게임이 저장한 화일을 다시 읽었습니다 (")), qPrintable(message));
    QVERIFY2(message.endsWith(U("세이브화일이 완전하지 않습니다 (540,126 바이트 중 108,025 바이트).")),
             qPrintable(message));
    QVERIFY(frame.windowTitle().endsWith(kMark));
  }

  // After the game folder changed and the chooser was closed, Reload reads
  // the save shown from its own folder, and the watcher keeps watching it;
  // the other folder's save of the same slot comes with Open.
  void reloadAfterFolderChangeReadsTheSaveShown() {
    LoadedWindow window({.saves = {{1, velo::test::SlotSave(1)}}, .show = WindowSetup::Show::Active,
                         .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    velo::test::SaveWatcherOf(frame)->setSettleTime(100);
    const QString other = window.folder.FilePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    velo::test::SlotSave(3).Write(QDir(other).filePath(QStringLiteral("Saveda01.s6")).toStdString());

    QVERIFY(frame.setGameFolder(other));
    {
      WindowDriver driver([](QWidget* w) {
        if (auto* chooser = qobject_cast<ui::SlotChooserDialog*>(w)) chooser->reject();
      });
      QVERIFY(frame.runCommand(Command::Open));
    }
    QVERIFY(Activate(&frame));
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_F5);
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(1));
    QCOMPARE(velo::test::ModelOf(frame)->rowCount(), 1);

    // The game writes the save shown: it is read again from its folder.
    QSignalSpy reloads(velo::test::SaveWatcherOf(frame), &SaveWatcher::changed);
    SaveBuilder later = velo::test::SlotSave(1);
    later.Officer(99).Name("위", "연").Status(2);
    ReplaceByRename(window.folder, 1, later);
    QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 1, 20000);
    QCOMPARE(velo::test::ModelOf(frame)->rowCount(), 2);
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(1));

    // Open reads the new folder's slot.
    QVERIFY(velo::test::OpenSlot(frame, 1));
    QCOMPARE(velo::test::ModelOf(frame)->rowCount(), 3);
    QVERIFY(frame.windowTitle().startsWith(QStringLiteral("Saveda01(203")));
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_F5);
    QCOMPARE(velo::test::ModelOf(frame)->rowCount(), 3);
  }

  // The game folder removed and made again (a reinstall, a sync tool) while
  // the process's current folder is the removed one: the watcher finds the
  // folder again, the game's next save of the slot shown is read, Reload
  // reads it, and the width file is written into the folder made again.
  void gameFolderRemovedAndMadeAgain() {
    LoadedWindow window({.saves = {{1, velo::test::SlotSave(1)}}, .show = WindowSetup::Show::Active,
                         .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    velo::test::SaveWatcherOf(frame)->setSettleTime(100);
    const QString game = window.folder.Path();
    QCOMPARE(QFileInfo(QDir::currentPath()), QFileInfo(game));

    QSignalSpy missing(velo::test::SaveWatcherOf(frame), &SaveWatcher::folderMissingChanged);
    QVERIFY(QDir(game).removeRecursively());
    QTRY_VERIFY_WITH_TIMEOUT(velo::test::SaveWatcherOf(frame)->isFolderMissing(), 20000);
    QVERIFY(QDir().mkpath(game));
    QSignalSpy reloads(velo::test::SaveWatcherOf(frame), &SaveWatcher::changed);
    SaveBuilder later = velo::test::SlotSave(1);
    later.Officer(99).Name("위", "연").Status(2);
    window.folder.WriteSlot(1, later);
    QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 1, 20000);
    QVERIFY(!velo::test::SaveWatcherOf(frame)->isFolderMissing());
    QCOMPARE(velo::test::ModelOf(frame)->rowCount(), 2);
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(1));
    QVERIFY(frame.statusBar()->currentMessage().startsWith(U("게임이 저장한 화일을 다시 읽었습니다 (")));

    // Reload by hand and Next read the folder made again.
    window.folder.WriteSlot(2, velo::test::SlotSave(2));
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_F5);
    QCOMPARE(velo::test::ModelOf(frame)->rowCount(), 2);
    QVERIFY(frame.runCommand(Command::OpenNext));
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(2));

    // The width file goes where it belongs on exit.
    velo::test::ListOf(frame)->horizontalHeader()->resizeSection(0, 77);
    frame.close();
    QFile widths(QDir(game).filePath(QString::fromLatin1(WIDTH_FILE_NAME)));
    QVERIFY(widths.open(QIODevice::ReadOnly));
    const QByteArray bytes = widths.readAll();
    QCOMPARE(bytes.size(), 24);
    QCOMPARE(static_cast<unsigned char>(bytes[0]), 77u);
  }

private:
  QTemporaryDir m_profile;
};

QTEST_MAIN(AppReloadTest)
#include "app_reload_test.moc"
