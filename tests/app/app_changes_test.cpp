// What changed since the save shown before: the automatic reload compares the
// two saves, sums the changes up in the status bar, marks the moved and
// appeared officers' rows and lists every change in a dialog; a reload by
// hand starts the list anew.
#include "save_loop_support.h"

#include "change_marks.h"
#include "save_changes_dialog.h"
#include "save_watcher.h"

#include <QBrush>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTreeWidget>

#include <filesystem>
#include <functional>

using namespace velo;
using namespace velo::app;
using namespace velo::test;
using velo::test::Activate;
using velo::test::LoadedWindow;
using velo::test::SaveBuilder;
using velo::test::U;
using velo::test::WindowDriver;
using velo::test::WindowSetup;

namespace {

// One row of the data-driven reload test: an edit made to a fresh ThreeInLuoyang save before it
// replaces slot 1, and what the window must show once the watcher has reloaded it.
struct ReloadCase {
  const char* name;
  std::function<void(SaveBuilder& newer)> edit;
  // Model rows after the reload; for example, "one officer found" sets record 2 to status 0, and 3
  // rows become 2, so a found officer's row leaves the list.
  int rowsAfter;
  QList<int> tinted;      // records whose rows are marked
  const char* tip;        // the first marked row's tooltip
  const char* summary;    // after the reload message; "" for none
  // The change dialog's rows in order; empty when nothing changed.
  QStringList dialogRows;
};

// A function-local static, so the _data function and the test body index the same vector; the data
// table carries only the index.
const std::vector<ReloadCase>& ReloadCases() {
  static const std::vector<ReloadCase> cases = {
      {"one officer moved", [](SaveBuilder& s) { s.Officer(2).Location(kChangan); }, 3, {2},
       "소재: 낙양 → 장안", "이동 1명", {U("이동 마초")}},
      {"one officer found", [](SaveBuilder& s) { s.Officer(2).Status(0); }, 2, {}, "", "발견 1명",
       {U("발견 마초")}},
      {"one officer appeared",
       [](SaveBuilder& s) { s.Officer(9).Name("위", "연").StyleName("문장").Status(kUndiscovered).Location(kChangan); },
       4, {9}, "새로 등장 (소재: 장안)", "등장 1명", {U("등장 위연")}},
      {"found, moved and appeared",
       [](SaveBuilder& s) {
         // Record 1 is found (its row goes), record 3 moves, and record 9 appears, so rows stay at
         // 3 - 1 + 1 = 3 and only records 3 and 9 are tinted.
         s.Officer(1).Status(1);
         s.Officer(3).Location(kChangan);
         s.Officer(9).Name("위", "연").StyleName("문장").Status(kUndiscovered).Location(kLuoyang);
       },
       3, {3, 9}, "소재: 낙양 → 장안", "발견 1명, 이동 1명, 등장 1명",
       {U("발견 조운"), U("이동 강유"), U("등장 위연")}},
      {"nothing changed", [](SaveBuilder&) {}, 3, {}, "", "", {}},
  };
  return cases;
}

}  // namespace

class AppChangesTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    // The settings profile must point at the temporary folder before any window reads or writes
    // settings.
    velo::test::UseTemporaryProfile(m_profile.path());
  }

  void reloadShowsWhatChanged_data() {
    QTest::addColumn<int>("index");
    for (std::size_t k = 0; k < ReloadCases().size(); ++k)
      QTest::newRow(ReloadCases()[k].name) << static_cast<int>(k);
  }
  void reloadShowsWhatChanged() {
    QFETCH(int, index);
    const ReloadCase& test = ReloadCases()[static_cast<std::size_t>(index)];
    LoadedWindow window({.saves = {{1, ThreeInLuoyang()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    // A short settle time lets the watcher report the replaced file quickly; the spy then waits
    // for exactly one changed signal.
    velo::test::SaveWatcherOf(frame)->setSettleTime(100);
    QSignalSpy reloads(velo::test::SaveWatcherOf(frame), &SaveWatcher::changed);
    SaveBuilder newer = ThreeInLuoyang();
    test.edit(newer);
    ReplaceByRename(window.folder, 1, newer);
    QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 1, 20000);

    QCOMPARE(velo::test::ModelOf(frame)->rowCount(), test.rowsAfter);
    QCOMPARE(TintedRecords(frame), test.tinted);
    if (!test.tinted.isEmpty()) {
      // The tooltip is read from the place column of the first tinted record's shown row, and the
      // same text must be the cell's accessible description.
      const QModelIndex cell = velo::test::ModelOf(frame)->index(ShownRowOf(frame, test.tinted.first()), COLUMN_PLACE);
      QCOMPARE(cell.data(Qt::ToolTipRole).toString(), U(test.tip));
      QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), U(test.tip));
    }
    const QString message = frame.statusBar()->currentMessage();
    QVERIFY2(message.startsWith(U("게임이 저장한 화일을 다시 읽었습니다 (")), qPrintable(message));
    // With no summary the message ends right after the parenthesis with "."; otherwise ")." is
    // followed by a space and the summary.
    if (*test.summary == '\0') QVERIFY2(message.endsWith(U(").")), qPrintable(message));
    else QVERIFY2(message.endsWith(U("). ") + U(test.summary)), qPrintable(message));
    QCOMPARE(DialogRows(frame), test.dialogRows);
  }

  // The marks follow their officers through a sort and stay through a save
  // that changed nothing; F5 starts the list anew without them, as does Open.
  void marksLastUntilTheListStartsAnew() {
    // A second slot exists so that opening it at the end has a save to load.
    LoadedWindow window({.saves = {{1, ThreeInLuoyang()}, {2, ThreeInLuoyang()}},
                         .show = WindowSetup::Show::Active, .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    velo::test::SaveWatcherOf(frame)->setSettleTime(100);
    QSignalSpy reloads(velo::test::SaveWatcherOf(frame), &SaveWatcher::changed);
    SaveBuilder moved = ThreeInLuoyang();
    moved.Officer(1).Location(kChangan);
    ReplaceByRename(window.folder, 1, moved);
    QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 1, 20000);
    QCOMPARE(TintedRecords(frame), QList<int>{1});
    frame.clickColumn(COLUMN_NAME);
    QCOMPARE(TintedRecords(frame), QList<int>{1});

    // The comparison with the previous save finds nothing, yet the earlier move's mark and dialog
    // row stay.
    ReplaceByRename(window.folder, 1, moved);  // saved again, nothing changed
    QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 2, 20000);
    QCOMPARE(TintedRecords(frame), QList<int>{1});
    QCOMPARE(DialogRows(frame), QStringList{U("이동 조운")});

    QVERIFY(Activate(&frame));
    // A reload by hand starts the change list anew, so marks and dialog rows are both gone.
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_F5);
    QCOMPARE(TintedRecords(frame), QList<int>());
    QCOMPARE(DialogRows(frame), QStringList());

    // Writing the original back moves record 1 again, which is a change, so it is tinted once more
    // before Open clears it.
    ReplaceByRename(window.folder, 1, ThreeInLuoyang());
    QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 3, 20000);
    QCOMPARE(TintedRecords(frame), QList<int>{1});
    QVERIFY(velo::test::OpenSlot(frame, 2));
    QCOMPARE(TintedRecords(frame), QList<int>());
  }

  // With no save loaded, the command is disabled and running it returns false, though its Ctrl+D
  // shortcut is still set.
  void changesCommandNeedsASave() {
    MainWindow frame;
    frame.setShowFarewell(false);
    QVERIFY(!frame.isCommandEnabled(Command::ShowChanges));
    QCOMPARE(frame.action(Command::ShowChanges)->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    QVERIFY(!frame.runCommand(Command::ShowChanges));
  }

private:
  QTemporaryDir m_profile;
};

QTEST_MAIN(AppChangesTest)
#include "app_changes_test.moc"
