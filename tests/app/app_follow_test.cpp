// Following the newest save: while one slot is shown, the game saves into
// another slot of the folder; the window opens that one once it is whole,
// names it in the status bar and marks what changed against the save shown
// before. Turned off, only the slot shown is read again.
#include "save_loop_support.h"

#include "newest_save_follower.h"
#include "save_changes_dialog.h"
#include "save_watcher.h"
#include "settings.h"

#include <QBrush>
#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTreeWidget>

#include <filesystem>

using namespace velo;
using namespace velo::app;
using namespace velo::test;
using velo::test::LoadedWindow;
using velo::test::SaveBuilder;
using velo::test::U;
using velo::test::WindowDriver;
using velo::test::WindowSetup;

namespace {

// The same game a little later: 마초 moved to 장안, 조운 was found.
SaveBuilder Later() {
  SaveBuilder save = ThreeInLuoyang();
  save.Officer(2).Location(kChangan);
  save.Officer(1).Status(0);
  return save;
}

enum class Writing { Renamed, InPlace, InParts };

void WriteSlot(const velo::test::FixtureFolder& folder, int slot, const SaveBuilder& save, Writing how,
               NewestSaveFollower* follower) {
  const QString path = folder.FilePath(QString::fromStdString(SlotFileName(slot)));
  const QByteArray bytes(reinterpret_cast<const char*>(save.Data().data()), static_cast<qsizetype>(save.Data().size()));
  if (how == Writing::Renamed) {
    ReplaceByRename(folder, slot, save);
    return;
  }
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  if (how == Writing::InParts) {
    // The first half, then a pause long enough for the folder to settle: the
    // short file is not opened.
    QSignalSpy settled(follower, &NewestSaveFollower::settledWithoutNewSave);
    const qsizetype half = bytes.size() / 2;
    QCOMPARE(file.write(bytes.left(half)), half);
    QVERIFY(file.flush());
    QTRY_VERIFY_WITH_TIMEOUT(settled.count() > 0, kArrivalMs);
    QCOMPARE(follower->shownSlot(), 1);
    QCOMPARE(file.write(bytes.mid(half)), bytes.size() - half);
    return;
  }
  QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class AppFollowTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
  }
  void init() { settings::setFollowNewest(true); }

  void theNewestSaveIsOpened_data() {
    QTest::addColumn<int>("writing");
    QTest::addColumn<int>("slot");
    QTest::newRow("another slot replaced by rename") << static_cast<int>(Writing::Renamed) << 3;
    QTest::newRow("another slot written in place") << static_cast<int>(Writing::InPlace) << 10;
    QTest::newRow("another slot written in two parts") << static_cast<int>(Writing::InParts) << 3;
  }
  void theNewestSaveIsOpened() {
    QFETCH(int, writing);
    QFETCH(int, slot);
    LoadedWindow window({.saves = {{1, ThreeInLuoyang()}, {3, ThreeInLuoyang()}, {10, ThreeInLuoyang()}},
                         .show = WindowSetup::Show::Exposed, .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QVERIFY(frame.action(Command::ToggleFollowNewest)->isChecked());
    NewestSaveFollower* follower = frame.newestSaveFollower();
    follower->setSettleTime(100);
    QVERIFY(follower->isFollowing());
    QSignalSpy opened(follower, &NewestSaveFollower::newSaveWritten);

    WriteSlot(window.folder, slot, Later(), static_cast<Writing>(writing), follower);
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, kArrivalMs);
    const QString name = QStringLiteral("Saveda%1").arg(slot, 2, 10, QLatin1Char('0'));
    QVERIFY2(frame.windowTitle().startsWith(name + QLatin1Char('(')), qPrintable(frame.windowTitle()));
    QVERIFY(!frame.windowTitle().endsWith(U(" [불완전]")));
    const QString message = frame.statusBar()->currentMessage();
    QCOMPARE(message, name + U("에 새로 저장된 화일을 엽니다 — 발견 1명, 이동 1명"));
    QCOMPARE(TintedRecords(frame), QList<int>{2});
    QCOMPARE(DialogRows(frame), (QStringList{U("발견 조운"), U("이동 마초")}));
    // The slot opened is the one shown now: the watcher reads it, the
    // follower looks at the others.
    QCOMPARE(follower->shownSlot(), slot);
    QCOMPARE(QFileInfo(velo::test::SaveWatcherOf(frame)->path()).fileName(), QString::fromStdString(SlotFileName(slot)));
    QCOMPARE(settings::lastSlot(), slot);
  }

  // Turned off (and remembered so): another slot's save is not opened; the
  // slot shown is still read again.
  void turnedOffOnlyTheShownSlotIsRead() {
    LoadedWindow window({.saves = {{1, ThreeInLuoyang()}, {3, ThreeInLuoyang()}},
                         .show = WindowSetup::Show::Exposed, .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    velo::test::SaveWatcherOf(frame)->setSettleTime(100);
    QVERIFY(frame.runCommand(Command::ToggleFollowNewest));
    QVERIFY(!frame.action(Command::ToggleFollowNewest)->isChecked());
    QVERIFY(!settings::followNewest());
    QVERIFY(!frame.newestSaveFollower()->isFollowing());

    WriteSlot(window.folder, 3, Later(), Writing::Renamed, nullptr);
    QSignalSpy reloads(velo::test::SaveWatcherOf(frame), &SaveWatcher::changed);
    WriteSlot(window.folder, 1, Later(), Writing::Renamed, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 1, kArrivalMs);
    QVERIFY(frame.windowTitle().startsWith(QStringLiteral("Saveda01(")));
    QVERIFY(frame.statusBar()->currentMessage().startsWith(U("게임이 저장한 화일을 다시 읽었습니다 (")));

    // The next window starts with it off.
    MainWindow next;
    next.applyRememberedSettings();
    QVERIFY(!next.followNewest());
    QVERIFY(!next.action(Command::ToggleFollowNewest)->isChecked());
  }

  // With automatic reload off nothing is read by itself, another slot neither.
  void automaticReloadOffFollowsNothing() {
    LoadedWindow window({.saves = {{1, ThreeInLuoyang()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    window.frame.setAutoReload(false);
    QVERIFY(!window.frame.newestSaveFollower()->isFollowing());
    window.frame.setAutoReload(true);
    QVERIFY(window.frame.newestSaveFollower()->isFollowing());
  }

private:
  QTemporaryDir m_profile;
};

QTEST_MAIN(AppFollowTest)
#include "app_follow_test.moc"
