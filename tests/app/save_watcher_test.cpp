// The open save's watcher on real files: a rewrite in place, a burst of
// writes, a replacement by rename, removal and return, other files of the
// folder, a new watch, stop, and a relative path.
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
// How long a test waits to be sure that no signal comes.
constexpr int kQuietMs = 4 * kSettleMs;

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
    watcher.setSettleTime(kSettleMs);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    WriteFile(m_save, QByteArray(120, 'b'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
    QTest::qWait(kQuietMs);
    QCOMPARE(spy.count(), 1);
  }

  void burstOfWritesGivesOneSignalAfterTheLast() {
    SaveWatcher watcher;
    watcher.setSettleTime(kSettleMs);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    qint64 sizeAtSignal = -1;
    connect(&watcher, &SaveWatcher::changed, this, [&] { sizeAtSignal = QFileInfo(m_save).size(); });
    WriteFile(m_save, QByteArray());
    for (int k = 0; k < 12; ++k) {
      AppendFile(m_save, QByteArray(1000, 'c'));
      QTest::qWait(20);
    }
    QCOMPARE(spy.count(), 0);  // still being written
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
    QCOMPARE(sizeAtSignal, 12000);
    QTest::qWait(kQuietMs);
    QCOMPARE(spy.count(), 1);
  }

  // A rename over the file drops the watch on the file itself; a later write
  // in place (which the folder does not report) must still be seen.
  void replaceByRenameIsSeenAndTheWatchComesBack() {
    SaveWatcher watcher;
    watcher.setSettleTime(kSettleMs);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    ReplaceByRename(m_save, QByteArray(100, 'd'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
    WriteFile(m_save, QByteArray(130, 'e'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, kArrivalMs);
    QTest::qWait(kQuietMs);
    QCOMPARE(spy.count(), 2);
  }

  void removalGivesNothingUntilTheFileIsBack() {
    SaveWatcher watcher;
    watcher.setSettleTime(kSettleMs);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    QVERIFY(QFile::remove(m_save));
    QTest::qWait(kQuietMs);
    QCOMPARE(spy.count(), 0);
    WriteFile(m_save, QByteArray(90, 'f'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
    WriteFile(m_save, QByteArray(95, 'g'));  // watched again in place
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, kArrivalMs);
  }

  void otherFilesOfTheFolderGiveNothing() {
    SaveWatcher watcher;
    watcher.setSettleTime(kSettleMs);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    WriteFile(file("Saveda02.s6"), QByteArray(100, 'h'));
    ReplaceByRename(file("FindVelo.Zel"), QByteArray(24, 'i'));
    QVERIFY(QFile::remove(file("Saveda02.s6")));
    QTest::qWait(kQuietMs);
    QCOMPARE(spy.count(), 0);
  }

  void aNewWatchForgetsTheOldFile() {
    const QString other = file("Saveda02.s6");
    WriteFile(other, QByteArray(100, 'j'));
    SaveWatcher watcher;
    watcher.setSettleTime(kSettleMs);
    watcher.watch(m_save);
    watcher.watch(other);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    WriteFile(m_save, QByteArray(140, 'k'));
    QTest::qWait(kQuietMs);
    QCOMPARE(spy.count(), 0);
    WriteFile(other, QByteArray(150, 'l'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
  }

  void stopSilencesTheWatcher() {
    SaveWatcher watcher;
    watcher.setSettleTime(kSettleMs);
    watcher.watch(m_save);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    WriteFile(m_save, QByteArray(160, 'm'));
    watcher.stop();  // a change already under way is dropped too
    QVERIFY(!watcher.isWatching());
    WriteFile(m_save, QByteArray(170, 'n'));
    QTest::qWait(kQuietMs);
    QCOMPARE(spy.count(), 0);
  }

  void changesBeforeTheWatchDoNotCount() {
    WriteFile(m_save, QByteArray(180, 'o'));
    SaveWatcher watcher;
    watcher.setSettleTime(kSettleMs);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    watcher.watch(m_save);
    QTest::qWait(kQuietMs);
    QCOMPARE(spy.count(), 0);
  }

  void aRelativePathStaysWithItsFolder() {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    SaveWatcher watcher;
    watcher.setSettleTime(kSettleMs);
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
    watcher.setSettleTime(kSettleMs);
    watcher.watch(later);
    QSignalSpy spy(&watcher, &SaveWatcher::changed);
    ReplaceByRename(later, QByteArray(100, 'q'));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kArrivalMs);
  }
};

QTEST_GUILESS_MAIN(SaveWatcherTest)
#include "save_watcher_test.moc"
