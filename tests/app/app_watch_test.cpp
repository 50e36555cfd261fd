// Officers to watch: the command in the rows' context menu, the 기능 menu and
// on F8; the mark on the watched rows (a star before the name, "관심 장수" as
// tooltip and in what screen readers get), kept by record through a sort, the
// filter, a reload and a move to another slot of the folder; the filter word;
// the change summary naming them first; the list remembered per folder.
#include "save_loop_support.h"

#include "filter_field.h"
#include "officer_filter.h"
#include "save_watcher.h"
#include "settings.h"
#include "watch_marks.h"

#include <QIcon>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>

#include <filesystem>

using namespace velo;
using namespace velo::app;
using namespace velo::test;
using velo::test::Activate;
using velo::test::LoadedWindow;
using velo::test::SaveBuilder;
using velo::test::U;
using velo::test::WindowSetup;

namespace {

// The three of the changes tests and 가후 (4), all in 낙양.
SaveBuilder FourInLuoyang() {
  SaveBuilder save = ThreeInLuoyang();
  save.Officer(4).Name("가", "후").StyleName("문화").Status(kUndiscovered).Location(kLuoyang);
  return save;
}

// The records whose name cell carries the watch mark, in the order shown;
// every marked row also says so in its tooltip and accessible texts.
QList<int> MarkedRecords(const MainWindow& frame) {
  QList<int> records;
  const OfficerListModel* model = velo::test::ModelOf(frame);
  for (int r = 0; r < model->rowCount(); ++r) {
    const QModelIndex name = model->index(r, COLUMN_NAME);
    const bool marked = name.data(Qt::DecorationRole).canConvert<QIcon>();
    if (!marked) continue;
    records << velo::test::OfficerListOf(frame).record(model->listRow(r));
    if (!name.data(Qt::ToolTipRole).toString().startsWith(U("관심 장수"))) records << -1;
    if (!name.data(Qt::AccessibleTextRole).toString().endsWith(U(", 관심 장수"))) records << -2;
    if (!model->index(r, 5).data(Qt::AccessibleDescriptionRole).toString().startsWith(U("관심 장수"))) records << -3;
  }
  return records;
}

void SelectRecords(MainWindow& frame, const QList<int>& records) {
  velo::test::ListOf(frame)->clearSelection();
  for (const int record : records) {
    const int row = ShownRowOf(frame, record);
    QVERIFY(row >= 0);
    velo::test::ListOf(frame)->selectionModel()->select(velo::test::ModelOf(frame)->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    velo::test::ListOf(frame)->selectionModel()->setCurrentIndex(velo::test::ModelOf(frame)->index(row, 0), QItemSelectionModel::NoUpdate);
  }
}

QAction* WatchActionIn(const QWidget* menu) {
  for (QAction* action : menu->actions())
    if (action->objectName() == QLatin1String("WatchAction")) return action;
  return nullptr;
}

}  // namespace

class AppWatchTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
  }

  // The command is in the rows' context menu and the 기능 menu, on F8.
  void theCommandIsOfferedWhereThePlayerLooks() {
    LoadedWindow window({.saves = {{1, FourInLuoyang()}}, .show = WindowSetup::Show::Active, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    auto* rowMenu = frame.findChild<QMenu*>(QStringLiteral("RowMenu"));
    QVERIFY(rowMenu != nullptr);
    QAction* watch = WatchActionIn(rowMenu);
    QVERIFY(watch != nullptr);
    QCOMPARE(WatchActionIn(velo::test::MenuOf(frame, 2)), watch);
    QCOMPARE(watch->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(watch->text(), U("관심 장수(&Watch)\tF8"));

    SelectRecords(frame, {2});
    watch->trigger();
    QCOMPARE(MarkedRecords(frame), QList<int>{2});
    QCOMPARE(frame.statusBar()->currentMessage(), U("관심 장수로 정했습니다 (1명)."));
    // F8 in the list: two rows, one of them watched already, become watched.
    SelectRecords(frame, {2, 4});
    velo::test::ListOf(frame)->setFocus();
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_F8);
    QCOMPARE(MarkedRecords(frame), (QList<int>{2, 4}));
    // Both watched: F8 takes both out.
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_F8);
    QCOMPARE(MarkedRecords(frame), QList<int>{});
    QCOMPARE(frame.statusBar()->currentMessage(), U("관심 장수에서 뺐습니다 (2명)."));
  }

  // The mark follows the officer: a sort, the filter (the watch word too), a
  // reload by hand, the game's save and a move to the next slot.
  void marksStayWithTheOfficer() {
    SaveBuilder other = FourInLuoyang();
    other.DateText("209년 5월");
    LoadedWindow window({.saves = {{1, FourInLuoyang()}, {2, other}}, .show = WindowSetup::Show::Active,
                         .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    velo::test::SaveWatcherOf(frame)->setSettleTime(100);
    frame.setFollowNewest(false);
    SelectRecords(frame, {3, 1});
    QVERIFY(frame.runCommand(Command::ToggleWatch));
    QCOMPARE(MarkedRecords(frame), (QList<int>{1, 3}));

    frame.clickColumn(COLUMN_NAME);  // 가후 강유 마초 조운
    QCOMPARE(MarkedRecords(frame), (QList<int>{3, 1}));
    velo::test::FilterFieldOf(frame)->setText(QString::fromUtf8(kWatchWord));
    QCOMPARE(velo::test::ModelOf(frame)->rowCount(), 2);
    QCOMPARE(MarkedRecords(frame), (QList<int>{3, 1}));
    // Watching another officer while the word filters shows him at once.
    velo::test::FilterFieldOf(frame)->setText(U("-@관심"));
    QCOMPARE(velo::test::ModelOf(frame)->rowCount(), 2);
    SelectRecords(frame, {4});
    QVERIFY(frame.runCommand(Command::ToggleWatch));
    QCOMPARE(velo::test::ModelOf(frame)->rowCount(), 1);
    velo::test::FilterFieldOf(frame)->setText(U("@관심 강"));
    QCOMPARE(MarkedRecords(frame), QList<int>{3});
    velo::test::FilterFieldOf(frame)->clear();

    QVERIFY(Activate(&frame));
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_F5);
    QCOMPARE(MarkedRecords(frame), (QList<int>{1, 3, 4}));

    // The game saves: 마초 (not watched) and 강유 (watched) move; the summary
    // names 강유 first.
    QSignalSpy reloads(velo::test::SaveWatcherOf(frame), &SaveWatcher::changed);
    SaveBuilder later = FourInLuoyang();
    later.Officer(2).Location(kChangan);
    later.Officer(3).Location(kChangan);
    later.Officer(1).Status(0);
    window.folder.Write("Saveda01.s6.new", later);
    std::filesystem::rename(window.folder.FilePath(QStringLiteral("Saveda01.s6.new")).toStdString(),
                            window.folder.FilePath(QStringLiteral("Saveda01.s6")).toStdString());
    QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 1, kArrivalMs);
    const QString message = frame.statusBar()->currentMessage();
    QVERIFY2(message.endsWith(U("관심 장수: 조운 발견, 강유 이동 · 발견 1명, 이동 2명")), qPrintable(message));
    QCOMPARE(MarkedRecords(frame), (QList<int>{3, 4}));
    QCOMPARE(velo::test::ModelOf(frame)->index(ShownRowOf(frame, 3), COLUMN_NAME).data(Qt::ToolTipRole).toString(),
             U("관심 장수 · 소재: 낙양 → 장안"));

    QVERIFY(frame.runCommand(Command::OpenNext));
    QVERIFY(frame.windowTitle().startsWith(QStringLiteral("Saveda02(")));
    QCOMPARE(MarkedRecords(frame), (QList<int>{1, 3, 4}));
  }

  // Remembered for the folder at once and on exit; another folder has its
  // own; a new window shows the folder's marks again.
  void rememberedForEachFolder() {
    LoadedWindow window({.saves = {{1, FourInLuoyang()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    const std::string folder = QFile::encodeName(frame.gameFolder()).toStdString();
    QCOMPARE(QFileInfo(QFile::decodeName(QByteArray::fromStdString(folder))), QFileInfo(window.folder.Path()));
    SelectRecords(frame, {2});
    QVERIFY(frame.runCommand(Command::ToggleWatch));
    QCOMPARE(settings::watchList(folder).records(), std::vector<int>{2});

    const QString elsewhere = window.folder.FilePath(QStringLiteral("other"));
    QVERIFY(velo::test::WriteSlotSaves(elsewhere, {}));
    FourInLuoyang().Write(QDir(elsewhere).filePath(QStringLiteral("Saveda03.s6")).toStdString());
    QCOMPARE(frame.openDocumentFile(QDir(elsewhere).filePath(QStringLiteral("Saveda03.s6"))), LOAD_OK);
    QCOMPARE(MarkedRecords(frame), QList<int>{});
    QCOMPARE(frame.openDocumentFile(window.folder.FilePath(QStringLiteral("Saveda01.s6"))), LOAD_OK);
    QCOMPARE(MarkedRecords(frame), QList<int>{2});
    frame.close();

    MainWindow next;
    next.setShowFarewell(false);
    QCOMPARE(next.openSave("Saveda01.s6"), LOAD_OK);
    QCOMPARE(MarkedRecords(next), QList<int>{2});
  }

private:
  QTemporaryDir m_profile;
};

QTEST_MAIN(AppWatchTest)
#include "app_watch_test.moc"
