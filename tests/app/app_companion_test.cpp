// The window as a companion beside the game: the game folder, the start
// folder, automatic reload, the filter line, selection, copy and export,
// remembered settings, fitting the screen, and the small departures (grey
// prompts, About without a key, left double-click only).
#include "save_loop_support.h"
#include "window_test_support.h"

#include "cli.h"
#include "commands.h"
#include "filter_field.h"
#include "officer_card.h"
#include "officer_card_dialog.h"
#include "officer_list_model.h"
#include "officer_table_view.h"
#include "application.h"
#include "recent_files.h"
#include "save_watcher.h"
#include "settings.h"
#include "slot_chooser_dialog.h"
#include "tab_separated.h"

#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

#include <functional>
#include <sstream>

using namespace velo;
using namespace velo::app;
using velo::test::Activate;
using velo::test::FixtureFolder;
using velo::test::LoadedWindow;
using velo::test::ModalDriver;
using velo::test::OpenSlot;
using velo::test::ReplaceByRename;
using velo::test::SaveBuilder;
using velo::test::U;
using velo::test::WindowDriver;
using velo::test::WindowSetup;

namespace {

// Five officers whose places, names and maximum 무력 the filter tests ask
// about. Places: 30 양양, 29 신야, 0 양평, 7 진양.
SaveBuilder CompanySave() {
  SaveBuilder save;
  save.DateText("200년 1월");
  save.Officer(10).Name("조", "운").StyleName("자룡").Status(2).BirthYear(168).Location(30)
      .Cur({80, 95, 70, 60, 85}).Max({85, 98, 75, 65, 90});
  save.Officer(20).Name("관", "우").StyleName("운장").Status(2).BirthYear(160).Location(29)
      .Cur({90, 97, 75, 62, 93}).Max({95, 99, 80, 70, 95});
  save.Officer(30).Name("제갈", "량").StyleName("공명").Status(2).BirthYear(181).Location(30)
      .Cur({92, 38, 100, 95, 92}).Max({99, 40, 100, 98, 95});
  save.Officer(40).Name("장", "비").StyleName("익덕").Status(2).BirthYear(165).Location(0)
      .Cur({85, 96, 30, 22, 45}).Max({88, 99, 35, 30, 50});
  save.Officer(50).Name("방", "통").StyleName("사원").Status(2).BirthYear(179).Location(7)
      .Cur({60, 30, 95, 88, 40}).Max({70, 35, 98, 92, 50});
  return save;
}

QStringList ShownNames(const MainWindow& frame) {
  const QAbstractItemModel* model = velo::test::ListOf(frame)->model();
  QStringList names;
  for (int r = 0; r < model->rowCount(); ++r) names << model->index(r, COLUMN_NAME).data().toString();
  return names;
}

QStringList Names(std::initializer_list<const char*> utf8) {
  QStringList out;
  for (const char* n : utf8) out << U(n);
  return out;
}

// The names of a list's rows, in order.
QStringList ListNames(const OfficerList& list, const std::vector<int>& rows) {
  QStringList names;
  for (const int r : rows) names << ui::fromCp949(list.rows().GetCell(r, COLUMN_NAME));
  return names;
}

OfficerList CoreList(const std::string& path) {
  OfficerList list;
  list.load(path);
  return list;
}

// Waits until a watcher of the test's own, on the same file and with twice the
// window's settle time, has seen the write settle. A window still watching
// that file would have reloaded by then: its settle timer runs out first.
bool WaitPastSettle(const FixtureFolder& folder, int slot, int windowSettleMs,
                    const std::function<void()>& write) {
  SaveWatcher witness;
  witness.setSettleTime(2 * windowSettleMs);
  witness.watch(folder.FilePath(QString::fromStdString(SlotFileName(slot))));
  QSignalSpy seen(&witness, &SaveWatcher::changed);
  write();
  return seen.wait(20000) || seen.count() > 0;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What `findvelo --list` writes for a file, in the given format.
QByteArray ExportOutput(const std::string& path, cli::Format format) {
  cli::Invocation inv;
  inv.mode = cli::Mode::List;
  inv.format = format;
  inv.file = path;
  std::ostringstream out, err;
  cli::RunExport(inv, out, err);
  return QByteArray::fromStdString(out.str());
}

// Picks `folder` in a folder dialog, or cancels it for an empty folder.
void PickFolder(QWidget* w, const QString& folder) {
  auto* dialog = qobject_cast<QFileDialog*>(w);
  QVERIFY(dialog != nullptr);
  QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
  if (folder.isEmpty()) {
    dialog->reject();
    return;
  }
  dialog->setDirectory(folder);
  QMetaObject::invokeMethod(dialog, "accept");
}

void ClickHeader(OfficerTableView* view, int column) {
  QHeaderView* header = view->horizontalHeader();
  view->scrollTo(view->model()->index(0, column));
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

QPoint CellCenter(OfficerTableView* view, int row, int column = 0) {
  view->scrollTo(view->model()->index(row, column));
  return view->visualRect(view->model()->index(row, column)).center();
}

}  // namespace

class AppCompanionTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
  }
  void init() {
    // Every test starts from the defaults of a first run.
    QSettings(ProfilePath(), QSettings::IniFormat).remove(QStringLiteral("Window"));
  }

  // ------------------------------------------------------------ game folder

  // The folder command: a folder dialog, then the chooser of that folder,
  // which names it; the folder becomes current and is remembered.
  void gameFolderCommandReadsTheFolderChosen() {
    LoadedWindow window({.show = WindowSetup::Show::Exposed, .farewell = false});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    const QString game = window.folder.FilePath(U("게임 폴더"));
    QVERIFY(velo::test::WriteSlotSaves(game, {2}));

    QString chooserFolder;
    WindowDriver driver([&](QWidget* w) {
      if (qobject_cast<QFileDialog*>(w)) return PickFolder(w, game);
      auto* chooser = qobject_cast<ui::SlotChooserDialog*>(w);
      QVERIFY(chooser != nullptr);
      chooserFolder = chooser->folderLine()->text();
      chooser->slotButton(2)->click();
    });
    QVERIFY(frame.runCommand(Command::ChooseGameFolder));
    QCOMPARE(driver.Handled(), 2);
    QCOMPARE(QFileInfo(frame.gameFolder()), QFileInfo(game));
    QCOMPARE(QFileInfo(chooserFolder), QFileInfo(game));
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(2));
    QCOMPARE(QFileInfo(settings::gameFolder()), QFileInfo(game));
  }

  void cancelledFolderDialogChangesNothing() {
    LoadedWindow window({.saves = {{1, velo::test::SlotSave(1)}}, .show = WindowSetup::Show::Exposed,
                         .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    const QString before = frame.gameFolder();
    WindowDriver driver([&](QWidget* w) { PickFolder(w, QString()); });
    QVERIFY(frame.runCommand(Command::ChooseGameFolder));
    QCOMPARE(driver.Handled(), 1);
    QCOMPARE(frame.gameFolder(), before);
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(1));
    QVERIFY(velo::test::SaveLoadedIn(frame));
  }

  void aFolderThatCannotBeEnteredSaysSo() {
    LoadedWindow window({.farewell = false});
    QVERIFY(window.Ready());
    const QString before = window.frame.gameFolder();
    QStringList texts;
    WindowDriver driver([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) texts << box->text();
      velo::test::CloseModal(w);
    });
    QVERIFY(!window.frame.setGameFolder(window.folder.FilePath(QStringLiteral("missing"))));
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts[0].startsWith(U("폴더를 열 수 없습니다: ")));
    QCOMPARE(window.frame.gameFolder(), before);
    QVERIFY(settings::gameFolder().isEmpty());
  }

  // Open on a folder without saves offers the folder choice; the chooser then
  // shows the slots of the folder chosen.
  void openInAFolderWithoutSavesOffersTheFolderChoice() {
    LoadedWindow window({.show = WindowSetup::Show::Exposed, .farewell = false});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    const QString game = window.folder.FilePath(QStringLiteral("game"));
    QVERIFY(velo::test::WriteSlotSaves(game, {3}));
    QList<bool> offered;
    WindowDriver driver([&](QWidget* w) {
      if (qobject_cast<QFileDialog*>(w)) return PickFolder(w, game);
      auto* chooser = qobject_cast<ui::SlotChooserDialog*>(w);
      QVERIFY(chooser != nullptr);
      offered << chooser->offersFolderChoice();
      if (chooser->offersFolderChoice())
        QTest::keyClick(chooser->folderButton(), Qt::Key_Return);  // the focus is on it
      else
        chooser->slotButton(3)->click();
    });
    QVERIFY(frame.runCommand(Command::Open));
    QCOMPARE(offered, (QList<bool>{true, false}));
    QCOMPARE(frame.windowTitle(), velo::test::SlotTitle(3));
    QVERIFY(velo::test::SaveLoadedIn(frame));
  }

  // The folder at start: --dir, the current folder with a slot file, the
  // remembered folder while it exists, else the current folder.
  void startFolder_data() {
    QTest::addColumn<bool>("dirGiven");
    QTest::addColumn<bool>("currentHasSlot");
    QTest::addColumn<QString>("remembered");  // "game", "gone" or ""
    QTest::addColumn<QString>("expected");    // "start" or "game"
    QTest::newRow("remembered folder from an empty current one") << false << false << "game" << "game";
    QTest::newRow("current folder with a slot file") << false << true << "game" << "start";
    QTest::newRow("--dir wins over the remembered folder") << true << false << "game" << "start";
    QTest::newRow("remembered folder gone") << false << false << "gone" << "start";
    QTest::newRow("nothing remembered") << false << false << "" << "start";
  }
  void startFolder() {
    QFETCH(bool, dirGiven);
    QFETCH(bool, currentHasSlot);
    QFETCH(QString, remembered);
    QFETCH(QString, expected);
    FixtureFolder fixture;
    const QString start = fixture.FilePath(QStringLiteral("start"));
    const QString game = fixture.FilePath(QStringLiteral("game"));
    QVERIFY(QDir().mkpath(game));
    QVERIFY(velo::test::WriteSlotSaves(start, currentHasSlot ? std::vector<int>{1} : std::vector<int>{}));
    if (remembered == QLatin1String("game")) settings::setGameFolder(game);
    if (remembered == QLatin1String("gone")) settings::setGameFolder(fixture.FilePath(QStringLiteral("gone")));
    QDir::setCurrent(start);

    Application app;
    app.setFolderGiven(dirGiven);
    WindowDriver unexpected([](QWidget* w) { QFAIL(qPrintable(velo::test::ClassName(w))); });
    QVERIFY(app.start(QString()));
    app.mainWindow()->setShowFarewell(false);
    QCOMPARE(QFileInfo(app.mainWindow()->gameFolder()), QFileInfo(expected == QLatin1String("game") ? game : start));
    // The game folder is the window's: the process stays where it started.
    QCOMPARE(QFileInfo(QDir::currentPath()), QFileInfo(start));
  }

  // The last slot comes back at start only when asked for.
  void reopenLastSlot_data() {
    QTest::addColumn<bool>("reopen");
    QTest::addColumn<int>("lastSlot");
    QTest::addColumn<int>("loaded");  // 0: none
    QTest::newRow("switched on") << true << 3 << 3;
    QTest::newRow("off by default") << false << 3 << 0;
    QTest::newRow("slot file gone") << true << 4 << 0;
  }
  void reopenLastSlot() {
    QFETCH(bool, reopen);
    QFETCH(int, lastSlot);
    QFETCH(int, loaded);
    FixtureFolder fixture;
    fixture.WriteSlot(3, velo::test::SlotSave(3));
    if (reopen) settings::setReopenLastSlot(true);
    settings::setLastSlot(lastSlot);
    Application app;
    WindowDriver unexpected([](QWidget* w) { QFAIL(qPrintable(velo::test::ClassName(w))); });
    QVERIFY(app.start(QString()));
    MainWindow* frame = app.mainWindow();
    frame->setShowFarewell(false);
    QCOMPARE(velo::test::SaveLoadedIn(*frame), loaded != 0);
    if (loaded != 0) QCOMPARE(frame->windowTitle(), velo::test::SlotTitle(loaded));
    else QCOMPARE(frame->windowTitle(), U("Velo 장수탐색기 - Ver1104+4"));
    QCOMPARE(frame->action(Command::ToggleReopenLastSlot)->isChecked(), reopen);
  }

  // ------------------------------------------------------------ automatic reload

  // The game saves into the open slot by writing a new file over it: the
  // list is read again once, with the header clicks applied again, the
  // selected officer still selected and current at the same height, and a
  // note in the status bar.
  void gameSaveReloadsAndKeepsTheView() {
    LoadedWindow window({.saves = {{1, velo::test::FullSave(7)}}, .show = WindowSetup::Show::Exposed,
                         .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    velo::test::SaveWatcherOf(frame)->setSettleTime(100);
    QVERIFY(velo::test::SaveWatcherOf(frame)->isWatching());
    OfficerTableView* view = velo::test::ListOf(frame);
    ClickHeader(view, COLUMN_MAX_ABILITY + 1);  // 최고무력, highest first
    ClickHeader(view, COLUMN_PLACE);            // then by place
    const int row = 300;
    view->selectOnly(row);
    view->scrollTo(view->model()->index(row, 0), QAbstractItemView::PositionAtCenter);
    const int top = view->rowViewportPosition(row);
    const QString name = view->model()->index(row, COLUMN_NAME).data().toString();
    const QString style = view->model()->index(row, COLUMN_STYLE_NAME).data().toString();

    // The game saves a later year (every age changes) and another officer
    // has been found (one row fewer, the rows below move up).
    const OfficerList before = CoreList("Saveda01.s6");
    const int found = ui::fromCp949(before.rows().GetCell(0, COLUMN_NAME)) == name ? 1 : 0;
    SaveBuilder changed = velo::test::FullSave(7);
    changed.Officer(found).Status(0);
    changed.DateText("191년 5월");
    ReplaceByRename(window.folder, 1, changed);

    QTRY_VERIFY_WITH_TIMEOUT(frame.statusBar()->currentMessage().contains(U("다시 읽었습니다")), 10000);
    OfficerList expected = CoreList("Saveda01.s6");
    expected.clickColumn(COLUMN_MAX_ABILITY + 1);
    expected.clickColumn(COLUMN_PLACE);
    QCOMPARE(view->model()->rowCount(), expected.rowCount());
    for (int r = 0; r < expected.rowCount(); ++r) {
      QCOMPARE(view->model()->index(r, COLUMN_NAME).data().toString(),
               ui::fromCp949(expected.rows().GetCell(r, COLUMN_NAME)));
    }
    QVERIFY(frame.windowTitle().startsWith(QStringLiteral("Saveda01(191")));
    const QModelIndex current = view->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(current.sibling(current.row(), COLUMN_NAME).data().toString(), name);
    QCOMPARE(current.sibling(current.row(), COLUMN_STYLE_NAME).data().toString(), style);
    QCOMPARE(view->selectedRows(), QList<int>{current.row()});
    QVERIFY(qAbs(view->rowViewportPosition(current.row()) - top) <= view->rowHeight(current.row()));
    const QHeaderView* header = view->horizontalHeader();
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), int(COLUMN_PLACE));
    QVERIFY(velo::test::SaveLoadedIn(frame));
  }

  void autoReloadCanBeTurnedOff() {
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QVERIFY(frame.action(Command::ToggleAutoReload)->isChecked());
    QVERIFY(frame.runCommand(Command::ToggleAutoReload));
    QVERIFY(!frame.action(Command::ToggleAutoReload)->isChecked());
    QVERIFY(!velo::test::SaveWatcherOf(frame)->isWatching());
    QVERIFY(!settings::autoReload());
    SaveBuilder changed = CompanySave();
    changed.Officer(10).Status(0);
    QVERIFY(WaitPastSettle(window.folder, 1, velo::test::SaveWatcherOf(frame)->settleTime(),
                           [&] { ReplaceByRename(window.folder, 1, changed); }));
    QCoreApplication::processEvents();
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 5);
    // F5 reads it by hand, as Ctrl+R does.
    QVERIFY(Activate(&frame));
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_F5);
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 4);
  }

  void otherSlotsAndFailedOpensDoNotReload() {
    LoadedWindow window({.saves = {{1, CompanySave()}, {2, velo::test::SlotSave(2)}},
                         .show = WindowSetup::Show::Exposed, .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    velo::test::SaveWatcherOf(frame)->setSettleTime(100);
    // Following the newest save opens another slot's save by itself (see the
    // follow test); turned off, only the slot shown is read again.
    frame.setFollowNewest(false);
    QSignalSpy reloads(velo::test::ListOf(frame)->model(), &QAbstractItemModel::modelReset);
    QVERIFY(WaitPastSettle(window.folder, 2, velo::test::SaveWatcherOf(frame)->settleTime(),
                           [&] { ReplaceByRename(window.folder, 2, velo::test::SlotSave(5)); }));
    QCoreApplication::processEvents();
    QCOMPARE(reloads.count(), 0);
    // After a failed Open no save is loaded, and nothing is watched.
    WindowDriver driver([&](QWidget* w) {
      QVERIFY(window.folder.RemoveSlot(2));
      qobject_cast<ui::SlotChooserDialog*>(w)->slotButton(2)->click();
    });
    QVERIFY(frame.runCommand(Command::Open));
    QVERIFY(!velo::test::SaveLoadedIn(frame));
    QVERIFY(!velo::test::SaveWatcherOf(frame)->isWatching());
  }

  // ------------------------------------------------------------ filter

  void filterAnswersBothQuestions_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("who is in 양양") << U("양양") << Names({"조운", "제갈량"});
    QTest::newRow("whose maximum 무력 is 90 or more") << U("최고무력>=90") << Names({"조운", "관우", "장비"});
    QTest::newRow("both") << U("양양 최고무력>=90") << Names({"조운"});
  }
  void filterAnswersBothQuestions() {
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Active, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QCOMPARE(frame.findChild<QLabel*>(QStringLiteral("ShownCount"))->text(), U("5 / 5명"));
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(velo::test::FilterFieldOf(frame)));
    velo::test::FilterFieldOf(frame)->insert(filter);  // as an input method commits it
    QCOMPARE(ShownNames(frame), shown);
    QCOMPARE(frame.findChild<QLabel*>(QStringLiteral("ShownCount"))->text(), QStringLiteral("%1 / 5명").arg(shown.size()));
    // Escape clears the line and every officer shows again.
    QTest::keyClick(velo::test::FilterFieldOf(frame), Qt::Key_Escape);
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 5);
    QCOMPARE(frame.findChild<QLabel*>(QStringLiteral("ShownCount"))->text(), U("5 / 5명"));
  }

  // A header click sorts all rows with the core's sort; the filtered view
  // shows the officers that pass, in that order.
  void sortingTheFilteredList() {
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    velo::test::FilterFieldOf(frame)->setText(U("최고무력>=90"));
    ClickHeader(velo::test::ListOf(frame), COLUMN_MAX_ABILITY + 1);
    OfficerList expected = CoreList("Saveda01.s6");
    expected.clickColumn(COLUMN_MAX_ABILITY + 1);
    const std::vector<int> passing = OfficerFilter("최고무력>=90").matchingRows(expected.rows());
    QCOMPARE(ShownNames(frame), ListNames(expected, passing));
    QCOMPARE(velo::test::OfficerListOf(frame).rowCount(), 5);  // the list keeps every row
    // Clearing the filter shows all rows in the sorted order.
    velo::test::FilterFieldOf(frame)->clear();
    std::vector<int> all{0, 1, 2, 3, 4};
    QCOMPARE(ShownNames(frame), ListNames(expected, all));
  }

  void brokenFilterSaysWhyAndHidesNothing() {
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    velo::test::FilterFieldOf(frame)->setText(U("힘>=90"));
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 5);
    QCOMPARE(frame.statusBar()->currentMessage(), U("'힘>=90': 모르는 항목입니다"));
    QVERIFY(velo::test::FilterFieldOf(frame)->toolTip().startsWith(U("'힘>=90': 모르는 항목입니다")));
    velo::test::FilterFieldOf(frame)->setText(U("양양"));
    QCOMPARE(frame.statusBar()->currentMessage(), QString());
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 2);
    QVERIFY(velo::test::FilterFieldOf(frame)->toolTip().contains(U("최고무력>=90")));
  }

  // Escape in the list clears the filter too; Enter in the line goes back to
  // the list with a current row, and Enter there opens that officer's card.
  void keysBetweenLineAndList() {
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Active, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_F, Qt::ControlModifier);
    velo::test::FilterFieldOf(frame)->insert(U("신야,양평"));
    QTest::keyClick(velo::test::FilterFieldOf(frame), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(velo::test::ListOf(frame)));
    QVERIFY(velo::test::ListOf(frame)->currentIndex().isValid());
    QList<OfficerCard> cards;
    {
      WindowDriver driver([&](QWidget* w) {
        if (auto* card = qobject_cast<ui::OfficerCardDialog*>(w)) cards << card->card();
        velo::test::CloseModal(w);
      });
      QTest::keyClick(velo::test::ListOf(frame), Qt::Key_Down);
      QTest::keyClick(velo::test::ListOf(frame), Qt::Key_Return);
    }
    QCOMPARE(cards.size(), 1);
    QCOMPARE(ui::fromCp949(cards[0].nameTitle), U("장비(익덕)"));  // the second row shown
    QVERIFY(Activate(&frame));  // the offscreen platform does not hand it back after a modal
    velo::test::ListOf(frame)->setFocus();
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_Escape);
    QVERIFY(velo::test::FilterFieldOf(frame)->text().isEmpty());
    QCOMPARE(velo::test::ListOf(frame)->model()->rowCount(), 5);
  }

  // The filter line is reached with Ctrl+F even when the toolbar is hidden.
  void ctrlFShowsAHiddenToolbar() {
    LoadedWindow window({.show = WindowSetup::Show::Active, .farewell = false});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QVERIFY(frame.runCommand(Command::ToggleToolBar));
    QVERIFY(velo::test::ToolBarOf(frame)->isHidden());
    QTest::keyClick(&frame, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(!velo::test::ToolBarOf(frame)->isHidden());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(velo::test::FilterFieldOf(frame)));
    QVERIFY(!velo::test::FilterFieldOf(frame)->accessibleName().isEmpty());
  }

  // ------------------------------------------------------------ selection, copy, export

  void firstRowIsCurrentAfterALoad() {
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Active, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QCOMPARE(velo::test::ListOf(frame)->currentIndex().row(), 0);
    QList<OfficerCard> cards;
    WindowDriver driver([&](QWidget* w) {
      if (auto* card = qobject_cast<ui::OfficerCardDialog*>(w)) cards << card->card();
      velo::test::CloseModal(w);
    });
    velo::test::ListOf(frame)->setFocus();
    QTest::keyClick(velo::test::ListOf(frame), Qt::Key_Return);
    QCOMPARE(cards.size(), 1);
    QCOMPARE(ui::fromCp949(cards[0].nameTitle), U("조운(자룡)"));
  }

  void selectedOfficersStayThroughASort() {
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    OfficerTableView* view = velo::test::ListOf(frame);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(view, 1));          // 관우
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, CellCenter(view, 3));     // 장비
    QCOMPARE(view->selectedRows(), (QList<int>{1, 3}));
    ClickHeader(view, COLUMN_CUR_ABILITY);  // 통솔, highest first: 제갈량 관우 장비 조운 방통
    QStringList selected;
    for (const int row : view->selectedRows()) selected << view->model()->index(row, COLUMN_NAME).data().toString();
    QCOMPARE(selected, Names({"관우", "장비"}));
    QCOMPARE(view->model()->index(view->currentIndex().row(), COLUMN_NAME).data().toString(), U("장비"));
  }

  void ctrlCCopiesTheSelectedRowsAsATable() {
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Active, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    OfficerTableView* view = velo::test::ListOf(frame);
    velo::test::FilterFieldOf(frame)->setText(U("양양,양평"));  // 조운, 제갈량, 장비
    view->setFocus();
    view->selectOnly(0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCenter(view, 2));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const std::vector<int> rows{0, 2, 3};  // the list's rows of the three shown
    const QString expected = QString::fromStdString(TabSeparatedRows(velo::test::OfficerListOf(frame).rows(), rows));
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(expected.startsWith(U("성    명\t자\t꿈\t소재\t")));
    QVERIFY(expected.contains(U("\n제갈량\t공명\t")));
    QVERIFY(!expected.contains(QStringLiteral("\t ")));  // no padding blanks
    // In the filter line Ctrl+C copies the line's text, not rows.
    velo::test::FilterFieldOf(frame)->setFocus();
    velo::test::FilterFieldOf(frame)->selectAll();
    QTest::keyClick(velo::test::FilterFieldOf(frame), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), U("양양,양평"));
  }

  // The rows' context menu: by the right button on a row, which it selects,
  // or by the menu key at the current row; it offers the card and the copy.
  void contextMenuOffersCardAndCopy() {
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Active, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    OfficerTableView* view = velo::test::ListOf(frame);
    auto* menu = frame.findChild<QMenu*>(QStringLiteral("RowMenu"));
    QCOMPARE(menu->actions(), (QList<QAction*>{frame.action(Command::OpenCard), frame.action(Command::CopyRows),
                                               frame.action(Command::ToggleWatch)}));
    const QPoint at = CellCenter(view, 2);
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &byMouse);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(view->selectedRows(), QList<int>{2});
    menu->hide();
    QList<OfficerCard> cards;
    {
      WindowDriver driver([&](QWidget* w) {
        if (auto* card = qobject_cast<ui::OfficerCardDialog*>(w)) cards << card->card();
        velo::test::CloseModal(w);
      });
      frame.action(Command::OpenCard)->trigger();
    }
    QCOMPARE(cards.size(), 1);
    QCOMPARE(ui::fromCp949(cards[0].nameTitle), U("제갈량(공명)"));
    QVERIFY(Activate(&frame));
    view->setFocus();
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(0, 0), view->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(view, &byKey);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->geometry().contains(view->viewport()->mapToGlobal(view->visualRect(view->currentIndex()).center())) ||
            menu->pos() == view->viewport()->mapToGlobal(view->visualRect(view->currentIndex()).center()));
    menu->hide();
    // A right click beside the rows opens nothing.
    const QRect last = view->visualRect(view->model()->index(4, 0));
    const QPoint below(last.center().x(), last.bottom() + 20);
    QContextMenuEvent outside(QContextMenuEvent::Mouse, below, view->viewport()->mapToGlobal(below));
    QCoreApplication::sendEvent(view->viewport(), &outside);
    QVERIFY(velo::test::DrainEvents());
    QVERIFY(!menu->isVisible());
  }

  // The export writes the rows shown as the command line's --list does.
  void exportWritesWhatTheCommandLineWrites_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("CSV") << int(MainWindow::ExportFormat::Csv);
    QTest::newRow("JSON") << int(MainWindow::ExportFormat::Json);
  }
  void exportWritesWhatTheCommandLineWrites() {
    QFETCH(int, format);
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    const bool json = format == int(MainWindow::ExportFormat::Json);
    const QString all = window.folder.FilePath(QStringLiteral("all.out"));
    QVERIFY(frame.exportShownRows(all, MainWindow::ExportFormat(format)));
    const QByteArray whole = ExportOutput("Saveda01.s6", json ? cli::Format::Json : cli::Format::Csv);
    QCOMPARE(ReadFile(all), whole);

    // Filtered and sorted: the rows shown, in the order shown.
    velo::test::FilterFieldOf(frame)->setText(U("양양"));
    ClickHeader(velo::test::ListOf(frame), COLUMN_NAME);
    const QString some = window.folder.FilePath(U("양양.out"));
    QVERIFY(frame.exportShownRows(some, MainWindow::ExportFormat(format)));
    const QByteArray part = ReadFile(some);
    const int jo = part.indexOf(U("조운").toUtf8());
    const int je = part.indexOf(U("제갈량").toUtf8());
    QVERIFY(jo > 0 && je > 0);
    QVERIFY(je < jo);  // 제갈량 before 조운 by their bytes
    QVERIFY(!part.contains(U("관우").toUtf8()));
    if (!json) QCOMPARE(part.count("\r\n"), 3);  // header and two rows
  }

  // No save is ever written, and a file that cannot be written says so.
  void exportRefusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("a slot file's name") << "Saveda01.s6" << U("세이브화일의 이름으로는 내보낼 수 없습니다: ");
    QTest::newRow("a folder that is not there") << "missing/list.csv" << U("화일을 쓸 수 없습니다: ");
    QTest::newRow("a folder's name") << "sub" << U("화일을 쓸 수 없습니다: ");
  }
  void exportRefusals() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    LoadedWindow window({.saves = {{1, CompanySave()}}, .farewell = false, .openSlot = 1});
    QVERIFY(window.Ready());
    QVERIFY(QDir(window.folder.Path()).mkdir(QStringLiteral("sub")));
    const QByteArray save = ReadFile(window.folder.FilePath(QStringLiteral("Saveda01.s6")));
    QStringList texts;
    WindowDriver driver([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) texts << box->text();
      velo::test::CloseModal(w);
    });
    QVERIFY(!window.frame.exportShownRows(window.folder.FilePath(name), MainWindow::ExportFormat::Csv));
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].startsWith(message), qPrintable(texts[0]));
    QCOMPARE(ReadFile(window.folder.FilePath(QStringLiteral("Saveda01.s6"))), save);
  }

  // The 화일 menu's command: a save dialog; the name's ending picks the format.
  void exportThroughTheFileDialog() {
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    const QString target = window.folder.FilePath(QStringLiteral("list.json"));
    // The name is typed into the dialog's name line as a person would:
    // selectFile() leaves that line alone once it has the focus, which the
    // dialog gives it at some point after it shows. A dialog still open is
    // handed back on the next poll.
    ModalDriver driver(
        [&](QWidget* w) {
          auto* dialog = qobject_cast<QFileDialog*>(w);
          QVERIFY(dialog != nullptr);
          QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
          auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          QVERIFY(name != nullptr);
          name->setText(target);
          if (dialog->selectedFiles().value(0) == target) QMetaObject::invokeMethod(dialog, "accept");
        },
        ModalDriver::LeftOpen::HandAgain);
    QVERIFY(window.frame.runCommand(Command::ExportList));
    QCOMPARE(ReadFile(target), ExportOutput("Saveda01.s6", cli::Format::Json));
    QVERIFY(window.frame.statusBar()->currentMessage().startsWith(U("장수 5명을 내보냈습니다")));
  }

  // ------------------------------------------------------------ memory and fit

  void barsAndTogglesAreRemembered() {
    LoadedWindow window({.show = WindowSetup::Show::Exposed, .farewell = false});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QVERIFY(frame.runCommand(Command::ToggleToolBar));
    QVERIFY(frame.runCommand(Command::ToggleStatusBar));
    QVERIFY(frame.runCommand(Command::ToggleAutoReload));
    QVERIFY(frame.runCommand(Command::ToggleReopenLastSlot));
    QVERIFY(frame.runCommand(Command::ToggleFollowNewest));
    QVERIFY(!settings::followNewest());
    QVERIFY(!settings::toolBarVisible());
    QVERIFY(!settings::statusBarVisible());
    QVERIFY(!settings::autoReload());
    QVERIFY(settings::reopenLastSlot());

    MainWindow next;
    next.setShowFarewell(false);
    next.applyRememberedSettings();
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QVERIFY(velo::test::ToolBarOf(next)->isHidden());
    QVERIFY(next.statusBar()->isHidden());
    QVERIFY(!next.autoReload());
    QVERIFY(!next.action(Command::ToggleToolBar)->isChecked());
    QVERIFY(!next.action(Command::ToggleAutoReload)->isChecked());
    QVERIFY(next.action(Command::ToggleReopenLastSlot)->isChecked());
    QVERIFY(!next.action(Command::ToggleFollowNewest)->isChecked());
  }

  void geometryIsRememberedAndFitsTheScreen() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
      MainWindow frame;
      frame.setShowFarewell(false);
      frame.setGeometry(area.left() + 20, area.top() + 30, area.width() / 2, area.height() / 2);
      frame.show();
      QVERIFY(QTest::qWaitForWindowExposed(&frame));
      frame.close();
    }
    MainWindow again;
    again.setShowFarewell(false);
    again.applyRememberedSettings();
    QCOMPARE(again.geometry().size(), QSize(area.width() / 2, area.height() / 2));

    // Larger than the screen, or beyond its edge: shrunk and moved inside.
    again.setGeometry(area.left() + 100, area.top() + 100, area.width() + 300, area.height() + 200);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    again.fitToScreen();
    QVERIFY2(area.contains(again.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(again.frameGeometry().x())
                                                                   .arg(again.frameGeometry().y())
                                                                   .arg(again.frameGeometry().width())
                                                                   .arg(again.frameGeometry().height())));
    QVERIFY(again.statusBar()->isVisible());
  }

  // ------------------------------------------------------------ tooltips

  void cutOffCellsShowTheirTextAsATooltip() {
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Active, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    OfficerTableView* view = velo::test::ListOf(window.frame);
    view->horizontalHeader()->resizeSection(COLUMN_CUR_AVERAGE, 14);
    const QPoint at = CellCenter(view, 0, COLUMN_CUR_AVERAGE);
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), view->model()->index(0, COLUMN_CUR_AVERAGE).data().toString().trimmed());
    QToolTip::hideText();
  }

  // ------------------------------------------------------------ small departures

  // A grey menu item shows its prompt under the pointer and under the arrow
  // keys as an enabled one does; Enter on it does nothing.
  void greyMenuItemsShowTheirPrompt() {
    LoadedWindow window({.show = WindowSetup::Show::Active, .farewell = false});
    QVERIFY(window.Ready());
    MainWindow& frame = window.frame;
    QMenu* file = velo::test::MenuOf(frame, 0);
    file->popup(frame.mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(file->isVisible());
    QAction* reload = frame.action(Command::Reload);
    QVERIFY(!reload->isEnabled());
    QTest::mouseMove(file, file->actionGeometry(reload).center());
    QTRY_COMPARE(frame.statusBar()->currentMessage(), U("현재 화일을 다시 읽는다."));
    QTest::mouseMove(file, file->actionGeometry(file->actions().value(2)).center());  // a separator
    QTRY_COMPARE(frame.statusBar()->currentMessage(), QString());
    QTest::mouseMove(file, file->actionGeometry(frame.action(Command::OpenNext)).center());
    QTRY_COMPARE(frame.statusBar()->currentMessage(), U("다음 화일을 읽는다."));
    file->hide();
    QTRY_COMPARE(frame.statusBar()->currentMessage(), QString());

    // From the keyboard: Alt+F, then Down until the grey Reload is highlighted.
    QTest::keyClick(&frame, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    for (int step = 0; step < file->actions().size() && file->activeAction() != reload; ++step)
      QTest::keyClick(file, Qt::Key_Down);
    QCOMPARE(file->activeAction(), reload);
    QTRY_COMPARE(frame.statusBar()->currentMessage(), U("현재 화일을 다시 읽는다."));
    QSignalSpy triggered(reload, &QAction::triggered);
    QTest::keyClick(file, Qt::Key_Return);
    QCOMPARE(triggered.count(), 0);
    QVERIFY(!velo::test::SaveLoadedIn(frame));
    file->hide();
  }

  // The About item names no key, as its label has none; Ctrl+A opens it.
  void aboutItemShowsNoKey() {
    MainWindow frame;
    QAction* about = frame.action(Command::ShowAbout);
    QVERIFY(about->shortcut().isEmpty());
    QVERIFY(!about->text().contains(QLatin1Char('\t')));
    // Every other menu item with a key names it after a tab in its label.
    for (int p = 0; p < MENU_POPUP_COUNT; ++p) {
      for (QAction* item : velo::test::MenuOf(frame, p)->actions()) {
        if (!item->shortcut().isEmpty()) QVERIFY2(item->text().contains(QLatin1Char('\t')), qPrintable(item->text()));
      }
    }
  }

  void onlyTheLeftButtonDoubleClickOpensTheCard_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("cards");
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
  }
  void onlyTheLeftButtonDoubleClickOpensTheCard() {
    QFETCH(int, button);
    QFETCH(int, cards);
    LoadedWindow window({.saves = {{1, CompanySave()}}, .show = WindowSetup::Show::Exposed, .farewell = false,
                         .openSlot = 1});
    QVERIFY(window.Ready());
    OfficerTableView* view = velo::test::ListOf(window.frame);
    const QPoint at = CellCenter(view, 1, 5);
    WindowDriver driver([](QWidget* w) { velo::test::CloseModal(w); });
    QTest::mouseClick(view->viewport(), Qt::MouseButton(button), Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::MouseButton(button), Qt::NoModifier, at);
    QVERIFY(velo::test::DrainEvents());
    window.frame.findChild<QMenu*>(QStringLiteral("RowMenu"))->hide();
    QCOMPARE(driver.Handled(), cards);
  }

private:
  QTemporaryDir m_profile;
};

QTEST_MAIN(AppCompanionTest)
#include "app_companion_test.moc"
