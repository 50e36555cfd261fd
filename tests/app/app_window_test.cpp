// The main window as it starts and as it closes: title, commands, menus,
// toolbar, keys, prompts, columns and widths, the document-opening path, the
// width file and the farewell dialog.
#include "window_test_support.h"

#include "cells.h"
#include "filter_field.h"
#include "column_widths.h"
#include "commands.h"
#include "about_dialog.h"
#include "dialog_support.h"
#include "farewell_dialog.h"
#include "name_search_dialog.h"
#include "officer_card_dialog.h"
#include "quiz_answers_dialog.h"
#include "slot_chooser_dialog.h"
#include "treasure_catalog_dialog.h"
#include "officer_card.h"
#include "officer_search.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <memory>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace velo;
using namespace velo::app;
using velo::test::Activate;
using velo::test::FixtureFolder;
using velo::test::LoadedWindow;
using velo::test::OpenSlot;
using velo::test::WindowSetup;
using velo::test::WindowDriver;
using velo::test::U;

namespace {

// Reads the whole file, or returns an empty array when it cannot be opened. closePaths reads the
// width file with it while the farewell shows, so a file not yet written shows up as size 0
// instead of the expected 24.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the open works and every byte is written; a short write counts as failure. The
// tests use it to plant width files, a text file and profiles before a window or Application reads
// them.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One byte per column, in column order, the layout the tests give FindVelo.Zel: a width of 91
// becomes byte 91. Lists of widths can then be compared with file contents byte for byte.
QByteArray WidthBytes(const ColumnWidths& widths) {
  QByteArray bytes;
  for (int w : widths) bytes.append(static_cast<char>(w));
  return bytes;
}

}  // namespace

// Checks MainWindow and Application as a user meets them: titles, commands and their enabling,
// menus, toolbar, keys, column widths and the width file, the close path with its farewell,
// opening a save named on the command line or dropped, and how the profile with its recent-file
// list is read and written. Each slot builds its own window and fixture folder.
class AppWindowTest : public QObject {
  Q_OBJECT

private slots:
  // Runs once before every slot. It points the profile at m_profile, so the recent-file list and
  // settings the tests write go to a temporary directory that QTemporaryDir removes when the test
  // object is destroyed.
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
  }

  // ------------------------------------------------------------ start-up

  void startupState() {
    // No saves and no slot to open, so the window shows its state before any load.
    LoadedWindow window({.show = WindowSetup::Show::Exposed});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;

    // With nothing loaded, the title names only the program and its version.
    QCOMPARE(frame.windowTitle(), U("Velo 장수탐색기 - Ver1104+4"));
    QCOMPARE(velo::test::SaveLoadedIn(frame), false);
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 0);
    QCOMPARE(velo::test::IdleLabelOf(frame)->text(), U("장수이름을 Double Click 하면, 장수에 대한 정보를 얻을수 있습니다."));
    QVERIFY(velo::test::IdleLabelOf(frame)->isVisible());
    // Each of the three lock panes must exist and be visible whether or not its key is on.
    for (LockKey key : {LockKey::Caps, LockKey::Num, LockKey::Scroll}) {
      QLabel* pane = velo::test::LockPaneOf(frame, key);
      QVERIFY(pane != nullptr);
      QVERIFY(pane->isVisible());
      // Lit only when the platform says the lock is on.
      QCOMPARE(pane->isEnabled(), LockKeyState(key).value_or(false));
    }
    QCOMPARE(velo::test::LockPaneOf(frame, LockKey::Caps)->text(), QStringLiteral("CAP"));
    QCOMPARE(velo::test::LockPaneOf(frame, LockKey::Num)->text(), QStringLiteral("NUM"));
    QCOMPARE(velo::test::LockPaneOf(frame, LockKey::Scroll)->text(), QStringLiteral("SCRL"));

    // A prompt covers the idle text while it shows; the idle text comes back.
    frame.statusBar()->showMessage(QStringLiteral("prompt"));
    // The status bar's own message hides the idle label; clearing it must bring the label back.
    QVERIFY(!velo::test::IdleLabelOf(frame)->isVisible());
    frame.statusBar()->clearMessage();
    QVERIFY(velo::test::IdleLabelOf(frame)->isVisible());
  }

  // Every command of the table, with the rule the table gives it.
  void enablingFollowsLoadedFlag_data() {
    // One row per entry of the Commands table, so a command added to the table is checked here
    // without touching the test.
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("needsSave");
    for (const CommandInfo& row : Commands) {
      // The row name joins the command number and its tooltip text, so a failure names the
      // command. needsSave is true only for commands whose enabling is Enabling::SaveLoaded.
      QTest::addRow("%d %s", int(row.command), qPrintable(ToolTipText(row))) << int(row.command)
                                                                           << (row.enabling == Enabling::SaveLoaded);
    }
  }

  // The loaded flag is changed only by Open; here it is driven through a
  // successful and a failed Open and the actions are looked at each time.
  void enablingFollowsLoadedFlag() {
    QFETCH(int, id);
    QFETCH(bool, needsSave);
    // A save exists in slot 1, but no openSlot is given, so the window starts with nothing loaded.
    LoadedWindow window({.saves = {{1, velo::test::SlotSave(1)}}});
    QVERIFY(window.Ready());
    FixtureFolder& folder = window.folder;
    MainWindow& frame = window.frame;
    QAction* action = frame.action(Command(id));
    QVERIFY(action != nullptr);
    // Before any Open, an action is enabled exactly when its command does not need a save; the
    // QAction and isCommandEnabled must agree.
    QCOMPARE(action->isEnabled(), !needsSave);
    QCOMPARE(frame.isCommandEnabled(Command(id)), !needsSave);

    // Runs Open through the slot chooser. With removeFirst the slot's file is deleted while the
    // chooser is up and before its button is clicked, so the same click leads to a failed load
    // instead of a successful one.
    auto openSlot = [&](bool removeFirst) {
      WindowDriver driver([&](QWidget* w) {
        auto* chooser = qobject_cast<ui::SlotChooserDialog*>(w);
        QVERIFY(chooser != nullptr);
        if (removeFirst) folder.RemoveSlot(1);
        // The WindowDriver callback gets the modal dialog that Open shows. The chooser is the only
        // dialog expected, and clicking slot 1 ends it.
        chooser->slotButton(1)->click();
      });
      QVERIFY(frame.runCommand(Command::Open));
      // Exactly one modal is seen per Open. A failed load's message box would be a second, so this
      // also shows that the failure path raises no dialog the driver must close.
      QCOMPARE(driver.Handled(), 1);
    };
    openSlot(false);
    QCOMPARE(velo::test::SaveLoadedIn(frame), true);
    // After a successful load, every command is enabled, both kinds.
    QVERIFY(action->isEnabled());
    openSlot(true);
    QCOMPARE(velo::test::SaveLoadedIn(frame), false);
    // A failed Open clears the loaded flag, so each action goes back to its state at start-up.
    QCOMPARE(action->isEnabled(), !needsSave);
    QCOMPARE(frame.isCommandEnabled(Command(id)), !needsSave);
  }

  // Walks the menu bar's four popups and checks each item's text, its place, the separators, and
  // that each item is the very QAction the window returns for its command. The menus therefore
  // share the actions that the keys and enabling tests drive.
  void menusAsWritten() {
    MainWindow frame;
    const QList<QAction*> popups = frame.menuBar()->actions();
    QCOMPARE(popups.size(), 4);
    const QStringList titles{U("화일(&File)"), U("화면(&View)"), U("기능(&Tools)"), U("잔소리(&About)")};
    const QList<QStringList> items{
        {U("열기(&Open)\tCtrl+O"), U("게임 폴더(&Game Folder)..."), QString(), U("앞화일(&Prev)\tCtrl+P"),
         U("다시읽기(&Reload) \tCtrl+R"), U("다음화일(&Next)\tCtrl+N"), QString(), U("목록 내보내기(&Export)..."),
         QString(), U("종료(e&Xit)\tCtrl+X")},
        {U("&Toolbar"), U("&Status Bar"), QString(), U("자동 다시읽기(&Auto Reload)"),
         U("새 세이브 따라가기(&Follow)"), U("시작할 때 마지막 화일 열기(&Last File)")},
        {U("탐색(&Search)\tCtrl+S"), U("질문 / 답(&Quiz)\tCtrl+Q"), U("보물도감(&Item)\tCtrl+I"), QString(),
         U("장수 거르기(&Filter)\tCtrl+F"), U("바뀐 장수(&Changes)...\tCtrl+D"), U("관심 장수(&Watch)\tF8")},
        {U("Ver1104++에 대하여")},
    };
    // Marks a separator's place in ids; items keeps an empty string at the same places so both
    // lists stay the same length.
    constexpr int kSeparator = -1;
    const QList<QList<int>> ids{
        {int(Command::Open), int(Command::ChooseGameFolder), kSeparator, int(Command::OpenPrevious),
         int(Command::Reload), int(Command::OpenNext), kSeparator, int(Command::ExportList), kSeparator,
         int(Command::Exit)},
        {int(Command::ToggleToolBar), int(Command::ToggleStatusBar), kSeparator, int(Command::ToggleAutoReload),
         int(Command::ToggleFollowNewest), int(Command::ToggleReopenLastSlot)},
        {int(Command::ShowSearchFromMenu), int(Command::ShowQuizFromMenu), int(Command::ShowTreasuresFromMenu),
         kSeparator, int(Command::FocusFilter), int(Command::ShowChanges), int(Command::ToggleWatch)},
        {int(Command::ShowAbout)},
    };
    for (int p = 0; p < 4; ++p) {
      QCOMPARE(popups[p]->text(), titles[p]);
      QCOMPARE(popups[p]->menu(), velo::test::MenuOf(frame, p));
      const QList<QAction*> actions = velo::test::MenuOf(frame, p)->actions();
      // The count includes separators, so an extra or missing separator fails here before the item
      // loop.
      QCOMPARE(actions.size(), items[p].size());
      for (int k = 0; k < actions.size(); ++k) {
        if (ids[p][k] == kSeparator) {
          QVERIFY(actions[k]->isSeparator());
        } else {
          QCOMPARE(actions[k]->text(), items[p][k]);
          QCOMPARE(actions[k], frame.action(Command(ids[p][k])));
        }
      }
    }
  }

  // A bare MainWindow with no save: the toolbar must hold its command buttons and separators in
  // order, then a separator and the filter field.
  void toolbarAsWritten() {
    MainWindow frame;
    const QList<QAction*> actions = velo::test::ToolBarOf(frame)->actions();
    constexpr int kSeparator = -1;
    // Eight command buttons and three separators, eleven places in all.
    const QList<int> ids{int(Command::Open),       kSeparator,           int(Command::OpenPrevious),
                         int(Command::Reload),     int(Command::OpenNext), kSeparator,
                         int(Command::ShowSearch), int(Command::ShowQuiz), int(Command::ShowTreasures),
                         kSeparator,               int(Command::ShowAbout)};
    // After the buttons, a separator and the filter line.
    QCOMPARE(actions.size(), ids.size() + 2);
    // Index 11 is the separator before the filter field, and index 12 is the action that carries
    // the field itself.
    QVERIFY(actions[ids.size()]->isSeparator());
    QCOMPARE(velo::test::ToolBarOf(frame)->widgetForAction(actions[ids.size() + 1]), static_cast<QWidget*>(velo::test::FilterFieldOf(frame)));
    int buttons = 0;
    for (int k = 0; k < ids.size(); ++k) {
      if (ids[k] == kSeparator) {
        QVERIFY(actions[k]->isSeparator());
        continue;
      }
      ++buttons;
      QCOMPARE(actions[k], frame.action(Command(ids[k])));
      QVERIFY(!actions[k]->icon().isNull());
      // Each command action gets a QToolButton from the toolbar; its text must be the tooltip text
      // from the command table.
      auto* button = qobject_cast<QToolButton*>(velo::test::ToolBarOf(frame)->widgetForAction(actions[k]));
      QVERIFY(button != nullptr);
      // A screen reader names the button by its tooltip text.
      QCOMPARE(button->text(), ToolTipText(CommandRow(Command(ids[k]))));
    }
    // Counts only command buttons, so a separator counted as a button, or the reverse, is caught.
    QCOMPARE(buttons, 8);
  }

  void promptsAndTooltips_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("menu Search") << int(Command::ShowSearchFromMenu) << U("이름으로 장수에 대한 정보 찾기") << U("장수찾기");
    // The menu versions of Quiz and Treasures carry no status prompt, unlike their toolbar
    // versions below; an empty tooltip column means the tooltip is not checked.
    QTest::newRow("menu Quiz has none") << int(Command::ShowQuizFromMenu) << QString() << QString();
    QTest::newRow("menu Treasures has none") << int(Command::ShowTreasuresFromMenu) << QString() << QString();
    QTest::newRow("Reload") << int(Command::Reload) << U("현재 화일을 다시 읽는다.") << U("다시읽기");
    QTest::newRow("Prev") << int(Command::OpenPrevious) << U("앞 화일을 읽는다.") << U("앞화일 읽기");
    QTest::newRow("Next") << int(Command::OpenNext) << U("다음 화일을 읽는다.") << U("다음화일 읽기");
    QTest::newRow("Search") << int(Command::ShowSearch) << U("이름으로 장수에 대한 정보 찾기") << U("장수찾기");
    QTest::newRow("Quiz") << int(Command::ShowQuiz) << U("장수의 등용시 질문에 대한 답을 알려줍니다.") << U("질문의 답");
    QTest::newRow("Treasures") << int(Command::ShowTreasures) << U("보물 소유자의 목록을 보여줍니다.") << U("보물도감");
    QTest::newRow("Open") << int(Command::Open) << U("자료를 읽어들일 화일을 선택한다.") << U("화일부르기");
    QTest::newRow("About") << int(Command::ShowAbout) << U("국군장병 여러분의 무사귀향을 기원합니다.") << U("잔소리");
    QTest::newRow("Exit") << int(Command::Exit) << U("프로그램을 종료한다.") << U("종료");
    QTest::newRow("Toolbar") << int(Command::ToggleToolBar) << U("Show or hide the toolbar") << U("Toggle ToolBar");
    QTest::newRow("Status bar") << int(Command::ToggleStatusBar) << U("Show or hide the status bar") << U("Toggle StatusBar");
  }

  void promptsAndTooltips() {
    QFETCH(int, id);
    QFETCH(QString, status);
    QFETCH(QString, tooltip);
    MainWindow frame;
    QAction* action = frame.action(Command(id));
    QCOMPARE(action->statusTip(), status);
    // Tooltips are compared only where the row names one, so the menu rows with none are checked
    // for their empty prompt alone.
    if (!tooltip.isEmpty()) QCOMPARE(action->toolTip(), tooltip);
  }

  // Hovering a toolbar button puts its prompt into the status bar.
  void hoverShowsPrompt() {
    MainWindow frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QWidget* button = velo::test::ToolBarOf(frame)->widgetForAction(frame.action(Command::ShowQuiz));
    // Sends the button the status-tip event a hover sends, so no cursor is needed. QMainWindow
    // shows the tip in its status bar, which hides the idle label.
    QStatusTipEvent tip(button->statusTip());
    QCoreApplication::sendEvent(button, &tip);
    QCOMPARE(frame.statusBar()->currentMessage(), U("장수의 등용시 질문에 대한 답을 알려줍니다."));
    QVERIFY(!velo::test::IdleLabelOf(frame)->isVisible());
    // An empty tip clears the message, and the idle label comes back as it does after
    // clearMessage.
    QStatusTipEvent none{QString()};
    QCoreApplication::sendEvent(button, &none);
    QVERIFY(velo::test::IdleLabelOf(frame)->isVisible());
  }

  // What the table's keys do: each key of a command, pressed in the list,
  // runs the command once while it is enabled; before a save is loaded the
  // commands that need one do nothing.
  void eachKeyRunsItsCommand_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("loaded");
    for (const CommandInfo& row : Commands) {
      // Commands with no accelerator get no rows.
      if (row.accelerator == nullptr) continue;
      // An accelerator string may list several keys separated by ';'. Each key is trimmed and
      // tried both without and with a save, so a command with two keys gives four rows.
      for (const QString& key : QString::fromUtf8(row.accelerator).split(QLatin1Char(';'))) {
        for (const bool loaded : {false, true}) {
          QTest::addRow("%s %s", qPrintable(key.trimmed()), loaded ? "with a save" : "without a save")
              << int(row.command) << key.trimmed() << loaded;
        }
      }
    }
  }

  void eachKeyRunsItsCommand() {
    QFETCH(int, id);
    QFETCH(QString, key);
    QFETCH(bool, loaded);
    // openSlot 0 leaves the window without a save; 1 loads slot 1 before the key is pressed.
    LoadedWindow window({.saves = {{1, velo::test::SlotSave(1)}}, .show = WindowSetup::Show::Active,
                         .farewell = false, .openSlot = loaded ? 1 : 0});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QSignalSpy runs(frame.action(Command(id)), &QAction::triggered);
    // A second spy watches another action, Open, or ShowAbout when Open is the one under test, to
    // catch a key that fires the wrong command.
    QSignalSpy others(frame.action(Command(id) == Command::Open ? Command::ShowAbout : Command::Open),
                      &QAction::triggered);
    {
      // Closes any dialog the command opens, so keySequence returns. The scope ends the driver
      // before the counts are read.
      WindowDriver driver(velo::test::CloseModal);
      QTest::keySequence(velo::test::ListOf(frame), QKeySequence(key));
    }
    // Without a save, only commands marked Enabling::Always may run; with one, every command runs
    // once.
    const bool enabled = loaded || CommandRow(Command(id)).enabling == Enabling::Always;
    QCOMPARE(runs.count(), enabled ? 1 : 0);
    QCOMPARE(others.count(), 0);
  }

  // F5 beside Ctrl+R; the menu item still names Ctrl+R only.
  void reloadHasF5Too() {
    MainWindow frame;
    // Ctrl+R comes first and F5 second. The menu text checked in menusAsWritten shows only Ctrl+R.
    QCOMPARE(frame.action(Command::Reload)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+R")), QKeySequence(Qt::Key_F5)}));
  }

  // Keys before any save is loaded: the save commands do nothing, the others
  // open their dialogs.
  void keysBeforeLoad_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");
    // An empty dialog means no dialog may appear: these five need a save and must do nothing
    // without one.
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << QString();
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << QString();
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << QString();
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << QString();
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << QString();
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << "QuizAnswersDialog";
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "SlotChooserDialog";
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << "AboutDialog";
  }

  void keysBeforeLoad() {
    QFETCH(int, key);
    QFETCH(QString, dialog);
    // Slot 2 holds a save, but none is opened, so any key that loaded something would change the
    // title or slot checked below.
    LoadedWindow window({.saves = {{2, velo::test::SlotSave(2)}}, .show = WindowSetup::Show::Active, .farewell = false});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QStringList seen;
    {
      WindowDriver driver([&](QWidget* w) {
        seen << velo::test::ClassName(w);
        velo::test::CloseModal(w);
      });
      QTest::keyClick(velo::test::ListOf(frame), Qt::Key(key), Qt::ControlModifier);
      // Lets queued events run while the driver is still alive, so a dialog posted after the key
      // is still seen and closed.
      QVERIFY(velo::test::DrainEvents());
    }
    QCOMPARE(seen, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    QCOMPARE(frame.windowTitle(), U("Velo 장수탐색기 - Ver1104+4"));
    // Slot 0 still: no key loaded a save.
    QCOMPARE(velo::test::OfficerListOf(frame).slot(), 0);
  }

  void togglesShowAndHideBars_data() {
    QTest::addColumn<int>("id");
    QTest::newRow("toolbar") << int(Command::ToggleToolBar);
    QTest::newRow("status bar") << int(Command::ToggleStatusBar);
  }

  void togglesShowAndHideBars() {
    QFETCH(int, id);
    MainWindow frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Picks the bar that belongs to the command in this row, the toolbar or the status bar.
    QWidget* bar = Command(id) == Command::ToggleToolBar ? static_cast<QWidget*>(velo::test::ToolBarOf(frame)) : frame.statusBar();
    QAction* action = frame.action(Command(id));
    QVERIFY(action->isCheckable());
    QVERIFY(action->isChecked());
    QVERIFY(bar->isVisible());
    action->trigger();  // as the menu item does
    QVERIFY(!bar->isVisible());
    QVERIFY(!action->isChecked());
    // The command path must undo what the menu path did, keeping the check mark and the bar's
    // visibility in step both ways.
    QVERIFY(frame.runCommand(Command(id)));
    QVERIFY(bar->isVisible());
    QVERIFY(action->isChecked());
  }

  // ------------------------------------------------------------ columns and widths

  void columnsAsCreated() {
    // The window gets a fixture folder without a width file, so its widths come from the screen
    // rule checked at the end.
    FixtureFolder folder;
    MainWindow frame;
    OfficerTableView* view = velo::test::ListOf(frame);
    QHeaderView* header = view->horizontalHeader();
    QCOMPARE(view->model()->columnCount(), 24);
    QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), U("성    명"));
    QCOMPARE(view->model()->headerData(7, Qt::Horizontal).toString(), U("현재능력"));
    QCOMPARE(view->model()->headerData(14, Qt::Horizontal).toString(), U("통솔"));
    QCOMPARE(view->model()->headerData(23, Qt::Horizontal).toString(), U("성장유형"));
    for (int k = 0; k < 24; ++k) {
      // All 24 headers come from ColumnHeaders, decoded from CP949; the four checks above pin a
      // few of the decoded texts.
      QCOMPARE(view->model()->headerData(k, Qt::Horizontal).toString(), ui::fromCp949(ColumnHeaders()[k]));
    }
    QVERIFY(!header->isSortIndicatorShown());
    QVERIFY(header->sectionsClickable());
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!view->verticalHeader()->isVisible());

    // The primary screen's available width picks the starting widths; only a width of 1024 gives
    // something other than the defaults, as initialWidths shows.
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    QCOMPARE(view->columnWidths(), OfficerTableView::initialColumnWidths(screen));
    if (screen != 1024) QCOMPARE(view->columnWidths(), DefaultColumnWidths());
  }

  void initialWidths_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QByteArray>("file");  // empty: no width file
    QTest::addColumn<QByteArray>("expected");
    const QByteArray defaults = WidthBytes(DefaultColumnWidths());
    // At a screen width of exactly 1024 with no file, each column is 10 wider than its default.
    ColumnWidths wider = DefaultColumnWidths();
    for (int& w : wider) w += 10;
    QByteArray file(24, '\0');
    // A file of 24 widths, 0, 10, 20 and so on, with the last byte at 255, the largest a byte
    // holds.
    for (int k = 0; k < 24; ++k) file[k] = static_cast<char>(k * 10);
    file[23] = static_cast<char>(255);
    QTest::newRow("no file, 800") << 800 << QByteArray() << defaults;
    // Only 1024 gets the wider set; 800 and 1025 on either side get the defaults.
    QTest::newRow("no file, 1024") << 1024 << QByteArray() << WidthBytes(wider);
    QTest::newRow("no file, 1025") << 1025 << QByteArray() << defaults;
    // A width file wins over the screen rule at any screen width.
    QTest::newRow("file, 1024") << 1024 << file << file;
    QTest::newRow("file, 800") << 800 << file << file;
  }

  void initialWidths() {
    QFETCH(int, screen);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    FixtureFolder folder;
    // A row with an empty file leaves the fixture without a width file.
    if (!file.isEmpty()) QVERIFY(WriteFile(folder.FilePath(QStringLiteral("FindVelo.Zel")), file));
    QCOMPARE(WidthBytes(OfficerTableView::initialColumnWidths(screen)), expected);
  }

  void widthFileReadAtStart() {
    FixtureFolder folder;
    QByteArray file(24, '\0');
    // Widths 20 through 43, one per column, different from the defaults so a file that was not
    // read shows up.
    for (int k = 0; k < 24; ++k) file[k] = static_cast<char>(20 + k);
    file[3] = 0;  // a column of width 0 stays 0
    QVERIFY(WriteFile(folder.FilePath(QStringLiteral("FindVelo.Zel")), file));
    MainWindow frame;
    QCOMPARE(WidthBytes(velo::test::ListOf(frame)->columnWidths()), file);
    // The header keeps the zero width, so a column hidden by a 0 stays hidden at start.
    QCOMPARE(velo::test::ListOf(frame)->horizontalHeader()->sectionSize(3), 0);
  }

  // ------------------------------------------------------------ closing

  void closePaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("emitsClosed");
    QTest::newRow("Exit command") << "exit" << true;
    QTest::newRow("Ctrl+X") << "ctrl+x" << true;
    QTest::newRow("close box") << "close box" << true;
    QTest::newRow("menu item") << "menu" << true;
    // runExitSequence called directly still writes the file and says farewell, but does not emit
    // closed; every other path does.
    QTest::newRow("quit from elsewhere") << "exit sequence" << false;
  }

  // Every way of closing writes the width file, then shows the farewell with
  // the D-Day count; a second close does neither again.
  void closePaths() {
    QFETCH(QString, path);
    QFETCH(bool, emitsClosed);
    FixtureFolder folder;
    const QString widthFile = folder.FilePath(QStringLiteral("FindVelo.Zel"));
    // Held in a unique_ptr so the window outlives its first close and can be closed a second time
    // below.
    auto frame = std::make_unique<MainWindow>();
    frame->show();
    QVERIFY(Activate(frame.get()));
    // Column 2 is resized to 91 and column 5 to 0, so the file must hold the window's current
    // widths, not the defaults.
    velo::test::ListOf(*frame)->horizontalHeader()->resizeSection(2, 91);
    velo::test::ListOf(*frame)->horizontalHeader()->resizeSection(5, 0);
    QSignalSpy closed(frame.get(), &MainWindow::closed);

    QByteArray fileWhileFarewell;
    QString days;
    int ticksLeft = -1;
    {
      WindowDriver driver([&](QWidget* w) {
        auto* farewell = qobject_cast<ui::FarewellDialog*>(w);
        QVERIFY2(farewell != nullptr, qPrintable(velo::test::ClassName(w)));
        // Reading the file while the farewell is up shows that the width file is written before
        // the farewell appears.
        fileWhileFarewell = ReadFile(widthFile);
        days = farewell->days();
        ticksLeft = farewell->ticksLeft();
        QVERIFY(!frame->isVisible());  // the main window is gone first
        farewell->reject();
      });
      if (path == "exit") {
        QVERIFY(frame->runCommand(Command::Exit));
      } else if (path == "ctrl+x") {
        QTest::keyClick(velo::test::ListOf(*frame), Qt::Key_X, Qt::ControlModifier);
      } else if (path == "close box") {
        frame->windowHandle()->close();
      } else if (path == "menu") {
        frame->action(Command::Exit)->trigger();
      } else {
        QVERIFY(frame->runExitSequence());
      }
      // QTRY waits because the farewell may come only after queued events have run.
      QTRY_COMPARE(driver.Handled(), 1);
    }
    // Byte 2 holds the 91 set above, byte 5 the 0, and byte 0, untouched, holds the default.
    QCOMPARE(fileWhileFarewell.size(), 24);
    QCOMPARE(static_cast<unsigned char>(fileWhileFarewell[2]), 91);
    QCOMPARE(static_cast<unsigned char>(fileWhileFarewell[5]), 0);
    QCOMPARE(static_cast<unsigned char>(fileWhileFarewell[0]), DefaultColumnWidths()[0]);
    // The farewell's day text equals GetDDay() passed through FormatInt with 3.
    QCOMPARE(days, QString::fromStdString(FormatInt(GetDDay(), 3)));
    QCOMPARE(ticksLeft, 2);
    QCOMPARE(closed.count(), emitsClosed ? 1 : 0);
    QVERIFY(!frame->isVisible());

    // Once per run: closing again neither writes nor says farewell again.
    QVERIFY(QFile::remove(widthFile));
    {
      WindowDriver driver(velo::test::CloseModal);
      frame->close();
      // A second exit sequence returns false: nothing is done twice.
      QVERIFY(!frame->runExitSequence());
      QVERIFY(velo::test::DrainEvents());
      QCOMPARE(driver.Handled(), 0);
    }
    QVERIFY(!QFile::exists(widthFile));

    // The next start reads what this one wrote.
    QVERIFY(WriteFile(widthFile, fileWhileFarewell));
    MainWindow next;
    QCOMPARE(velo::test::ListOf(next)->horizontalHeader()->sectionSize(2), 91);
    QCOMPARE(velo::test::ListOf(next)->horizontalHeader()->sectionSize(5), 0);
  }

  void closeWithoutFarewell() {
    // With the farewell off, no dialog appears, yet the width file is still written, here with the
    // default widths since nothing was resized.
    LoadedWindow window({.show = WindowSetup::Show::Exposed, .farewell = false});
    QVERIFY(window.Ready());
    FixtureFolder& folder = window.folder;
    MainWindow& frame = window.frame;
    WindowDriver driver(velo::test::CloseModal);
    frame.close();
    QCOMPARE(driver.Handled(), 0);
    QCOMPARE(ReadFile(folder.FilePath(QStringLiteral("FindVelo.Zel"))), WidthBytes(DefaultColumnWidths()));
  }

  // A folder where the width file cannot be written: the close goes on quietly.
  void widthFileNotWritable() {
    FixtureFolder folder;
    // A folder with the width file's name stands where the file would be, so reading it fails and
    // writing it cannot succeed.
    QVERIFY(QDir(folder.Path()).mkdir(QStringLiteral("FindVelo.Zel")));  // a folder in its place
    MainWindow frame;
    // Reading fails as if no file existed, giving the widths of the screen rule at width 0, which
    // is not 1024.
    QCOMPARE(velo::test::ListOf(frame)->columnWidths(), OfficerTableView::initialColumnWidths(0));
    QStringList seen;
    WindowDriver driver([&](QWidget* w) {
      seen << velo::test::ClassName(w);
      velo::test::CloseModal(w);
    });
    frame.show();
    frame.close();
    // The close still reaches the farewell and raises no message box about the width file.
    QCOMPARE(seen, QStringList{QStringLiteral("FarewellDialog")});
  }

  // ------------------------------------------------------------ document-opening path

  // A save named on the command line loads as Open loads a slot, from its
  // own folder: that folder becomes the current one, so its width file,
  // Next and Prev are the ones of the folder the save came from.
  void commandLineFile_data() {
    // The save's folder under the fixture; an empty string means the fixture itself.
    QTest::addColumn<QString>("folder");  // the save's folder under the fixture, "" for the fixture itself
    QTest::addColumn<bool>("absolute");
    QTest::newRow("current folder") << "" << false;
    QTest::newRow("relative folder") << "game" << false;
    QTest::newRow("absolute path") << "game" << true;
    QTest::newRow("blanks and Hangul") << U("Program Files/게임 폴더") << true;
  }

  void commandLineFile() {
    QFETCH(QString, folder);
    QFETCH(bool, absolute);
    FixtureFolder fixture;
    const QString gameFolder = folder.isEmpty() ? fixture.Path() : fixture.FilePath(folder);
    // Slots 2 and 3 are written so Next has a slot to step to.
    QVERIFY(velo::test::WriteSlotSaves(gameFolder, {2, 3}));
    const QDir game(gameFolder);
    // Widths 30 through 53 in the game folder differ from the defaults and from other tests'
    // files, so reading the wrong folder's file shows up.
    QByteArray widths(24, '\0');
    for (int k = 0; k < 24; ++k) widths[k] = static_cast<char>(30 + k);
    QVERIFY(WriteFile(game.filePath(QStringLiteral("FindVelo.Zel")), widths));
    // A relative name is given relative to the fixture folder; the absolute rows give the full
    // path instead.
    const QString relative = folder.isEmpty() ? QStringLiteral("Saveda02.s6") : folder + QStringLiteral("/Saveda02.s6");
    const QString file = absolute ? game.filePath(QStringLiteral("Saveda02.s6")) : relative;

    Application app;
    // Any dialog at all fails the test: a good save must load without a message.
    WindowDriver unexpected([](QWidget* w) { QFAIL(qPrintable(velo::test::ClassName(w))); });
    QVERIFY(app.start(file));
    MainWindow* frame = app.mainWindow();
    QVERIFY(frame != nullptr && frame->isVisible());
    frame->setShowFarewell(false);
    QCOMPARE(frame->windowTitle(), velo::test::SlotTitle(2));
    QCOMPARE(velo::test::ListOf(*frame)->model()->rowCount(), 2);
    QCOMPARE(velo::test::SaveLoadedIn(*frame), true);
    QVERIFY(frame->isCommandEnabled(Command::OpenNext));
    // The recent list stores the absolute path even when the command line gave a relative one.
    QCOMPARE(RecentFiles().value(0), game.absoluteFilePath(QStringLiteral("Saveda02.s6")));
    QCOMPARE(QFileInfo(frame->gameFolder()), QFileInfo(gameFolder));
    // The widths come from the save's own folder, as the comment above the data says.
    QCOMPARE(WidthBytes(velo::test::ListOf(*frame)->columnWidths()), widths);

    // Next steps to the following slot of the same folder.
    QVERIFY(frame->runCommand(Command::OpenNext));
    QCOMPARE(frame->windowTitle(), velo::test::SlotTitle(3));
    // Slot 3's save shows three rows, where slot 2's showed two.
    QCOMPARE(velo::test::ListOf(*frame)->model()->rowCount(), 3);
    QCOMPARE(unexpected.Handled(), 0);
  }

  // Any other name gets the loading path's answer: the "not a save" message,
  // the Open Error title, no rows and the commands that need a save grey; the
  // window stays, the folder and the recent-file list do not change.
  void commandLineNotASave_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("another name") << "notes.txt";
    // The names are refused for their form: lower case, slot 11, and a name in Hangul are each not
    // taken as a slot file.
    QTest::newRow("slot name in lower case") << "saveda01.s6";
    QTest::newRow("slot number out of range") << "sub/Saveda11.s6";
    QTest::newRow("Korean name") << U("기록.s6");
  }

  void commandLineNotASave() {
    QFETCH(QString, file);
    FixtureFolder folder;
    QDir(folder.Path()).mkdir(QStringLiteral("sub"));
    // A real save is written under each wrong name, so the refusal comes from the name and not
    // from the bytes.
    velo::test::SlotSave(1).Write(folder.FilePath(file).toStdString());  // a real save under a wrong name
    const QStringList recentBefore = RecentFiles();

    Application app;
    QStringList texts;
    WindowDriver driver([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) texts << box->text();
      velo::test::CloseModal(w);
    });
    // Unlike a missing file, a name that is not a save still leaves a window, and start returns
    // true.
    QVERIFY(app.start(file));
    MainWindow* frame = app.mainWindow();
    QVERIFY(frame != nullptr && frame->isVisible());
    frame->setShowFarewell(false);
    QCOMPARE(texts, QStringList{U("Velo의 세이브화일이 아닙니다.")});
    QCOMPARE(frame->windowTitle(), U("Open Error - Velo 장수탐색기"));
    QCOMPARE(velo::test::ListOf(*frame)->model()->rowCount(), 0);
    QCOMPARE(velo::test::SaveLoadedIn(*frame), false);
    QVERIFY(!frame->isCommandEnabled(Command::Reload));
    QCOMPARE(RecentFiles(), recentBefore);
    // The folder stays the fixture, not the folder the refused name points into.
    QCOMPARE(QFileInfo(frame->gameFolder()), QFileInfo(folder.Path()));
  }

  void commandLineFileMissing_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << "missing.s6";
    // A folder name gets the same answer as a name that does not exist.
    QTest::newRow("a folder") << "sub";
  }

  void commandLineFileMissing() {
    QFETCH(QString, file);
    FixtureFolder folder;
    QDir(folder.Path()).mkdir(QStringLiteral("sub"));
    const QStringList recentBefore = RecentFiles();
    Application app;
    QString caption, text;
    WindowDriver driver([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box != nullptr);
      caption = box->windowTitle();
      text = box->text();
      velo::test::CloseModal(w);
    });
    // start returns false and no window is made; the one message box names the file and has the
    // program's caption.
    QVERIFY(!app.start(file));
    QCOMPARE(driver.Handled(), 1);
    QCOMPARE(caption, U("Velo 장수 탐색기"));
    QVERIFY2(text.contains(file), qPrintable(text));
    QVERIFY(app.mainWindow() == nullptr);
    QCOMPARE(RecentFiles(), recentBefore);
  }

  void recentFileListKeepsFour() {
    FixtureFolder folder;
    QStringList names;
    for (int k = 0; k < 5; ++k) names << folder.FilePath(QStringLiteral("f%1").arg(k));
    for (const QString& name : names) AddToRecentFileList(name);
    // Only four entries are kept, newest first: names[0], the oldest, drops out.
    QCOMPARE(RecentFiles(), (QStringList{names[4], names[3], names[2], names[1]}));
    // Adding an entry already present moves it to the top without a second copy, and the others
    // keep their order.
    AddToRecentFileList(names[2]);  // again: to the top, no copy
    QCOMPARE(RecentFiles(), (QStringList{names[2], names[4], names[3], names[1]}));
  }

  void droppedFile() {
    FixtureFolder folder;
    folder.WriteSlot(1, velo::test::SlotSave(1));
    const QDir other(folder.FilePath(QStringLiteral("other")));
    // Slots 4 and 5 in a folder other than the fixture, so Next after the drop must look in that
    // folder.
    QVERIFY(velo::test::WriteSlotSaves(other.path(), {4, 5}));
    QVERIFY(WriteFile(folder.FilePath(QStringLiteral("notes.txt")), "x"));

    MainWindow frame;
    frame.setShowFarewell(false);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QStringList texts;
    WindowDriver driver([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) texts << box->text();
      velo::test::CloseModal(w);
    });
    // Sends a drag-enter and then a drop with the path at the window's centre. It returns true
    // only when the window accepted both.
    const auto drop = [&](const QString& path) {
      QMimeData mime;
      mime.setUrls({QUrl::fromLocalFile(path)});
      const QPoint at(frame.width() / 2, frame.height() / 2);
      QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&frame, &enter);
      QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&frame, &dropped);
      return enter.isAccepted() && dropped.isAccepted();
    };

    // A slot of another folder loads, and that folder is now the game folder.
    QVERIFY(drop(other.filePath(QStringLiteral("Saveda04.s6"))));
    QCOMPARE(texts, QStringList());
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(4));
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 4);
    QCOMPARE(velo::test::SaveLoadedIn(frame), true);
    // A dropped save is added to the recent list as an absolute path, as a command-line save is.
    QCOMPARE(RecentFiles().value(0), other.absoluteFilePath(QStringLiteral("Saveda04.s6")));
    QVERIFY(frame.runCommand(Command::OpenNext));
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(5));

    // A file that went away before the drop arrived: a message naming it, nothing else.
    QVERIFY(drop(other.filePath(QStringLiteral("gone.s6"))));
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.value(0).contains(QStringLiteral("gone.s6")), qPrintable(texts.value(0)));
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(5));
    // The failed drop leaves the loaded save, its title and the loaded flag as they were.
    QCOMPARE(velo::test::SaveLoadedIn(frame), true);

    // Not a save: the message of Open, and the window no longer claims a save.
    QVERIFY(drop(folder.FilePath(QStringLiteral("notes.txt"))));
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.value(1), U("Velo의 세이브화일이 아닙니다."));
    QCOMPARE(frame.windowTitle(), U("Open Error - Velo 장수탐색기"));
    QCOMPARE(velo::test::SaveLoadedIn(frame), false);
    // A refused file is not added to the recent list; the top entry is still the slot dropped
    // first.
    QCOMPARE(RecentFiles().value(0), other.absoluteFilePath(QStringLiteral("Saveda04.s6")));
  }

  void quitWhenIdle() {
    FixtureFolder folder;
    Application app;
    // An empty name starts the window without loading anything.
    QVERIFY(app.start(QString()));
    QSignalSpy closed(app.mainWindow(), &MainWindow::closed);
    WindowDriver driver(velo::test::CloseModal);
    app.quitWhenIdle();
    QTRY_COMPARE(closed.count(), 1);
    // quitWhenIdle closes without a farewell, yet the width file is still written in the fixture
    // folder.
    QCOMPARE(driver.Handled(), 0);  // no farewell
    QVERIFY(QFile::exists(folder.FilePath(QStringLiteral("FindVelo.Zel"))));
  }

  // The command line's bytes reach the open as they are: a save in a folder
  // whose name is not UTF-8 loads from there.
  void commandLineFileNotUtf8() {
    FixtureFolder folder;
    // The byte 0xFF makes a folder name that is not valid UTF-8; it is made with mkdir because
    // only raw bytes can name it.
    const std::string dir = QFile::encodeName(folder.Path()).toStdString() + "/bad\xFF";
    QCOMPARE(mkdir(dir.c_str(), 0755), 0);
    const std::string path = dir + "/Saveda01.s6";
    velo::test::SlotSave(1).Write(path);
    // Qt cannot name the file and the folder to remove them with the fixture.
    const auto remove = qScopeGuard([&] {
      // Also removes the width file that the window's close writes into that folder.
      std::remove((dir + "/" + velo::WIDTH_FILE_NAME).c_str());
      std::remove(path.c_str());
      rmdir(dir.c_str());
    });
    Application app;
    WindowDriver driver(velo::test::CloseModal);
    // The path goes in as a std::string of raw bytes, with no conversion through QString.
    QVERIFY(app.start(path));
    QCOMPARE(driver.Handled(), 0);
    // One row, from the save of slot 1 written there.
    QCOMPARE(velo::test::ListOf(*app.mainWindow())->model()->rowCount(), 1);
    app.mainWindow()->setShowFarewell(false);
    app.mainWindow()->close();
    // Opening made the save's folder the current one; moving back to the fixture folder leaves
    // nothing inside the folder the guard removes when the function returns.
    QDir::setCurrent(folder.Path());
  }

  // Names echoed in a message show control characters as U+FFFD: a name
  // cannot move the cursor or send escape sequences.
  void messagesShowNamesWithoutControlCharacters_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    // Each control character becomes one U+FFFD; the printable rest is kept.
    QTest::newRow("escape sequence") << QByteArray("\x1b[2Jx.s6") << U("\xEF\xBF\xBD[2Jx.s6");
    QTest::newRow("new line") << QByteArray("a\nb.s6") << U("a\xEF\xBF\xBD" "b.s6");
    // The two bytes C2 9B are one UTF-8 character, a C1 control, so a single U+FFFD replaces both.
    QTest::newRow("C1 control") << QByteArray("a\xC2\x9B" "b.s6") << U("a\xEF\xBF\xBD" "b.s6");
  }
  void messagesShowNamesWithoutControlCharacters() {
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    FixtureFolder folder;
    Application app;
    QString text;
    WindowDriver driver([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) text = box->text();
      velo::test::CloseModal(w);
    });
    // No such file exists, so start fails and shows the cannot-open message with the cleaned name.
    QVERIFY(!app.start(file.toStdString()));
    QCOMPARE(text, U("화일을 열 수 없습니다: ") + shown);

    // The search's not-found message too.
    MainWindow frame;
    folder.WriteSlot(1, velo::test::SlotSave(1));
    // loadSave returns 0 here for a save that loads.
    QCOMPARE(frame.loadSave("Saveda01.s6"), 0);
    text.clear();
    // A session of its own searches for a name holding an escape sequence; the not-found message
    // must show it cleaned the same way.
    ViewingSession session;
    QVERIFY(session.open(frame.inGameFolder("Saveda01.s6")).ok());
    ui::showFoundCards(session.findByName("가\x1b[2J", GetDDay()));
    QCOMPARE(text, U("가\xEF\xBF\xBD[2J은(는) 존재하지 않습니다."));
    frame.setShowFarewell(false);
  }

  // A document that is a FIFO or a device is refused at once, never waited on.
  void commandLineFileThatIsNotAFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a device") << "device";
  }
  void commandLineFileThatIsNotAFile() {
    QFETCH(QString, kind);
    FixtureFolder folder;
    const QString path = folder.FilePath(QStringLiteral("doc.s6"));
    if (kind == QLatin1String("fifo")) {
      // A FIFO named like a save; opening it for reading could block until a writer appears.
      QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else {
      QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    Application app;
    WindowDriver driver(velo::test::CloseModal);
    // start must return at once with one message box. A blocking open would hang here instead of
    // failing.
    QVERIFY(!app.start(QStringLiteral("doc.s6")));
    QCOMPARE(driver.Handled(), 1);
  }

  // The profile is read and written only when it is a regular file or a link
  // to one. Anything else is left as it is, without blocking, and the list
  // starts empty.
  void profileThatIsNotAFileIsLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("usable");
    QTest::newRow("regular file") << "regular" << true;
    // A missing profile counts as usable: it can be created as a regular file.
    QTest::newRow("missing") << "missing" << true;
    QTest::newRow("link to a regular file") << "link" << true;
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link to a FIFO") << "link-fifo" << false;
    QTest::newRow("link to a device") << "link-device" << false;
    QTest::newRow("dangling link") << "dangling" << false;
    QTest::newRow("folder") << "folder" << false;
  }
  void profileThatIsNotAFileIsLeftAlone() {
    QFETCH(QString, kind);
    QFETCH(bool, usable);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    const QString previous = ProfilePath();
    // The profile is given a path of its own in a fresh temporary directory so each kind can be
    // set up from nothing.
    const QString profile = config.filePath(QStringLiteral("findvelo/findvelo.ini"));
    const QString target = config.filePath(QStringLiteral("target"));
    QVERIFY(QDir(config.path()).mkdir(QStringLiteral("findvelo")));
    // An INI with one recent file; %20 is how the group name's spaces are written in the file.
    const QByteArray list = "[Recent%20File%20List]\nFile1=/old/one.s6\n";
    if (kind == QLatin1String("regular")) {
      QVERIFY(WriteFile(profile, list));
    } else if (kind == QLatin1String("link")) {
      QVERIFY(WriteFile(target, list));
      QVERIFY(QFile::link(target, profile));
    } else if (kind == QLatin1String("fifo")) {
      QCOMPARE(mkfifo(QFile::encodeName(profile).constData(), 0644), 0);
    } else if (kind == QLatin1String("link-fifo")) {
      QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0644), 0);
      QVERIFY(QFile::link(target, profile));
    } else if (kind == QLatin1String("link-device")) {
      QVERIFY(QFile::link(QStringLiteral("/dev/null"), profile));
    } else if (kind == QLatin1String("dangling")) {
      QVERIFY(QFile::link(target, profile));
    } else if (kind == QLatin1String("folder")) {
      QVERIFY(QDir(config.path()).mkpath(QStringLiteral("findvelo/findvelo.ini")));
    }
    // Taken before the profile is used, to check afterwards that the entry's kind has not changed.
    const QFileInfo before(profile);
    SetProfilePath(profile);
    // Puts the earlier profile path back even when a check below fails and returns early.
    const auto restore = qScopeGuard([&] { SetProfilePath(previous); });

    QCOMPARE(ProfileUsable(), usable);
    const QStringList start = RecentFiles();
    // Only a regular file or a link to one is read; every other kind starts with an empty list.
    if (kind == QLatin1String("regular") || kind == QLatin1String("link")) {
      QCOMPARE(start, QStringList{QStringLiteral("/old/one.s6")});
    } else {
      QVERIFY(start.isEmpty());
    }
    AddToRecentFileList(QStringLiteral("/new/two.s6"));

    const QFileInfo after(profile);
    // A link stays a link and a folder stays a folder: writing did not replace the entry with a
    // regular file.
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    // /dev/null must still exist after the link-device case, showing it was not written over or
    // removed.
    QVERIFY(QFileInfo::exists(QStringLiteral("/dev/null")));
    if (usable) {
      QStringList expected{QStringLiteral("/new/two.s6")};
      // A missing profile holds only the new entry; the others keep the old one behind it.
      if (kind != QLatin1String("missing")) expected << QStringLiteral("/old/one.s6");
      QCOMPARE(RecentFiles(), expected);
    } else {
      QVERIFY(RecentFiles().isEmpty());
      // Refusing must not create the link's target; in the link-fifo case the target is the FIFO
      // made above.
      QVERIFY(!QFileInfo::exists(target) || kind == QLatin1String("link-fifo"));
      if (kind == QLatin1String("fifo") || kind == QLatin1String("link-fifo")) {
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(profile).constData(), &st), 0);
        // Still a FIFO: the profile was neither replaced nor turned into a regular file.
        QVERIFY(S_ISFIFO(st.st_mode));
      }
    }
  }

private:
  // The temporary profile directory from initTestCase, alive for the whole run and removed with
  // the test object.
  QTemporaryDir m_profile;
};

// QTEST_MAIN supplies main, which creates the application object and runs each private slot in
// order.
QTEST_MAIN(AppWindowTest)
#include "app_window_test.moc"
