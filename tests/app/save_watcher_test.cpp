// The open save's watcher on real files: a rewrite in place, a burst of
// writes, a replacement by rename, removal and return, other files of the
// folder, a new watch, stop, a relative path, a save written in parts with
// pauses, a short file that stays short, and a folder removed and made again.
#include "save_watcher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using velo::app::SaveWatcher;

namespace {

constexpr int kSettleMs = 250;
// Long enough for a signal that should come (a loaded machine included).
constexpr int kArrivalMs = 10000;
// The burst's writes come this far apart, well inside the burst's settle time
// even when the machine is busy.
constexpr int kBurstGapMs = 20;
constexpr int kBurstSettleMs = 50 * kBurstGapMs;

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

void AppendFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
  QCOMPARE(file.write(bytes), bytes.size());
}

// Most cases write small files and count every size as a whole save; the
// cases about parts set the whole size themselves.
void Configure(SaveWatcher& watcher) {
  watcher.setSettleTime(kSettleMs);
  watcher.setCompleteSize(1);
}

// The way a program saves safely: a new file beside the old, renamed over it.
void ReplaceByRename(const QString& path, const QByteArray& bytes) {
  const QString temporary = path + QStringLiteral(".tmp");
  WriteFile(temporary, bytes);
  std::error_code ec;
  std::filesystem::rename(temporary.toStdString(), path.toStdString(), ec);
  QVERIFY2(!ec, ec.message().c_str());
}

}  // namespace

class SaveWatcherTest : public QObject {
  Q_OBJECT

private:
  QTemporaryDir* m_dir = nullptr;
  QString m_save;

  QString file(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }

  // True once the watchers under test have had more than their settle time
  // to report what came before: a witness watcher that settles twice as long
  // sees a write to a file of its own, made now, and reports it. Its timer
  // runs out after any timer the earlier changes started, so a signal that
  // was going to come has come.
  bool quietTimePassed(int settleMs = kSettleMs) {
    const QString path = file("Witness.s6");
    WriteFile(path, QByteArray(1, 'w'));
    SaveWatcher witness;
    witness.setSettleTime(2 * settleMs);
    witness.setCompleteSize(1);
    witness.watch(path);
    QSignalSpy seen(&witness, &SaveWatcher::changed);
    WriteFile(path, QByteArray(2, 'w'));
    return seen.wait(kArrivalMs) || seen.count() > 0;
  }

private slots:
  void init() {
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_save = file("Saveda01.s6");
    WriteFile(m_save, QByteArray(100, 'a'));
  }
  void cleanup() {
    delete m_dir;
    m_dir = nullptr;
  }

  void rewriteInPlaceGivesOneSignal() {
    SaveWatcher watcher;
    Configure(watcher);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    WriteFile(m_save, QByteArray(120, 'b'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
    QVERIFY(quietTimePassed());
    QCOMPARE(spy.count(), 1);
  }

  void burstOfWritesGivesOneSignalAfterTheLast() {
    SaveWatcher watcher;
    Configure(watcher);
    watcher.setSettleTime(kBurstSettleMs);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    qint64 sizeAtSignal = -1;
    connect(&watcher, &SaveWatcher::changed, this, [&] { sizeAtSignal = QFileInfo(m_save).size(); });
    WriteFile(m_save, QByteArray());
    for (int k = 0; k < 12; ++k) {
      AppendFile(m_save, QByteArray(1000, 'c'));
      QTest::qWait(kBurstGapMs);
    }
    QCOMPARE(spy.count(), 0);  // still being written
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
    QCOMPARE(sizeAtSignal, 12000);
    QVERIFY(quietTimePassed(kBurstSettleMs));
    QCOMPARE(spy.count(), 1);
  }

  // A rename over the file drops the watch on the file itself; a later write
  // in place (which the folder does not report) must still be seen.
  void replaceByRenameIsSeenAndTheWatchComesBack() {
    SaveWatcher watcher;
    Configure(watcher);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    ReplaceByRename(m_save, QByteArray(100, 'd'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
    WriteFile(m_save, QByteArray(130, 'e'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, kArrivalMs);
    QVERIFY(quietTimePassed());
    QCOMPARE(spy.count(), 2);
  }

  void removalGivesNothingUntilTheFileIsBack() {
    SaveWatcher watcher;
    Configure(watcher);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    QVERIFY(QFile::remove(m_save));
    QVERIFY(quietTimePassed());
    QCOMPARE(spy.count(), 0);
    WriteFile(m_save, QByteArray(90, 'f'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
    WriteFile(m_save, QByteArray(95, 'g'));  // watched again in place
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, kArrivalMs);
  }

  void otherFilesOfTheFolderGiveNothing() {
    SaveWatcher watcher;
    Configure(watcher);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    WriteFile(file("Saveda02.s6"), QByteArray(100, 'h'));
    ReplaceByRename(file("FindVelo.Zel"), QByteArray(24, 'i'));
    QVERIFY(QFile::remove(file("Saveda02.s6")));
    QVERIFY(quietTimePassed());
    QCOMPARE(spy.count(), 0);
  }

  void aNewWatchForgetsTheOldFile() {
    const QString other = file("Saveda02.s6");
    WriteFile(other, QByteArray(100, 'j'));
    SaveWatcher watcher;
    Configure(watcher);
    watcher.watch(m_save);
    watcher.watch(other);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    WriteFile(m_save, QByteArray(140, 'k'));
    QVERIFY(quietTimePassed());
    QCOMPARE(spy.count(), 0);
    WriteFile(other, QByteArray(150, 'l'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
  }

  void stopSilencesTheWatcher() {
    SaveWatcher watcher;
    Configure(watcher);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    WriteFile(m_save, QByteArray(160, 'm'));
    watcher.stop();  // a change already under way is dropped too
    QVERIFY(!watcher.isWatching());
    WriteFile(m_save, QByteArray(170, 'n'));
    QVERIFY(quietTimePassed());
    QCOMPARE(spy.count(), 0);
  }

  void changesBeforeTheWatchDoNotCount() {
    WriteFile(m_save, QByteArray(180, 'o'));
    SaveWatcher watcher;
    Configure(watcher);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    watcher.watch(m_save);
    QVERIFY(quietTimePassed());
    QCOMPARE(spy.count(), 0);
  }

  void aRelativePathStaysWithItsFolder() {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    SaveWatcher watcher;
    Configure(watcher);
    watcher.watch(QStringLiteral("Saveda01.s6"));
    QDir::setCurrent(previous);
    QCOMPARE(watcher.path(), QFileInfo(m_save).absoluteFilePath());
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    WriteFile(m_save, QByteArray(190, 'p'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
  }

  void aFileThatIsNotThereIsWatchedForItsArrival() {
    const QString later = file("Saveda03.s6");
    SaveWatcher watcher;
    Configure(watcher);
    watcher.watch(later);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    ReplaceByRename(later, QByteArray(100, 'q'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
  }

  // The game writes a save in parts with pauses longer than the quiet time:
  // nothing is reported until the file is whole, then once.
  void aSaveWrittenInPartsIsReportedOnceWhole() {
    constexpr int kWhole = 5 * 1000;
    SaveWatcher watcher;
    Configure(watcher);
    watcher.setCompleteSize(kWhole);
    watcher.setShortHoldTime(24 * 3600 * 1000);  // a pause never ends the wait here
    watcher.watch(m_save);
    QSignalSpy changed(&watcher, &SaveWatcher::changed);
    QSignalSpy settledShort(&watcher, &SaveWatcher::settledShort);
    for (int part = 1; part <= 4; ++part) {
      const int settledBefore = settledShort.count();
      if (part == 1)
        WriteFile(m_save, QByteArray(kWhole / 5, 'r'));
      else
        AppendFile(m_save, QByteArray(kWhole / 5, 'r'));
      // The pause: the part has settled, short of a whole save.
      QTRY_VERIFY_WITH_TIMEOUT(settledShort.count() > settledBefore, kArrivalMs);
      QVERIFY(watcher.isWaitingForRest());
      QCOMPARE(changed.count(), 0);
    }
    AppendFile(m_save, QByteArray(kWhole / 5, 'r'));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, kArrivalMs);
    QVERIFY(!watcher.lastChangeIncomplete());
    QVERIFY(!watcher.isWaitingForRest());
  }

  // A file that stays short (a broken save, another program's file) is
  // reported after the longer hold, marked incomplete.
  void aShortFileThatStaysShortIsReportedAfterTheHold() {
    SaveWatcher watcher;
    Configure(watcher);
    watcher.setCompleteSize(1000);
    watcher.setShortHoldTime(2 * kSettleMs);
    watcher.watch(m_save);
    QSignalSpy changed(&watcher, &SaveWatcher::changed);
    QSignalSpy settledShort(&watcher, &SaveWatcher::settledShort);
    WriteFile(m_save, QByteArray(300, 's'));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, kArrivalMs);
    QVERIFY(settledShort.count() >= 1);
    QVERIFY(watcher.lastChangeIncomplete());
    WriteFile(m_save, QByteArray(1000, 't'));  // then the whole save
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, kArrivalMs);
    QVERIFY(!watcher.lastChangeIncomplete());
  }

  // A reinstall or a sync tool removes the whole folder and makes it again:
  // the watcher says so while it is gone and follows the new folder.
  void aFolderRemovedAndMadeAgainIsFollowed() {
    SaveWatcher watcher;
    Configure(watcher);
    watcher.watch(m_save);
    QSignalSpy changed(&watcher, &SaveWatcher::changed);
    QSignalSpy missing(&watcher, &SaveWatcher::folderMissingChanged);
    QVERIFY(QDir(m_dir->path()).removeRecursively());
    QTRY_VERIFY_WITH_TIMEOUT(watcher.isFolderMissing(), kArrivalMs);
    QCOMPARE(missing.count(), 1);
    QCOMPARE(missing.at(0).at(0).toBool(), true);
    QCOMPARE(changed.count(), 0);
    QVERIFY(QDir().mkpath(m_dir->path()));
    WriteFile(m_save, QByteArray(200, 'u'));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, kArrivalMs);
    QVERIFY(!watcher.isFolderMissing());
    QCOMPARE(missing.count(), 2);
    QCOMPARE(missing.at(1).at(0).toBool(), false);
    WriteFile(m_save, QByteArray(210, 'v'));  // watched again in the new folder
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, kArrivalMs);
  }
};

QTEST_GUILESS_MAIN(SaveWatcherTest)
#include "save_watcher_test.moc"
