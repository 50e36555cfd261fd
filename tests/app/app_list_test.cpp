// The officer list driven through the real window: Open through the slot
// chooser, the cells against the core's rows, Next/Prev/Reload, failed loads,
// header clicks, the officer card from a row, and the dialog commands from
// menu, toolbar and key.
#include "window_test_support.h"

#include "commands.h"
#include "about_dialog.h"
#include "dialog_support.h"
#include "farewell_dialog.h"
#include "name_search_dialog.h"
#include "officer_card_dialog.h"
#include "quiz_answers_dialog.h"
#include "slot_chooser_dialog.h"
#include "treasure_catalog_dialog.h"
#include "selection_sort.h"
#include "officer_list.h"
#include "officer_filter.h"
#include "officer_card.h"
#include "officer_search.h"
#include "officer_list.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

using namespace velo;
using namespace velo::app;
using velo::test::Activate;
using velo::test::FixtureFolder;
using velo::test::LoadedWindow;
using velo::test::OpenSlot;
using velo::test::WindowSetup;
using velo::test::WindowDriver;
using velo::test::SaveBuilder;
using velo::test::U;

namespace {

// A save whose listed officers cover the inclusion rule's edges: record 0,
// 191 (always "신동"), 519 and 550 around the skipped block, and 649.
SaveBuilder RichSave() {
  SaveBuilder save;
  // The date text gives the year 205, which the list reports as its year and the title shows.
  save.DateText("205년 3월");
  // Record 0 is born in the game year, so its age cell reads 1. Its style name 다라 makes its card
  // title 가나(다라). Its first current value, 80, is second highest.
  save.Officer(0).Name("가", "나").StyleName("다라").Status(2).BirthYear(205).DebutYear(220)
      .Cur({80, 70, 60, 50, 40}).Max({90, 80, 70, 60, 50}).Location(3).Dream(1)
      .AmbitionLoyalty(15, 7).BraveryCalmness(7, 3).Growth(2).Discontent(12);
  // With no style name, 191's card title is the name alone, 신동이. Its first current value is 7.
  save.Officer(191).Name("신", "동이").Status(2).BirthYear(190).DebutYear(207).Cur({7, 0, 0, 0, 0})
      .Max({100, 100, 100, 100, 100}).Growth(1);
  save.Officer(300).Name("허", "무").Status(0);          // 일반: not listed
  save.Officer(301).Name("변", "수").Byte(34, 0x82);     // reads -126: not listed
  // 519 has the highest first current value, 99, so a descending sort on column 8 puts it first.
  // It is row 2 in record order.
  save.Officer(519).Name("끝", "전").Status(2).BirthYear(180).Cur({99, 1, 2, 3, 4}).Location(50).Dream(10);
  save.Officer(520).Name("빠", "짐").Status(2);          // the skipped block
  save.Officer(549).Name("또", "빠짐").Status(2);
  // 550 comes right after the skipped block and is listed again. Its first current value is 5, the
  // lowest.
  save.Officer(550).Name("다", "시").Status(2).BirthYear(201).Cur({5, 5, 5, 5, 5}).Growth(3);
  // 649 is the last record, listed as row 4, with style name 끝 in column 1.
  save.Officer(649).Name("막", "내").StyleName("끝").Status(2).BirthYear(100).Cur({10, 20, 30, 40, 50});
  return save;
}

// The core's list for a file, loaded as the export loads it.
OfficerList CoreList(const std::string& path) {
  OfficerList list;
  list.load(path);
  return list;
}
// The name is relative, so it is read from the current folder. It matches the window's rows only
// while that is the folder the window loaded from.
TextStore CoreRows(const std::string& path) { return CoreList(path).rows(); }

// The row count is compared first, then each row's cells against the store's decoded row. The
// first differing row fails with both sides shown.
void CompareRows(const QAbstractItemModel* model, const TextStore& store) {
  QCOMPARE(model->rowCount(), store.RowCount());
  for (int r = 0; r < store.RowCount(); ++r) {
    QCOMPARE(velo::test::ModelRow(model, r), velo::test::DecodedRow(store, r));
  }
}

// The column is scrolled into view first, because sectionViewportPosition is relative to the
// visible part and a hidden column would give a point off the header. The click lands in the
// middle of the section, half the header's height down.
void ClickHeader(OfficerTableView* view, int column) {
  QHeaderView* header = view->horizontalHeader();
  view->scrollTo(view->model()->index(0, column));
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A double-click as a person makes it: press and release, then the second
// click (Qt's test double-click alone sends no press).
void DoubleClickAt(OfficerTableView* view, const QPoint& at) {
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Any widget that is not a card dialog gives a default card, so a wrong dialog fails as a field
// mismatch.
OfficerCard CardOf(QWidget* w) {
  auto* card = qobject_cast<ui::OfficerCardDialog*>(w);
  return card != nullptr ? card->card() : OfficerCard{};
}

// Each field in CardFields is compared in turn, and the failing field's key is the message.
void CompareCards(const OfficerCard& actual, const OfficerCard& expected) {
  for (const CardField& field : CardFields) {
    QVERIFY2(field.Of(actual) == field.Of(expected), field.key);
  }
}

}  // namespace

class AppListTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
  }

  // ------------------------------------------------------------ Open

  void openShowsCoreRows() {
    // Slot 7 holds the rich save. Slot 2 is there so a second Open replaces the rows. No slot is
    // opened at the start.
    LoadedWindow window({.saves = {{7, RichSave()}, {2, velo::test::SlotSave(2)}}});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    // The spies are set up before the load, so they count only the signals the load sends.
    QSignalSpy resets(velo::test::ListOf(frame)->model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(velo::test::ListOf(frame)->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changes(velo::test::ListOf(frame)->model(), &QAbstractItemModel::dataChanged);
    // The widths are taken before the load, to show that the load leaves them as they were.
    const ColumnWidths widths = velo::test::ListOf(frame)->columnWidths();

    QVERIFY(OpenSlot(frame, 7));
    QCOMPARE(velo::test::SaveLoadedIn(frame), true);
    QCOMPARE(frame.windowTitle(), U("Saveda07(205년 3월) - Velo 장수탐색기"));
    // The core reads the same file on its own, and its rows are what the window must show.
    const TextStore core = CoreRows("Saveda07.s6");
    // There are five rows: records 0, 191, 519, 550 and 649. 300 and 301 are not listed, and 520
    // and 549 fall in the skipped block.
    QCOMPARE(core.RowCount(), 5);
    CompareRows(velo::test::ListOf(frame)->model(), core);
    // Row 0's name cell is the full name 가나, row 1's column 23 reads 신동, and row 4's column 1 is
    // the style name 끝.
    QCOMPARE(velo::test::ListOf(frame)->model()->index(0, 0).data().toString(), U("가나"));
    QCOMPARE(velo::test::ListOf(frame)->model()->index(1, 23).data().toString(), U("신동"));
    QCOMPARE(velo::test::ListOf(frame)->model()->index(4, 1).data().toString(), U("끝"));
    QCOMPARE(velo::test::ListOf(frame)->model()->index(0, 4).data().toInt(), 1);  // born in the game year
    // One model reset per load, no per-cell signals; the widths survive it.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(velo::test::ListOf(frame)->columnWidths(), widths);

    // The list keeps the full path inside the game folder, the slot number from the file name, and
    // the year from the date text.
    const OfficerList& list = velo::test::OfficerListOf(frame);
    QCOMPARE(list.path(), frame.inGameFolder("Saveda07.s6"));
    QCOMPARE(list.slot(), 7);
    QCOMPARE(list.year(), 205);
    QCOMPARE(list.rowCount(), 5);

    // Every cell is centred and none can be edited.
    const QModelIndex cell = velo::test::ListOf(frame)->model()->index(2, 3);
    QCOMPARE(cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::Alignment(Qt::AlignCenter));
    QVERIFY(!(cell.flags() & Qt::ItemIsEditable));

    // Another slot replaces the rows.
    QVERIFY(OpenSlot(frame, 2));
    CompareRows(velo::test::ListOf(frame)->model(), CoreRows("Saveda02.s6"));
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(2));
  }

  void openCancelledChangesNothing() {
    LoadedWindow window({.saves = {{1, velo::test::SlotSave(1)}}, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    // The driver rejects the chooser, so Open runs without loading anything.
    WindowDriver driver([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QVERIFY(frame.runCommand(Command::Open));
    // Exactly one modal came up, the chooser, and the title, the loaded state and slot 1's single
    // row stay as they were.
    QCOMPARE(driver.Handled(), 1);
    QCOMPARE(velo::test::SaveLoadedIn(frame), true);
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(1));
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 1);
  }

  void failedOpenKeepsRows_data() {
    QTest::addColumn<QString>("how");
    // Either way the chosen slot can no longer be read: the file is removed, or a folder now has
    // its name.
    QTest::newRow("slot file gone before the click") << "gone";
    QTest::newRow("slot file replaced by a folder before the click") << "folder";
  }

  // After a failed Open the old rows stay, the title says so, and the
  // commands that need a save do nothing from menu, button or key.
  void failedOpenKeepsRows() {
    QFETCH(QString, how);
    // The window is active so the keys below reach the list.
    LoadedWindow window({.saves = {{3, velo::test::SlotSave(3)}}, .show = WindowSetup::Show::Active, .openSlot = 3});
    QVERIFY(window.Ready());
    FixtureFolder& folder = window.folder;
    MainWindow& frame = window.frame;
    // These are the rows shown before the failed Open, and they must still be shown after it.
    const TextStore before = velo::test::OfficerListOf(frame).rows();
    {
      // The file is removed while the chooser is open. Slot 3's button is still there, so the
      // click asks for a file that is gone.
      WindowDriver driver([&](QWidget* w) {
        auto* chooser = qobject_cast<ui::SlotChooserDialog*>(w);
        QVERIFY(chooser != nullptr);
        QVERIFY(folder.RemoveSlot(3));
        if (how == "folder") QVERIFY(QDir(folder.Path()).mkdir(QStringLiteral("Saveda03.s6")));
        chooser->slotButton(3)->click();
      });
      // Ctrl+O opens the chooser through the key, as a person would.
      QTest::keyClick(velo::test::ListOf(frame), Qt::Key_O, Qt::ControlModifier);
      QCOMPARE(driver.Handled(), 1);
    }
    QCOMPARE(frame.windowTitle(), U("Open Error - Velo 장수탐색기"));
    QCOMPARE(velo::test::SaveLoadedIn(frame), false);
    CompareRows(velo::test::ListOf(frame)->model(), before);

    folder.WriteSlot(4, velo::test::SlotSave(4));  // Next would find this one
    // Each command that needs a loaded save must be disabled as an action, refused by runCommand,
    // and disabled as a toolbar button where it has one.
    for (Command id : {Command::OpenPrevious, Command::Reload, Command::OpenNext, Command::ShowSearch, Command::ShowTreasures,
                       Command::ShowSearchFromMenu, Command::ShowTreasuresFromMenu}) {
      QVERIFY(!frame.action(Command(id))->isEnabled());
      QVERIFY(!frame.runCommand(Command(id)));
      if (QWidget* button = velo::test::ToolBarOf(frame)->widgetForAction(frame.action(Command(id)))) QVERIFY(!button->isEnabled());
    }
    // The window is activated again so the keys reach the list.
    QVERIFY(Activate(&frame));
    // Any modal that still came up would be closed and counted, and the count must stay 0.
    WindowDriver driver(velo::test::CloseModal);
    // Ctrl+S, I, N, P and R are the key routes to search, the treasure catalog, Next, Prev and
    // Reload.
    for (Qt::Key key : {Qt::Key_S, Qt::Key_I, Qt::Key_N, Qt::Key_P, Qt::Key_R}) {
      QTest::keyClick(velo::test::ListOf(frame), key, Qt::ControlModifier);
    }
    // The toolbar buttons for Next and search are clicked even though they are disabled.
    for (Command id : {Command::OpenNext, Command::ShowSearch}) {
      QTest::mouseClick(velo::test::ToolBarOf(frame)->widgetForAction(frame.action(Command(id))), Qt::LeftButton);
    }
    QVERIFY(velo::test::DrainEvents());
    QCOMPARE(driver.Handled(), 0);
    QCOMPARE(frame.windowTitle(), U("Open Error - Velo 장수탐색기"));
    CompareRows(velo::test::ListOf(frame)->model(), before);
  }

  // A name that is not a slot file name: the message, and only the
  // document's file name changes.
  void notASave() {
    FixtureFolder folder;
    folder.WriteSlot(1, velo::test::SlotSave(1));
    folder.Write("other.s6", RichSave());
    // The window is created but never shown, and OpenSlot still loads slot 1.
    MainWindow frame;
    QVERIFY(OpenSlot(frame, 1));
    QString caption, text;
    WindowDriver driver([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box != nullptr);
      caption = box->windowTitle();
      text = box->text();
      velo::test::CloseModal(w);
    });
    // other.s6 holds valid save bytes under a name that is not a slot file's, so it is refused
    // with the message box.
    QCOMPARE(frame.loadSave("other.s6"), -2);
    QCOMPARE(driver.Handled(), 1);
    QCOMPARE(text, U("Velo의 세이브화일이 아닙니다."));
    QCOMPARE(caption, U("Velo 장수 탐색기"));
    // The path is the only field that moved. The slot, the title and the rows are still slot 1's.
    QCOMPARE(velo::test::OfficerListOf(frame).path(), frame.inGameFolder("other.s6"));
    QCOMPARE(velo::test::OfficerListOf(frame).slot(), 1);
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(1));
    CompareRows(velo::test::ListOf(frame)->model(), CoreRows("Saveda01.s6"));
  }

  // ------------------------------------------------------------ Next, Prev, Reload

  void nextAndPrev_data() {
    // Each row lists the slots present, the slot opened first, Ctrl+N or Ctrl+P, and the slot that
    // must come up. Slots wrap between 10 and 1: Next from 10 with 1, 3 and 10 present tries 1
    // first and finds it.
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    const QList<int> some{1, 3, 10};
    QTest::newRow("Next skips missing slots") << some << 3 << int(Qt::Key_N) << 10;
    QTest::newRow("Next from 10 wraps to 1") << some << 10 << int(Qt::Key_N) << 1;
    QTest::newRow("Prev from 1 wraps to 10") << some << 1 << int(Qt::Key_P) << 10;
    QTest::newRow("Prev skips missing slots") << some << 10 << int(Qt::Key_P) << 3;
    QTest::newRow("Next from 9 tries 10 first") << QList<int>{9, 10, 1} << 9 << int(Qt::Key_N) << 10;
    QTest::newRow("Prev from 2 tries 1 first") << QList<int>{2, 1, 10} << 2 << int(Qt::Key_P) << 1;
    // With only slot 5 present, the pass comes round to slot 5 itself and loads it again.
    QTest::newRow("Next with only the current slot") << QList<int>{5} << 5 << int(Qt::Key_N) << 5;
    QTest::newRow("Prev with only the current slot") << QList<int>{5} << 5 << int(Qt::Key_P) << 5;
  }

  void nextAndPrev() {
    QFETCH(QList<int>, present);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    FixtureFolder folder;
    for (int slot : present) folder.WriteSlot(slot, velo::test::SlotSave(slot));
    MainWindow frame;
    frame.show();
    QVERIFY(Activate(&frame));
    QVERIFY(OpenSlot(frame, start));
    // Two clicks on column 0 before the key, so the load must bring back record order and column
    // 0's sort state.
    ClickHeader(velo::test::ListOf(frame), 0);
    ClickHeader(velo::test::ListOf(frame), 0);  // sorted away from record order

    QTest::keyClick(velo::test::ListOf(frame), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(expected));
    QCOMPARE(velo::test::OfficerListOf(frame).slot(), expected);
    QCOMPARE(velo::test::OfficerListOf(frame).path(), frame.inGameFolder(SlotFileName(expected)));
    // After the load, column 0's next click sorts ascending again, whatever the two clicks had
    // left.
    QCOMPARE(velo::test::OfficerListOf(frame).ascendingNext(0), true);
    QCOMPARE(velo::test::SaveLoadedIn(frame), true);
    // The rows are the core's rows in record order.
    CompareRows(velo::test::ListOf(frame)->model(), CoreRows(SlotFileName(expected)));
  }

  // A pass in which no slot loads leaves everything as it was, the document
  // naming the starting slot.
  void nextAndPrevWithNothingLeft_data() {
    QTest::addColumn<int>("id");
    QTest::newRow("Next") << int(Command::OpenNext);
    QTest::newRow("Prev") << int(Command::OpenPrevious);
  }

  void nextAndPrevWithNothingLeft() {
    QFETCH(int, id);
    LoadedWindow window({.saves = {{4, velo::test::SlotSave(4)}}, .openSlot = 4});
    QVERIFY(window.Ready());
    FixtureFolder& folder = window.folder;
    MainWindow& frame = window.frame;
    const TextStore before = velo::test::OfficerListOf(frame).rows();
    // The only slot file is removed after it was opened, so a pass over every slot finds nothing
    // to load.
    QVERIFY(folder.RemoveSlot(4));
    WindowDriver driver(velo::test::CloseModal);
    // runCommand still reports that the command ran, but no message comes up and everything still
    // names slot 4.
    QVERIFY(frame.runCommand(Command(id)));
    QCOMPARE(driver.Handled(), 0);
    QCOMPARE(velo::test::OfficerListOf(frame).slot(), 4);
    QCOMPARE(velo::test::OfficerListOf(frame).path(), frame.inGameFolder("Saveda04.s6"));
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(4));
    QCOMPARE(velo::test::SaveLoadedIn(frame), true);
    CompareRows(velo::test::ListOf(frame)->model(), before);
  }

  void reload() {
    LoadedWindow window({.saves = {{6, velo::test::SlotSave(6)}}, .show = WindowSetup::Show::Active, .openSlot = 6});
    QVERIFY(window.Ready());
    FixtureFolder& folder = window.folder;
    MainWindow& frame = window.frame;
    // One click on column 8 first, so the sort reset caused by the reload can be seen.
    ClickHeader(velo::test::ListOf(frame), 8);
    QCOMPARE(velo::test::OfficerListOf(frame).ascendingNext(8), true);

    // The same slot is rewritten with a new date and a listed officer 640 added, which takes the
    // rows to 7.
    SaveBuilder changed = velo::test::SlotSave(6);
    changed.DateText("299년12월");
    changed.Officer(640).Name("새", "얼굴").Status(2).Cur({1, 2, 3, 4, 5});
    folder.WriteSlot(6, changed);
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(frame.windowTitle(), U("Saveda06(299년12월) - Velo 장수탐색기"));
    QCOMPARE(velo::test::OfficerListOf(frame).ascendingNext(8), false);  // reset by the load
    QCOMPARE(velo::test::OfficerListOf(frame).year(), 299);
    CompareRows(velo::test::ListOf(frame)->model(), CoreRows("Saveda06.s6"));
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 7);

    // The file gone: nothing visible happens.
    const TextStore before = velo::test::OfficerListOf(frame).rows();
    // With the file removed, Reload must leave the title and rows unchanged and bring up no
    // message.
    QVERIFY(folder.RemoveSlot(6));
    WindowDriver driver(velo::test::CloseModal);
    QVERIFY(frame.runCommand(Command::Reload));
    QCOMPARE(driver.Handled(), 0);
    QCOMPARE(frame.windowTitle(), U("Saveda06(299년12월) - Velo 장수탐색기"));
    CompareRows(velo::test::ListOf(frame)->model(), before);
  }

  // ------------------------------------------------------------ header clicks

  void headerClicksSortAndReverse_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("firstAfterOne");   // record order row that comes first after one click
    // A firstAfterOne of -1 skips the first-row checks and compares only against the core's order.
    QTest::newRow("성    명 ascending first") << 0 << 0;   // 가나
    QTest::newRow("나이 ascending first") << 4 << 0;       // age 1
    QTest::newRow("통솔 descending first") << 8 << 2;      // 99
    QTest::newRow("현재능력 descending first") << 7 << 0;  // 60.0
    QTest::newRow("성장유형") << 23 << -1;
  }

  void headerClicksSortAndReverse() {
    QFETCH(int, column);
    QFETCH(int, firstAfterOne);
    LoadedWindow window({.saves = {{1, RichSave()}}, .show = WindowSetup::Show::Exposed, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    // A core list given the same clicks gives the expected order. recordOrder keeps the rows as
    // they were before any click.
    OfficerList expectedList = CoreList("Saveda01.s6");
    const TextStore recordOrder = expectedList.rows();
    QSignalSpy changes(velo::test::ListOf(frame)->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy layouts(velo::test::ListOf(frame)->model(), &QAbstractItemModel::layoutChanged);
    QSignalSpy resets(velo::test::ListOf(frame)->model(), &QAbstractItemModel::modelReset);

    ClickHeader(velo::test::ListOf(frame), column);
    // The core list gets the same click, so its sort state follows the window's.
    expectedList.clickColumn(column);
    CompareRows(velo::test::ListOf(frame)->model(), expectedList.rows());
    if (firstAfterOne >= 0) {
      QCOMPARE(velo::test::ModelRow(velo::test::ListOf(frame)->model(), 0), velo::test::DecodedRow(recordOrder, firstAfterOne));
    }
    // This row is kept to show that the second click reverses the order: the first row after one
    // click is the last after two.
    const QStringList firstRowAfterOne = velo::test::ModelRow(velo::test::ListOf(frame)->model(), 0);

    ClickHeader(velo::test::ListOf(frame), column);
    expectedList.clickColumn(column);
    CompareRows(velo::test::ListOf(frame)->model(), expectedList.rows());
    const int n = velo::test::ListOf(frame)->model()->rowCount();
    if (firstAfterOne >= 0) QCOMPARE(velo::test::ModelRow(velo::test::ListOf(frame)->model(), n - 1), firstRowAfterOne);

    QCOMPARE(layouts.count(), 2);  // one change of layout per click, the rows moved whole
    QCOMPARE(changes.count(), 0);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(velo::test::OfficerListOf(frame).ascendingNext(column), expectedList.ascendingNext(column));
    // The header shows the column and the direction of the last sort.
    const QHeaderView* header = velo::test::ListOf(frame)->horizontalHeader();
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), column);
    // The indicator shows the opposite of the next direction. After a second click on 통솔 the sort
    // is ascending, ascendingNext is false, and the indicator shows ascending.
    QCOMPARE(header->sortIndicatorOrder(),
             expectedList.ascendingNext(column) ? Qt::DescendingOrder : Qt::AscendingOrder);
  }

  // Qt's own model checker watches the model through loads, reloads, clicks
  // and a load that fails: every signal and answer keeps the model's rules.
  void modelKeepsTheItemModelRules() {
    LoadedWindow window({.saves = {{1, RichSave()}, {2, velo::test::SlotSave(2)}}, .farewell = false});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    // With QtTest reporting, any broken model rule fails this test at the moment it happens.
    QAbstractItemModelTester tester(velo::test::ListOf(frame)->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(OpenSlot(frame, 1));
    // Column 8 is clicked twice so the order also reverses in place.
    for (int column : {0, 8, 8, 23}) frame.clickColumn(column);
    QVERIFY(frame.runCommand(Command::Reload));
    QVERIFY(OpenSlot(frame, 2));
    // A file that cannot be opened must also leave the model consistent.
    QCOMPARE(frame.loadSave("missing.s6"), LOAD_CANNOT_OPEN);
    // Prev from slot 2 goes to slot 1.
    QVERIFY(frame.runCommand(Command::OpenPrevious));
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), velo::test::OfficerListOf(frame).rowCount());
  }

  // With no save loaded, a click only flips the column's next direction from false to true, and no
  // rows appear.
  void headerClickOnEmptyListFlipsOnly() {
    MainWindow frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(velo::test::OfficerListOf(frame).ascendingNext(3), false);
    ClickHeader(velo::test::ListOf(frame), 3);
    QCOMPARE(velo::test::OfficerListOf(frame).ascendingNext(3), true);
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 0);
  }

  // A header click moves the rows, not the player's choice: the selected
  // officers stay selected and the current officer current, whatever the
  // order, also while the filter hides some of them. Rows are told apart by
  // all their cells, as a person sees them.
  void sortKeepsSelectionAndCurrent_data() {
    // A list of {-1} stands for select all.
    QTest::addColumn<QList<int>>("selected");  // rows in record order
    QTest::addColumn<int>("current");          // a row in record order
    QTest::addColumn<QString>("filter");       // typed after selecting
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("currentHidden");  // by the filter
    QTest::newRow("three rows, one sort") << QList<int>{3, 10, 250} << 10 << QString() << QList<int>{COLUMN_NAME}
                                          << false;
    // The current row 7 is not among the selected rows 0 and 5.
    QTest::newRow("current not selected") << QList<int>{0, 5} << 7 << QString() << QList<int>{8, 8} << false;
    QTest::newRow("far apart, three sorts") << QList<int>{1, 300, 301, 600} << 600 << QString()
                                            << QList<int>{23, COLUMN_PLACE, COLUMN_NAME} << false;
    QTest::newRow("every row") << QList<int>{-1} << 42 << QString() << QList<int>{COLUMN_MAX_ABILITY + 1} << false;
    // Rows 0 to 9 are selected, then the filter hides some of them but not all.
    QTest::newRow("filter hides some") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 6 << QStringLiteral("무력>=50")
                                       << QList<int>{COLUMN_MAX_ABILITY + 1, COLUMN_NAME} << false;
    // The filter hides current row 30, so the current officer is checked after the clicks only
    // while it is still shown.
    QTest::newRow("filter hides the current") << QList<int>{20, 21, 22, 23} << 30 << QStringLiteral("무력<50")
                                              << QList<int>{COLUMN_PLACE} << true;
  }

  void sortKeepsSelectionAndCurrent() {
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    QFETCH(QString, filter);
    QFETCH(QList<int>, clicks);
    QFETCH(bool, currentHidden);
    // This save has at least 601 listed rows, since row 600 is selected.
    LoadedWindow window({.saves = {{1, velo::test::FullSave(3)}}, .show = WindowSetup::Show::Exposed,
                         .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    auto* view = window.frame.findChild<OfficerTableView*>(QStringLiteral("OfficerList"));
    QVERIFY(view != nullptr);
    const QAbstractItemModel* model = view->model();
    QItemSelectionModel* selection = view->selectionModel();
    if (selected == QList<int>{-1}) {
      view->selectAll();
    } else {
      QItemSelection rows;
      // Each selected row is selected across all its columns, so isRowSelected holds for it.
      for (const int row : selected) rows.select(model->index(row, 0), model->index(row, COLUMN_COUNT - 1));
      selection->select(rows, QItemSelectionModel::ClearAndSelect);
    }
    // NoUpdate moves the current cell to column 3 without touching the selection, so the current
    // row can stay unselected.
    selection->setCurrentIndex(model->index(current, 3), QItemSelectionModel::NoUpdate);
    // The current row's cells and its selected state are taken before any filter or click.
    const QStringList currentRow = velo::test::ModelRow(model, current);
    const bool currentSelected = selection->isRowSelected(current);
    const int selectedBefore = int(view->selectedRows().size());
    if (!filter.isEmpty()) {
      auto* field = window.frame.findChild<QLineEdit*>(QStringLiteral("filterField"));
      QVERIFY(field != nullptr);
      // Typing into the filter narrows the model. At least one selected row must go and at least
      // one must stay.
      field->setText(filter);
      QVERIFY(model->rowCount() < velo::test::OfficerListOf(window.frame).rowCount());
      QVERIFY2(view->selectedRows().size() < selectedBefore, "the filter hides some of the selected rows");
      QVERIFY(!view->selectedRows().isEmpty());
    }
    // The selected rows are kept as their cell texts, sorted, so the comparison ignores the order
    // they are shown in.
    const auto rowsSelected = [&] {
      QList<QStringList> rows;
      for (const int row : view->selectedRows()) rows << velo::test::ModelRow(model, row);
      std::sort(rows.begin(), rows.end());
      return rows;
    };
    const QList<QStringList> before = rowsSelected();
    // The current officer counts as shown only if the current index points at a row with the same
    // cells.
    const bool currentShown = view->currentIndex().isValid() &&
                              velo::test::ModelRow(model, view->currentIndex().row()) == currentRow;
    QCOMPARE(currentShown, !currentHidden);

    for (const int column : clicks) ClickHeader(view, column);

    QCOMPARE(rowsSelected(), before);
    if (currentShown) {
      const QModelIndex now = view->currentIndex();
      QVERIFY(now.isValid());
      QCOMPARE(velo::test::ModelRow(model, now.row()), currentRow);
      // The current cell stays in column 3, not merely in the same row.
      QCOMPARE(now.column(), 3);
      QCOMPARE(selection->isRowSelected(now.row()), currentSelected);
    }
    // The rows are sorted, not merely left where they were.
    OfficerList expected = CoreList("Saveda01.s6");
    for (const int column : clicks) expected.clickColumn(column);
    // These are the rows expected in view: all of them, or the filter's matches among the core's
    // sorted rows, kept in that order.
    const std::vector<int> shown = [&] {
      std::vector<int> rows;
      for (int r = 0; r < expected.rowCount(); ++r) rows.push_back(r);
      if (filter.isEmpty()) return rows;
      return OfficerFilter(filter.toStdString()).matchingRows(expected.rows());
    }();
    QCOMPARE(model->rowCount(), int(shown.size()));
    // Every 37th shown row (0, 37, 74, …) is compared with the core row at the same place.
    for (int r = 0; r < model->rowCount(); r += 37) {
      QCOMPARE(velo::test::ModelRow(model, r), velo::test::DecodedRow(expected.rows(), shown[std::size_t(r)]));
    }
  }

  // ------------------------------------------------------------ the card

  void doubleClickOpensCardOfRowShown_data() {
    QTest::addColumn<int>("sortColumn");  // -1: record order
    QTest::addColumn<int>("row");
    QTest::newRow("first row, record order") << -1 << 0;
    // Row 1 in record order is record 191, which has no style name.
    QTest::newRow("no style name") << -1 << 1;
    // A descending sort on column 8 puts 519 (99) first, so row 1 is record 0 (80).
    QTest::newRow("after a sort by 통솔") << 8 << 1;
    QTest::newRow("last row after a sort by name") << 0 << 4;
  }

  void doubleClickOpensCardOfRowShown() {
    QFETCH(int, sortColumn);
    QFETCH(int, row);
    LoadedWindow window({.saves = {{1, RichSave()}}, .show = WindowSetup::Show::Exposed, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    OfficerList expectedList = CoreList("Saveda01.s6");
    if (sortColumn >= 0) {
      ClickHeader(velo::test::ListOf(frame), sortColumn);
      expectedList.clickColumn(sortColumn);
    }
    // These are the rows in the order shown after the sort, used to build the expected card.
    const TextStore& expected = expectedList.rows();
    OfficerTableView* view = velo::test::ListOf(frame);
    // The row is scrolled into view and the click aims at the centre of its column 5. This way the
    // click hits the row shown at that place, whatever the sort.
    view->scrollTo(view->model()->index(row, 0));
    const QPoint at = view->visualRect(view->model()->index(row, 5)).center();

    QList<OfficerCard> cards;
    WindowDriver driver([&](QWidget* w) {
      QVERIFY(qobject_cast<ui::OfficerCardDialog*>(w) != nullptr);
      cards << CardOf(w);
      velo::test::CloseModal(w);
    });
    DoubleClickAt(view, at);
    // Exactly one card comes up, and it must equal the card built from the row shown at that
    // place, not the record with that index.
    QCOMPARE(cards.size(), 1);
    CompareCards(cards[0], CardFromRow(expected, row, GetDDay()));
    // In record order, a style name follows the name in parentheses, and without one only the name
    // is shown.
    if (sortColumn < 0 && row == 0) QCOMPARE(ui::fromCp949(cards[0].nameTitle), U("가나(다라)"));
    if (sortColumn < 0 && row == 1) QCOMPARE(ui::fromCp949(cards[0].nameTitle), U("신동이"));
  }

  void doubleClickOutsideRowsOpensNothing() {
    LoadedWindow window({.saves = {{1, velo::test::SlotSave(1)}}, .show = WindowSetup::Show::Exposed});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    OfficerTableView* view = velo::test::ListOf(frame);
    int shown = 0;
    {
      WindowDriver driver(velo::test::CloseModal);
      DoubleClickAt(view, QPoint(20, 20));  // an empty list
      QVERIFY(velo::test::DrainEvents());
      shown += driver.Handled();
    }
    // After loading, the single row leaves empty room below it.
    QVERIFY(OpenSlot(frame, 1));
    const QRect last = view->visualRect(view->model()->index(0, 0));
    // The viewport must be tall enough that a point 20 pixels below the row is still inside it.
    QVERIFY(last.bottom() + 30 < view->viewport()->height());
    WindowDriver driver(velo::test::CloseModal);
    DoubleClickAt(view, QPoint(last.center().x(), last.bottom() + 20));  // below the last row
    // All 24 sections are narrowed to 20 pixels, so there is empty space to the right of the last
    // column.
    for (int k = 0; k < 24; ++k) view->horizontalHeader()->resizeSection(k, 20);
    const int rightOfColumns = view->horizontalHeader()->length() + 10;
    QVERIFY(rightOfColumns < view->viewport()->width());
    DoubleClickAt(view, QPoint(rightOfColumns, last.center().y()));  // right of the last column
    QVERIFY(velo::test::DrainEvents());
    shown += driver.Handled();
    QCOMPARE(shown, 0);
  }

  void enterOpensCardOfSelectedRow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
  }

  void enterOpensCardOfSelectedRow() {
    QFETCH(int, key);
    LoadedWindow window({.saves = {{1, RichSave()}}, .show = WindowSetup::Show::Active, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    OfficerTableView* view = velo::test::ListOf(frame);
    view->setFocus();
    // Setting the current index also selects row 2, which is why the first key opens its card.
    // Clearing the selection is what stops the second key.
    view->setCurrentIndex(view->model()->index(2, 3));
    QList<OfficerCard> cards;
    {
      WindowDriver driver([&](QWidget* w) {
        cards << CardOf(w);
        velo::test::CloseModal(w);
      });
      QTest::keyClick(view, Qt::Key(key));
      // No row selected: nothing opens.
      view->clearSelection();
      QTest::keyClick(view, Qt::Key(key));
      QVERIFY(velo::test::DrainEvents());
    }
    // Exactly one card comes up, for row 2 of the loaded list.
    QCOMPARE(cards.size(), 1);
    CompareCards(cards[0], CardFromRow(velo::test::OfficerListOf(frame).rows(), 2, GetDDay()));
  }

  // The card after a failed Open still shows the old rows (it reads the list).
  void cardAfterFailedOpen() {
    LoadedWindow window({.saves = {{1, RichSave()}}, .show = WindowSetup::Show::Exposed, .openSlot = 1});
    QVERIFY(window.Ready());
    FixtureFolder& folder = window.folder;
    MainWindow& frame = window.frame;
    {
      WindowDriver driver([&](QWidget* w) {
        auto* chooser = qobject_cast<ui::SlotChooserDialog*>(w);
        QVERIFY(chooser != nullptr);
        // The file is removed before slot 1 is clicked, so the Open fails.
        QVERIFY(folder.RemoveSlot(1));
        chooser->slotButton(1)->click();
      });
      frame.runCommand(Command::Open);
    }
    QCOMPARE(velo::test::SaveLoadedIn(frame), false);
    QList<OfficerCard> cards;
    WindowDriver driver([&](QWidget* w) {
      cards << CardOf(w);
      velo::test::CloseModal(w);
    });
    // The card reads row 0 of the list, which still holds the old rows: record 0, 가나 with style
    // name 다라.
    frame.openCard(0);
    QCOMPARE(cards.size(), 1);
    QCOMPARE(ui::fromCp949(cards[0].nameTitle), U("가나(다라)"));
  }

  // ------------------------------------------------------------ dialog commands

  void dialogCommandsFollowEnabling_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("dialog");  // empty: nothing may open
    // Each command has a toolbar and key id and a menu id. Search and catalog need a loaded save,
    // but quiz does not, so quiz opens its dialog even with nothing loaded.
    const struct {
      const char* name;
      Command toolId;
      Command menuId;
      const char* dialog;
      bool needsSave;
    } commands[] = {
        {"search", Command::ShowSearch, Command::ShowSearchFromMenu, "NameSearchDialog", true},
        {"quiz", Command::ShowQuiz, Command::ShowQuizFromMenu, "QuizAnswersDialog", false},
        {"catalog", Command::ShowTreasures, Command::ShowTreasuresFromMenu, "TreasureCatalogDialog", true},
    };
    for (const auto& c : commands) {
      for (bool loaded : {false, true}) {
        // Empty where the command needs a save and none is loaded, meaning nothing may open.
        const QString expected = (loaded || !c.needsSave) ? QString::fromLatin1(c.dialog) : QString();
        const char* state = loaded ? "loaded" : "not loaded";
        QTest::addRow("%s, menu, %s", c.name, state) << "menu" << int(c.menuId) << loaded << expected;
        QTest::addRow("%s, toolbar, %s", c.name, state) << "toolbar" << int(c.toolId) << loaded << expected;
        // The key row takes the toolbar id only to choose which key to press.
        QTest::addRow("%s, key, %s", c.name, state) << "key" << int(c.toolId) << loaded << expected;
      }
    }
  }

  void dialogCommandsFollowEnabling() {
    QFETCH(QString, path);
    QFETCH(int, id);
    QFETCH(bool, loaded);
    QFETCH(QString, dialog);
    // No slot is opened here, so the "not loaded" rows start with nothing loaded.
    LoadedWindow window({.saves = {{1, RichSave()}}, .show = WindowSetup::Show::Active, .farewell = false});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    if (loaded) QVERIFY(OpenSlot(frame, 1));
    QVERIFY(Activate(&frame));

    QStringList seen;
    int treasureRows = -1;
    {
      WindowDriver driver([&](QWidget* w) {
        seen << velo::test::ClassName(w);
        if (auto* catalog = qobject_cast<ui::TreasureCatalogDialog*>(w)) treasureRows = catalog->treasureList()->topLevelItemCount();
        velo::test::CloseModal(w);
      });
      if (path == "menu") {
        // Through the keyboard as a person would: Alt+T opens 기능, the
        // item's mnemonic picks it.
        const Qt::Key mnemonic = Command(id) == Command::ShowSearchFromMenu ? Qt::Key_S
                                 : Command(id) == Command::ShowQuizFromMenu   ? Qt::Key_Q
                                                                             : Qt::Key_I;
        QTest::keyClick(&frame, Qt::Key_T, Qt::AltModifier);
        QMenu* tools = velo::test::MenuOf(frame, 2);
        QTRY_VERIFY(tools->isVisible());
        QTest::keyClick(tools, mnemonic);
        if (tools->isVisible()) QTest::keyClick(tools, Qt::Key_Escape);  // a grey item does not close it
        // The menu must be closed before the driver's scope ends.
        QTRY_VERIFY(!tools->isVisible());
      } else if (path == "toolbar") {
        // Clicking a disabled toolbar button must open nothing.
        QTest::mouseClick(velo::test::ToolBarOf(frame)->widgetForAction(frame.action(Command(id))), Qt::LeftButton);
      } else {
        const Qt::Key key = Command(id) == Command::ShowSearch ? Qt::Key_S
                            : Command(id) == Command::ShowQuiz   ? Qt::Key_Q
                                                                 : Qt::Key_I;
        QTest::keyClick(velo::test::ListOf(frame), key, Qt::ControlModifier);
      }
      QVERIFY(velo::test::DrainEvents());
    }
    QCOMPARE(seen, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    // The catalog must list 36 treasures.
    if (dialog == "TreasureCatalogDialog") QCOMPARE(treasureRows, 36);
  }

  // The name entered goes to the search over the loaded save; a match shows
  // its card with the status in the caption.
  void searchFindsOfficerOfTheSave() {
    LoadedWindow window({.saves = {{1, RichSave()}}, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QStringList seen;
    QList<OfficerCard> cards;
    WindowDriver driver([&](QWidget* w) {
      seen << velo::test::ClassName(w);
      if (auto* entry = qobject_cast<ui::NameSearchDialog*>(w)) {
        entry->nameEdit()->setText(U("허무"));  // status 일반: not in the list
        entry->executeButton()->click();
        return;
      }
      cards << CardOf(w);
      velo::test::CloseModal(w);
    });
    QVERIFY(frame.runCommand(Command::ShowSearchFromMenu));
    // The entry dialog comes first, then the card. The card is for record 300, which the search
    // finds in the save although the list does not show it.
    QCOMPARE(seen, (QStringList{"NameSearchDialog", "OfficerCardDialog"}));
    QCOMPARE(ui::fromCp949(cards.value(0).nameTitle), U("허무(일반)"));
  }

  void aboutFromMenuToolbarAndKey() {
    MainWindow frame;
    frame.show();
    QVERIFY(Activate(&frame));
    QStringList seen;
    WindowDriver driver([&](QWidget* w) {
      seen << velo::test::ClassName(w);
      velo::test::CloseModal(w);
    });
    // This triggers the first action of menu 3. The window is activated again after each dialog so
    // the next click or key reaches it.
    velo::test::MenuOf(frame, 3)->actions().value(0)->trigger();
    QVERIFY(Activate(&frame));
    QTest::mouseClick(velo::test::ToolBarOf(frame)->widgetForAction(frame.action(Command::ShowAbout)), Qt::LeftButton);
    QVERIFY(Activate(&frame));
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_A, Qt::ControlModifier);
    // One About dialog for each route: menu, toolbar and key.
    QCOMPARE(seen, (QStringList{"AboutDialog", "AboutDialog", "AboutDialog"}));
  }

private:
  QTemporaryDir m_profile;
};

QTEST_MAIN(AppListTest)
#include "app_list_test.moc"
