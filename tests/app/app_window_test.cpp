// The main window as it starts and as it closes: title, commands, menus,
// toolbar, keys, prompts, columns and widths, the document-opening path, the
// width file and the farewell dialog.
#include "window_test_support.h"

#include "cells.h"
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

using namespace velo;
using namespace velo::app;
using velo::test::FixtureFolder;
using velo::test::WindowDriver;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray WidthBytes(const ColumnWidths& widths) {
  QByteArray bytes;
  for (int w : widths) bytes.append(static_cast<char>(w));
  return bytes;
}

bool Activate(QWidget* w) {
  w->activateWindow();
  return QTest::qWaitForWindowActive(w);
}

}  // namespace

class AppWindowTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
  }

  // ------------------------------------------------------------ start-up

  void startupState() {
    FixtureFolder folder;
    MainWindow frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    QCOMPARE(frame.windowTitle(), U("Velo 장수탐색기 - Ver1104+4"));
    QCOMPARE(frame.isSaveLoaded(), false);
    QCOMPARE(frame.view()->model()->rowCount(), 0);
    QCOMPARE(frame.idleLabel()->text(), U("장수이름을 Double Click 하면, 장수에 대한 정보를 얻을수 있습니다."));
    QVERIFY(frame.idleLabel()->isVisible());
    for (LockKey key : {LockKey::Caps, LockKey::Num, LockKey::Scroll}) {
      QLabel* pane = frame.indicator(key);
      QVERIFY(pane != nullptr);
      QVERIFY(pane->isVisible());
      // Lit only when the platform says the lock is on.
      QCOMPARE(pane->isEnabled(), LockKeyState(key).value_or(false));
    }
    QCOMPARE(frame.indicator(LockKey::Caps)->text(), QStringLiteral("CAP"));
    QCOMPARE(frame.indicator(LockKey::Num)->text(), QStringLiteral("NUM"));
    QCOMPARE(frame.indicator(LockKey::Scroll)->text(), QStringLiteral("SCRL"));

    // A prompt covers the idle text while it shows; the idle text comes back.
    frame.statusBar()->showMessage(QStringLiteral("prompt"));
    QVERIFY(!frame.idleLabel()->isVisible());
    frame.statusBar()->clearMessage();
    QVERIFY(frame.idleLabel()->isVisible());
  }

  void enablingFollowsLoadedFlag_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("needsSave");
    QTest::newRow("Open") << int(Command::Open) << false;
    QTest::newRow("Prev") << int(Command::OpenPrevious) << true;
    QTest::newRow("Reload") << int(Command::Reload) << true;
    QTest::newRow("Next") << int(Command::OpenNext) << true;
    QTest::newRow("Exit") << int(Command::Exit) << false;
    QTest::newRow("Toolbar") << int(Command::ToggleToolBar) << false;
    QTest::newRow("Status bar") << int(Command::ToggleStatusBar) << false;
    QTest::newRow("menu Search") << int(Command::ShowSearchFromMenu) << true;
    QTest::newRow("menu Quiz") << int(Command::ShowQuizFromMenu) << false;
    QTest::newRow("menu Item") << int(Command::ShowTreasuresFromMenu) << true;
    QTest::newRow("About") << int(Command::ShowAbout) << false;
    QTest::newRow("Search") << int(Command::ShowSearch) << true;
    QTest::newRow("Quiz") << int(Command::ShowQuiz) << false;
    QTest::newRow("Item") << int(Command::ShowTreasures) << true;
  }

  // The loaded flag is changed only by Open; here it is driven through a
  // successful and a failed Open and the actions are looked at each time.
  void enablingFollowsLoadedFlag() {
    QFETCH(int, id);
    QFETCH(bool, needsSave);
    FixtureFolder folder;
    folder.WriteSlot(1, velo::test::SlotSave(1));
    MainWindow frame;
    QAction* action = frame.action(Command(id));
    QVERIFY(action != nullptr);
    QCOMPARE(action->isEnabled(), !needsSave);
    QCOMPARE(frame.isCommandEnabled(Command(id)), !needsSave);

    auto openSlot = [&](bool removeFirst) {
      WindowDriver driver([&](QWidget* w) {
        auto* chooser = qobject_cast<ui::SlotChooserDialog*>(w);
        QVERIFY(chooser != nullptr);
        if (removeFirst) folder.RemoveSlot(1);
        chooser->slotButton(1)->click();
      });
      QVERIFY(frame.runCommand(Command::Open));
      QCOMPARE(driver.Handled(), 1);
    };
    openSlot(false);
    QCOMPARE(frame.isSaveLoaded(), true);
    QVERIFY(action->isEnabled());
    openSlot(true);
    QCOMPARE(frame.isSaveLoaded(), false);
    QCOMPARE(action->isEnabled(), !needsSave);
    QCOMPARE(frame.isCommandEnabled(Command(id)), !needsSave);
  }

  void menusAsWritten() {
    MainWindow frame;
    const QList<QAction*> popups = frame.menuBar()->actions();
    QCOMPARE(popups.size(), 4);
    const QStringList titles{U("화일(&File)"), U("화면(&View)"), U("기능(&Tools)"), U("잔소리(&About)")};
    const QList<QStringList> items{
        {U("열기(&Open)\tCtrl+O"), QString(), U("앞화일(&Prev)\tCtrl+P"), U("다시읽기(&Reload) \tCtrl+R"),
         U("다음화일(&Next)\tCtrl+N"), QString(), U("종료(e&Xit)\tCtrl+X")},
        {U("&Toolbar"), U("&Status Bar")},
        {U("탐색(&Search)\tCtrl+S"), U("질문 / 답(&Quiz)\tCtrl+Q"), U("보물도감(&Item)\tCtrl+I")},
        {U("Ver1104++에 대하여")},
    };
    constexpr int kSeparator = -1;
    const QList<QList<int>> ids{
        {int(Command::Open), kSeparator, int(Command::OpenPrevious), int(Command::Reload), int(Command::OpenNext),
         kSeparator, int(Command::Exit)},
        {int(Command::ToggleToolBar), int(Command::ToggleStatusBar)},
        {int(Command::ShowSearchFromMenu), int(Command::ShowQuizFromMenu), int(Command::ShowTreasuresFromMenu)},
        {int(Command::ShowAbout)},
    };
    for (int p = 0; p < 4; ++p) {
      QCOMPARE(popups[p]->text(), titles[p]);
      QCOMPARE(popups[p]->menu(), frame.menu(p));
      const QList<QAction*> actions = frame.menu(p)->actions();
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

  void toolbarAsWritten() {
    MainWindow frame;
    const QList<QAction*> actions = frame.toolBar()->actions();
    constexpr int kSeparator = -1;
    const QList<int> ids{int(Command::Open),       kSeparator,           int(Command::OpenPrevious),
                         int(Command::Reload),     int(Command::OpenNext), kSeparator,
                         int(Command::ShowSearch), int(Command::ShowQuiz), int(Command::ShowTreasures),
                         kSeparator,               int(Command::ShowAbout)};
    QCOMPARE(actions.size(), ids.size());
    int buttons = 0;
    for (int k = 0; k < ids.size(); ++k) {
      if (ids[k] == kSeparator) {
        QVERIFY(actions[k]->isSeparator());
        continue;
      }
      ++buttons;
      QCOMPARE(actions[k], frame.action(Command(ids[k])));
      QVERIFY(!actions[k]->icon().isNull());
      auto* button = qobject_cast<QToolButton*>(frame.toolBar()->widgetForAction(actions[k]));
      QVERIFY(button != nullptr);
      // A screen reader names the button by its tooltip text.
      QCOMPARE(button->text(), ToolTipText(CommandRow(Command(ids[k]))));
    }
    QCOMPARE(buttons, 8);
  }

  void promptsAndTooltips_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("menu Search") << int(Command::ShowSearchFromMenu) << U("이름으로 장수에 대한 정보 찾기") << U("장수찾기");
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
    if (!tooltip.isEmpty()) QCOMPARE(action->toolTip(), tooltip);
  }

  // Hovering a toolbar button puts its prompt into the status bar.
  void hoverShowsPrompt() {
    MainWindow frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QWidget* button = frame.toolBar()->widgetForAction(frame.action(Command::ShowQuiz));
    QStatusTipEvent tip(button->statusTip());
    QCoreApplication::sendEvent(button, &tip);
    QCOMPARE(frame.statusBar()->currentMessage(), U("장수의 등용시 질문에 대한 답을 알려줍니다."));
    QVERIFY(!frame.idleLabel()->isVisible());
    QStatusTipEvent none{QString()};
    QCoreApplication::sendEvent(button, &none);
    QVERIFY(frame.idleLabel()->isVisible());
  }

  void accelerators_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("key");
    QTest::newRow("About") << int(Command::ShowAbout) << "Ctrl+A";
    QTest::newRow("Item") << int(Command::ShowTreasures) << "Ctrl+I";
    QTest::newRow("Next") << int(Command::OpenNext) << "Ctrl+N";
    QTest::newRow("Open") << int(Command::Open) << "Ctrl+O";
    QTest::newRow("Prev") << int(Command::OpenPrevious) << "Ctrl+P";
    QTest::newRow("Quiz") << int(Command::ShowQuiz) << "Ctrl+Q";
    QTest::newRow("Reload") << int(Command::Reload) << "Ctrl+R";
    QTest::newRow("Search") << int(Command::ShowSearch) << "Ctrl+S";
    QTest::newRow("Exit") << int(Command::Exit) << "Ctrl+X";
    QTest::newRow("menu Search: none") << int(Command::ShowSearchFromMenu) << "";
    QTest::newRow("menu Quiz: none") << int(Command::ShowQuizFromMenu) << "";
    QTest::newRow("menu Item: none") << int(Command::ShowTreasuresFromMenu) << "";
    QTest::newRow("Toolbar: none") << int(Command::ToggleToolBar) << "";
    QTest::newRow("Status bar: none") << int(Command::ToggleStatusBar) << "";
  }

  void accelerators() {
    QFETCH(int, id);
    QFETCH(QString, key);
    MainWindow frame;
    QCOMPARE(frame.action(Command(id))->shortcut(), QKeySequence(key));
  }

  // Keys before any save is loaded: the save commands do nothing, the others
  // open their dialogs.
  void keysBeforeLoad_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");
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
    FixtureFolder folder;
    folder.WriteSlot(2, velo::test::SlotSave(2));
    MainWindow frame;
    frame.setShowFarewell(false);
    frame.show();
    QVERIFY(Activate(&frame));
    QStringList seen;
    {
      WindowDriver driver([&](QWidget* w) {
        seen << velo::test::ClassName(w);
        velo::test::CloseModal(w);
      });
      QTest::keyClick(frame.view(), Qt::Key(key), Qt::ControlModifier);
      QTest::qWait(50);
    }
    QCOMPARE(seen, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    QCOMPARE(frame.windowTitle(), U("Velo 장수탐색기 - Ver1104+4"));
    QCOMPARE(frame.officerList().slot(), 0);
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
    QWidget* bar = Command(id) == Command::ToggleToolBar ? static_cast<QWidget*>(frame.toolBar()) : frame.statusBar();
    QAction* action = frame.action(Command(id));
    QVERIFY(action->isCheckable());
    QVERIFY(action->isChecked());
    QVERIFY(bar->isVisible());
    action->trigger();  // as the menu item does
    QVERIFY(!bar->isVisible());
    QVERIFY(!action->isChecked());
    QVERIFY(frame.runCommand(Command(id)));
    QVERIFY(bar->isVisible());
    QVERIFY(action->isChecked());
  }

  // ------------------------------------------------------------ columns and widths

  void columnsAsCreated() {
    FixtureFolder folder;
    MainWindow frame;
    OfficerTableView* view = frame.view();
    QHeaderView* header = view->horizontalHeader();
    QCOMPARE(view->model()->columnCount(), 24);
    QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), U("성    명"));
    QCOMPARE(view->model()->headerData(7, Qt::Horizontal).toString(), U("현재능력"));
    QCOMPARE(view->model()->headerData(14, Qt::Horizontal).toString(), U("통솔"));
    QCOMPARE(view->model()->headerData(23, Qt::Horizontal).toString(), U("성장유형"));
    for (int k = 0; k < 24; ++k) {
      QCOMPARE(view->model()->headerData(k, Qt::Horizontal).toString(), ui::fromCp949(ColumnHeaders()[k]));
    }
    QVERIFY(!header->isSortIndicatorShown());
    QVERIFY(header->sectionsClickable());
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!view->verticalHeader()->isVisible());

    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    QCOMPARE(view->columnWidths(), OfficerTableView::initialColumnWidths(screen));
    if (screen != 1024) QCOMPARE(view->columnWidths(), DefaultColumnWidths());
  }

  void initialWidths_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QByteArray>("file");  // empty: no width file
    QTest::addColumn<QByteArray>("expected");
    const QByteArray defaults = WidthBytes(DefaultColumnWidths());
    ColumnWidths wider = DefaultColumnWidths();
    for (int& w : wider) w += 10;
    QByteArray file(24, '\0');
    for (int k = 0; k < 24; ++k) file[k] = static_cast<char>(k * 10);
    file[23] = static_cast<char>(255);
    QTest::newRow("no file, 800") << 800 << QByteArray() << defaults;
    QTest::newRow("no file, 1024") << 1024 << QByteArray() << WidthBytes(wider);
    QTest::newRow("no file, 1025") << 1025 << QByteArray() << defaults;
    QTest::newRow("file, 1024") << 1024 << file << file;
    QTest::newRow("file, 800") << 800 << file << file;
  }

  void initialWidths() {
    QFETCH(int, screen);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    FixtureFolder folder;
    if (!file.isEmpty()) QVERIFY(WriteFile(folder.FilePath(QStringLiteral("FindVelo.Zel")), file));
    QCOMPARE(WidthBytes(OfficerTableView::initialColumnWidths(screen)), expected);
  }

  void widthFileReadAtStart() {
    FixtureFolder folder;
    QByteArray file(24, '\0');
    for (int k = 0; k < 24; ++k) file[k] = static_cast<char>(20 + k);
    file[3] = 0;  // a column of width 0 stays 0
    QVERIFY(WriteFile(folder.FilePath(QStringLiteral("FindVelo.Zel")), file));
    MainWindow frame;
    QCOMPARE(WidthBytes(frame.view()->columnWidths()), file);
    QCOMPARE(frame.view()->horizontalHeader()->sectionSize(3), 0);
  }

  // ------------------------------------------------------------ closing

  void closePaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("emitsClosed");
    QTest::newRow("Exit command") << "exit" << true;
    QTest::newRow("Ctrl+X") << "ctrl+x" << true;
    QTest::newRow("close box") << "close box" << true;
    QTest::newRow("menu item") << "menu" << true;
    QTest::newRow("quit from elsewhere") << "exit sequence" << false;
  }

  // Every way of closing writes the width file, then shows the farewell with
  // the D-Day count; a second close does neither again.
  void closePaths() {
    QFETCH(QString, path);
    QFETCH(bool, emitsClosed);
    FixtureFolder folder;
    const QString widthFile = folder.FilePath(QStringLiteral("FindVelo.Zel"));
    auto frame = std::make_unique<MainWindow>();
    frame->show();
    QVERIFY(Activate(frame.get()));
    frame->view()->horizontalHeader()->resizeSection(2, 91);
    frame->view()->horizontalHeader()->resizeSection(5, 0);
    QSignalSpy closed(frame.get(), &MainWindow::closed);

    QByteArray fileWhileFarewell;
    QString days;
    int ticksLeft = -1;
    {
      WindowDriver driver([&](QWidget* w) {
        auto* farewell = qobject_cast<ui::FarewellDialog*>(w);
        QVERIFY2(farewell != nullptr, qPrintable(velo::test::ClassName(w)));
        fileWhileFarewell = ReadFile(widthFile);
        days = farewell->days();
        ticksLeft = farewell->ticksLeft();
        QVERIFY(!frame->isVisible());  // the main window is gone first
        farewell->reject();
      });
      if (path == "exit") {
        QVERIFY(frame->runCommand(Command::Exit));
      } else if (path == "ctrl+x") {
        QTest::keyClick(frame->view(), Qt::Key_X, Qt::ControlModifier);
      } else if (path == "close box") {
        frame->windowHandle()->close();
      } else if (path == "menu") {
        frame->action(Command::Exit)->trigger();
      } else {
        QVERIFY(frame->runExitSequence());
      }
      QTRY_COMPARE(driver.Handled(), 1);
    }
    QCOMPARE(fileWhileFarewell.size(), 24);
    QCOMPARE(static_cast<unsigned char>(fileWhileFarewell[2]), 91);
    QCOMPARE(static_cast<unsigned char>(fileWhileFarewell[5]), 0);
    QCOMPARE(static_cast<unsigned char>(fileWhileFarewell[0]), DefaultColumnWidths()[0]);
    QCOMPARE(days, QString::fromStdString(FormatInt(GetDDay(), 3)));
    QCOMPARE(ticksLeft, 2);
    QCOMPARE(closed.count(), emitsClosed ? 1 : 0);
    QVERIFY(!frame->isVisible());

    // Once per run: closing again neither writes nor says farewell again.
    QVERIFY(QFile::remove(widthFile));
    {
      WindowDriver driver(velo::test::CloseModal);
      frame->close();
      QVERIFY(!frame->runExitSequence());
      QTest::qWait(30);
      QCOMPARE(driver.Handled(), 0);
    }
    QVERIFY(!QFile::exists(widthFile));

    // The next start reads what this one wrote.
    QVERIFY(WriteFile(widthFile, fileWhileFarewell));
    MainWindow next;
    QCOMPARE(next.view()->horizontalHeader()->sectionSize(2), 91);
    QCOMPARE(next.view()->horizontalHeader()->sectionSize(5), 0);
  }

  void closeWithoutFarewell() {
    FixtureFolder folder;
    MainWindow frame;
    frame.setShowFarewell(false);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    WindowDriver driver(velo::test::CloseModal);
    frame.close();
    QCOMPARE(driver.Handled(), 0);
    QCOMPARE(ReadFile(folder.FilePath(QStringLiteral("FindVelo.Zel"))), WidthBytes(DefaultColumnWidths()));
  }

  // A folder where the width file cannot be written: the close goes on quietly.
  void widthFileNotWritable() {
    FixtureFolder folder;
    QVERIFY(QDir(folder.Path()).mkdir(QStringLiteral("FindVelo.Zel")));  // a folder in its place
    MainWindow frame;
    QCOMPARE(frame.view()->columnWidths(), OfficerTableView::initialColumnWidths(0));
    QStringList seen;
    WindowDriver driver([&](QWidget* w) {
      seen << velo::test::ClassName(w);
      velo::test::CloseModal(w);
    });
    frame.show();
    frame.close();
    QCOMPARE(seen, QStringList{QStringLiteral("FarewellDialog")});
  }

  // ------------------------------------------------------------ document-opening path

  void commandLineFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("bare name") << "notes.txt" << U("notes.txt - Ver1104+4");
    QTest::newRow("in a folder") << "sub/Saveda01.s6" << U("Saveda01.s6 - Ver1104+4");
    QTest::newRow("Korean name") << U("기록.dat") << U("기록.dat - Ver1104+4");
  }

  void commandLineFile() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    FixtureFolder folder;
    QDir(folder.Path()).mkdir(QStringLiteral("sub"));
    QVERIFY(WriteFile(folder.FilePath(file), "anything"));
    folder.WriteSlot(1, velo::test::SlotSave(1));

    Application app;
    QVERIFY(app.start(file));
    MainWindow* frame = app.mainWindow();
    QVERIFY(frame != nullptr);
    QVERIFY(frame->isVisible());
    frame->setShowFarewell(false);
    QCOMPARE(frame->windowTitle(), title);
    QCOMPARE(frame->view()->model()->rowCount(), 0);
    QCOMPARE(frame->isSaveLoaded(), false);
    QCOMPARE(RecentFiles().value(0), QFileInfo(folder.FilePath(file)).absoluteFilePath());

    // Open then works as usual.
    WindowDriver driver([](QWidget* w) { qobject_cast<ui::SlotChooserDialog*>(w)->slotButton(1)->click(); });
    QVERIFY(frame->runCommand(Command::Open));
    QCOMPARE(frame->windowTitle(), velo::test::SlotTitle(1));
    QCOMPARE(frame->view()->model()->rowCount(), 1);
  }

  void commandLineFileMissing_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << "missing.s6";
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
    QCOMPARE(RecentFiles(), (QStringList{names[4], names[3], names[2], names[1]}));
    AddToRecentFileList(names[2]);  // again: to the top, no copy
    QCOMPARE(RecentFiles(), (QStringList{names[2], names[4], names[3], names[1]}));
  }

  void droppedFile() {
    FixtureFolder folder;
    QVERIFY(WriteFile(folder.FilePath(QStringLiteral("dropped.s6")), "x"));
    MainWindow frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(folder.FilePath(QStringLiteral("dropped.s6")))});
    const QPoint at(frame.width() / 2, frame.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    QCOMPARE(frame.windowTitle(), U("dropped.s6 - Ver1104+4"));
    QCOMPARE(frame.documentTitle(), U("dropped.s6"));
    QCOMPARE(RecentFiles().value(0), folder.FilePath(QStringLiteral("dropped.s6")));

    // A file that went away before the drop arrived: a message, nothing else.
    mime.setUrls({QUrl::fromLocalFile(folder.FilePath(QStringLiteral("gone.s6")))});
    WindowDriver driver(velo::test::CloseModal);
    QDragEnterEvent enterGone(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enterGone);
    QDropEvent dropGone(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &dropGone);
    QCOMPARE(driver.Handled(), 1);
    QCOMPARE(frame.windowTitle(), U("dropped.s6 - Ver1104+4"));
  }

  void quitWhenIdle() {
    FixtureFolder folder;
    Application app;
    QVERIFY(app.start(QString()));
    QSignalSpy closed(app.mainWindow(), &MainWindow::closed);
    WindowDriver driver(velo::test::CloseModal);
    app.quitWhenIdle();
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(driver.Handled(), 0);  // no farewell
    QVERIFY(QFile::exists(folder.FilePath(QStringLiteral("FindVelo.Zel"))));
  }

private:
  QTemporaryDir m_profile;
};

QTEST_MAIN(AppWindowTest)
#include "app_window_test.moc"
