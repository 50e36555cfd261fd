/*
 * The main window assembled from parts: the officer list model and table view, CommandActions for
 * menus, toolbar and status bar, and helper objects for loading, filtering, row actions, dialogs,
 * export, auto-reload and exit. Every command action is connected to its handler and then to
 * updateCommandStates, so enabled and check states follow each command. m_saveLoaded, set through
 * setSaveLoaded, gates the save-dependent commands, the empty-list hint and the save the reloader
 * watches. Files arrive through open (the slot chooser), drops and openDocumentFile, and each path
 * ends in openSave.
 */
#include "main_window.h"

#include "app_icon.h"
#include "auto_reloader.h"
#include "command_actions.h"
#include "dialog_support.h"
#include "empty_list_hint.h"
#include "exit_sequence.h"
#include "file_drop_target.h"
#include "filter_field.h"
#include "list_filter_bar.h"
#include "messages.h"
#include "newest_save_follower.h"
#include "officer_list_model.h"
#include "officer_table_view.h"
#include "recent_files.h"
#include "regular_file.h"
#include "row_actions.h"
#include "save_loader.h"
#include "save_watcher.h"
#include "settings.h"
#include "slot_chooser_dialog.h"
#include "watch_marks.h"
#include "window_dialogs.h"
#include "window_fit.h"
#include "window_voice.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <filesystem>

namespace velo::app {

// The parentless form starts with an empty game folder.
MainWindow::MainWindow(QWidget* parent) : MainWindow(std::string(), parent) {}

MainWindow::MainWindow(const std::string& gameFolder, QWidget* parent)
    : QMainWindow(parent), m_gameFolder(gameFolder) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowIcon(res::AppIcon());
  setContextMenuPolicy(Qt::NoContextMenu);

  m_model = new OfficerListModel(m_session, this);
  // The view gets the width file's path inside the game folder as it stands at construction.
  m_view = new OfficerTableView(m_model, inGameFolder(WIDTH_FILE_NAME), this);
  setCentralWidget(m_view);
  m_commands = new CommandActions(this, m_view, m_menuStyle);
  // The toolbar and status bar belong to CommandActions and are taken before createParts, which
  // hands them to the filter bar, loader, row actions and exporter.
  m_toolBar = m_commands->toolBar();
  m_statusBar = m_commands->statusBar();
  // createParts runs before connectCommands, whose connections use m_loader, m_dialogs and m_rows.
  createParts();
  connectCommands();

  setWindowTitle(QString::fromStdString(msg::StartTitle()));
  connect(new FileDropTarget(this), &FileDropTarget::filesDropped, this, [this](const std::vector<std::string>& files) {
    for (const std::string& file : files) openDocumentFile(file);
  });
  updateCommandStates();

  // Wide enough for the columns as they start, within the screen with the
  // frame the window manager will add.
  int width = 0;
  for (int w : m_view->columnWidths()) width += w;
  width += 2 * m_view->frameWidth() + 40;
  int height = 600;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The estimated frame margins come off the available area, so the framed window fits the
    // screen.
    const QRect area = screen->availableGeometry() - EstimatedFrameMargins();
    width = std::min(width, area.width());
    height = std::min(height, area.height());
  }
  resize(width, height);
  new FrameFitter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::createParts() {
  m_watchMarks = new WatchMarks(m_model, this);
  m_loader = new SaveLoader(m_model, m_view, m_watchMarks, m_gameFolder, m_statusBar, this);
  // Each load shown redraws the count and updates what the reloader watches.
  connect(m_loader, &SaveLoader::loaded, this, &MainWindow::saveShown);
  connect(m_view, &OfficerTableView::columnClicked, this, &MainWindow::clickColumn);
  m_filterBar = new ListFilterBar(m_model, m_view, m_toolBar, m_statusBar, this);
  m_rows = new RowActions(m_commands, m_model, m_view, m_watchMarks, m_statusBar, this);
  // After RowActions refilters the rows, the count is redrawn.
  connect(m_rows, &RowActions::rowsRefiltered, m_filterBar, &ListFilterBar::updateCount);
  m_dialogs = new WindowDialogs(m_model, this);
  // The view speaks of the rows it shows; the card reads the list's row.
  connect(m_view, &OfficerTableView::cardRequested, this, [this](int shown) { openCard(m_model->listRow(shown)); });
  m_exporter = new ListExporter(m_session.list(), m_model, m_statusBar, this);
  m_reloader = new AutoReloader(this);
  connect(m_reloader, &AutoReloader::saveChanged, this, &MainWindow::reloadKeepingView);
  connect(m_reloader, &AutoReloader::newSaveWritten, this, &MainWindow::openNewSave);
  m_exit = new ExitSequence(this, m_view, m_reloader, m_watchMarks, m_gameFolder);
  new WindowVoice(m_toolBar, m_filterBar->field(), this);
  m_emptyHint = new EmptyListHint(m_view);
  connect(m_emptyHint, &EmptyListHint::folderRequested, this, &MainWindow::chooseGameFolder);
  // updateEmptyHint tests m_emptyHint for null, so calls made before the hint exists do nothing.
  updateEmptyHint();
}

void MainWindow::connectCommands() {
  connect(m_commands, &CommandActions::keyPressed, this, [this](Command command) { runCommand(command); });
  connect(m_commands, &CommandActions::menuAboutToShow, this, &MainWindow::updateCommandStates);
  // Connects a command's action to a receiver and slot; the receiver is the connection's context,
  // so the connection ends when that object is deleted.
  const auto on = [this](Command command, auto receiver, auto slot) {
    connect(action(command), &QAction::triggered, receiver, slot);
  };
  on(Command::Open, this, &MainWindow::open);
  // -1 and +1 step to the previous and next slot through the loader.
  on(Command::OpenPrevious, m_loader, [this] { m_loader->stepSlot(-1); });
  on(Command::Reload, m_loader, [this] {
    // Reload does nothing while no save is loaded, even when triggered directly.
    if (m_saveLoaded) m_loader->reload();
  });
  on(Command::OpenNext, m_loader, [this] { m_loader->stepSlot(+1); });
  on(Command::Exit, this, &QWidget::close);
  on(Command::ToggleToolBar, this, &MainWindow::toggleToolBar);
  on(Command::ToggleStatusBar, this, &MainWindow::toggleStatusBar);
  on(Command::ShowSearchFromMenu, m_dialogs, &WindowDialogs::showSearch);
  on(Command::ShowSearch, m_dialogs, &WindowDialogs::showSearch);
  on(Command::ShowQuizFromMenu, m_dialogs, &WindowDialogs::showQuiz);
  on(Command::ShowQuiz, m_dialogs, &WindowDialogs::showQuiz);
  on(Command::ShowTreasuresFromMenu, m_dialogs, &WindowDialogs::showTreasures);
  on(Command::ShowTreasures, m_dialogs, &WindowDialogs::showTreasures);
  on(Command::ShowAbout, m_dialogs, &WindowDialogs::showAbout);
  on(Command::ShowChanges, m_dialogs, &WindowDialogs::showChanges);
  on(Command::OpenCard, m_dialogs, [this] { m_dialogs->openCard(m_rows->currentListRow()); });
  on(Command::ChooseGameFolder, this, &MainWindow::chooseGameFolder);
  on(Command::ExportList, this, &MainWindow::exportList);
  on(Command::ToggleAutoReload, this, &MainWindow::toggleAutoReload);
  on(Command::ToggleReopenLastSlot, this, &MainWindow::toggleReopenLastSlot);
  on(Command::ToggleFollowNewest, this, &MainWindow::toggleFollowNewest);
  on(Command::ToggleWatch, m_rows, &RowActions::toggleWatch);
  on(Command::FocusFilter, this, &MainWindow::focusFilter);
  on(Command::CopyRows, m_rows, &RowActions::copy);
  // Whatever a command did, the enabled states and check marks follow it.
  for (const CommandInfo& command : Commands) on(command.command, this, &MainWindow::updateCommandStates);
}

QString MainWindow::gameFolder() const { return m_gameFolder.path(); }
std::string MainWindow::inGameFolder(const std::string& name) const { return m_gameFolder.file(name); }

QAction* MainWindow::action(Command command) const { return m_commands->action(command); }

bool MainWindow::isCommandEnabled(Command command) const {
  // Always-enabled commands, or any command once a save is loaded.
  return CommandRow(command).enabling == Enabling::Always || m_saveLoaded;
}

void MainWindow::updateCommandStates() {
  // Every entry of Commands must have an action, since action()'s result is used without a check.
  for (const CommandInfo& command : Commands) action(command.command)->setEnabled(isCommandEnabled(command.command));
  action(Command::ToggleToolBar)->setChecked(!m_toolBar->isHidden());
  action(Command::ToggleStatusBar)->setChecked(!m_statusBar->isHidden());
  action(Command::ToggleAutoReload)->setChecked(autoReload());
  action(Command::ToggleReopenLastSlot)->setChecked(settings::reopenLastSlot());
  action(Command::ToggleFollowNewest)->setChecked(followNewest());
}

bool MainWindow::runCommand(Command command) {
  if (!isCommandEnabled(command)) return false;
  // trigger runs the same connections as a menu item: the handler, then the state refresh.
  action(command)->trigger();
  return true;
}

void MainWindow::setSaveLoaded(bool loaded) {
  // The flag is set first because the hint, the watcher and the command states all read it.
  m_saveLoaded = loaded;
  updateEmptyHint();
  watchLoadedSave();
  updateCommandStates();
}

LoadResult MainWindow::loadSave(const std::string& path) {
  // A relative path is taken inside the game folder, so a bare slot file name means that slot in
  // the current game folder.
  return m_loader->open(std::filesystem::path(path).is_absolute() ? path : inGameFolder(path));
}

void MainWindow::saveShown() {
  m_filterBar->updateCount();
  watchLoadedSave();
}

LoadResult MainWindow::openSave(const std::string& path) {
  const LoadResult result = loadSave(path);
  // Any failed load clears m_saveLoaded, even when an earlier list stays in the view.
  setSaveLoaded(result == LOAD_OK);
  if (result != LOAD_OK) setWindowTitle(ui::fromUtf8(msg::kOpenErrorTitle));
  return result;
}

void MainWindow::open() {
  // A folder without saves offers the folder choice; the chooser then reads
  // the folder chosen.
  for (;;) {
    // The chooser is built anew on each pass, so after a folder change it reads the new folder.
    ui::SlotChooserDialog chooser(m_gameFolder.bytes());
    const int result = chooser.exec();
    if (result == ui::SlotChooserDialog::ChooseFolder) {
      // The loop goes round again only after a new folder was accepted; cancelling either dialog
      // ends it.
      if (!askGameFolder()) return;
      continue;
    }
    if (result != QDialog::Accepted) return;
    openSave(chooser.path());
    return;
  }
}

LoadResult MainWindow::openDocumentFile(const QString& path) {
  return openDocumentFile(QFile::encodeName(path).toStdString());
}

LoadResult MainWindow::openDocumentFile(const std::string& path) {
  namespace fs = std::filesystem;
  // Opened without blocking and checked on the descriptor: a FIFO or device
  // under the name is refused, not waited on.
  if (ProbeRegularFile(path) != FileStatus::Ok) {
    ui::showMessage(ui::fromUtf8(msg::kCannotOpenDocument) + ui::printablePath(path));
    return LOAD_CANNOT_OPEN;
  }
  std::error_code ec;
  const fs::path absolute = fs::absolute(fs::path(path), ec);
  // A slot file is read by its slot name in its own folder; any other name
  // takes the "not a save" answer of the loading path. Names stay the file
  // system's bytes throughout.
  const std::string folder = FolderOfSave(path);
  // A slot file moves the game folder to its own folder before the load, so loadSave resolves the
  // bare name there.
  if (!folder.empty()) m_gameFolder.moveTo(folder);
  // Example: a slot file in /g opens by its name alone, resolved in /g; any other file passes its
  // absolute path and gets the loader's not-a-save answer.
  const std::string name = !folder.empty() ? absolute.filename().string() : absolute.string();
  const LoadResult result = openSave(name);
  if (result == LOAD_OK) {
    AddToRecentFileList(QFile::decodeName(QByteArray::fromStdString(absolute.string())));
  } else if (result == LOAD_CANNOT_OPEN) {
    // Only LOAD_CANNOT_OPEN gets this message; other failures leave the error title that openSave
    // set.
    ui::showMessage(ui::fromUtf8(msg::kCannotOpenDocument) + ui::printablePath(path));
  }
  return result;
}

void MainWindow::clickColumn(int column) { m_loader->clickColumn(column); }
void MainWindow::openCard(int row) { m_dialogs->openCard(row); }

void MainWindow::toggleToolBar() {
  m_toolBar->setVisible(m_toolBar->isHidden());
  // The new visibility is stored in the settings.
  settings::setToolBarVisible(!m_toolBar->isHidden());
  updateCommandStates();
}

void MainWindow::toggleStatusBar() {
  m_statusBar->setVisible(m_statusBar->isHidden());
  settings::setStatusBarVisible(!m_statusBar->isHidden());
  updateCommandStates();
}

void MainWindow::focusFilter() {
  // The filter line sits on the toolbar, so a hidden toolbar is shown first, and that choice is
  // stored like a toggle.
  if (m_toolBar->isHidden()) toggleToolBar();
  m_filterBar->focus();
}

void MainWindow::updateEmptyHint() {
  // A failed open can leave an earlier list in place: the note is for an empty list only.
  if (m_emptyHint != nullptr) m_emptyHint->showFor(!m_saveLoaded && m_session.rowCount() == 0, m_gameFolder.bytes());
}

bool MainWindow::exportShownRows(const QString& path, ExportFormat format, const ReplaceQuestion& mayReplace) {
  return m_exporter->exportShownRows(path, format, mayReplace);
}

void MainWindow::exportList() { m_exporter->exportList(gameFolder()); }

bool MainWindow::setGameFolder(const QString& folder) {
  // A folder that m_gameFolder refuses changes nothing and gives false.
  if (!m_gameFolder.choose(folder)) return false;
  // The save shown stays the one Reload and the watcher read, by its own
  // path; a save of the new folder is read once it is opened.
  m_statusBar->showMessage(QStringLiteral("게임 폴더: ") + m_gameFolder.forPeople(), 10000);
  updateEmptyHint();
  return true;
}

bool MainWindow::askGameFolder() {
  const QString folder = m_gameFolder.ask(this);
  // An empty answer gives false without calling setGameFolder.
  return !folder.isEmpty() && setGameFolder(folder);
}

void MainWindow::chooseGameFolder() {
  // The slot chooser opens only after a folder was accepted.
  if (askGameFolder()) open();
}

void MainWindow::setAutoReload(bool on) {
  m_reloader->setOn(on);
  watchLoadedSave();
  updateCommandStates();
}

void MainWindow::toggleAutoReload() { setAutoReload(!autoReload()); }

void MainWindow::setFollowNewest(bool on) {
  m_reloader->setFollowNewest(on);
  watchLoadedSave();
  updateCommandStates();
}

void MainWindow::toggleFollowNewest() { setFollowNewest(!followNewest()); }

void MainWindow::toggleReopenLastSlot() {
  settings::setReopenLastSlot(!settings::reopenLastSlot());
  updateCommandStates();
}

void MainWindow::watchLoadedSave() {
  // With no save loaded the reloader is given an empty path.
  if (m_reloader != nullptr) m_reloader->watch(m_saveLoaded ? m_session.path() : std::string(), m_session.slot());
}

NewestSaveFollower* MainWindow::newestSaveFollower() const { return m_reloader->newestSaveFollower(); }
bool MainWindow::autoReload() const { return m_reloader->isOn(); }
bool MainWindow::followNewest() const { return m_reloader->followsNewest(); }

void MainWindow::reloadKeepingView() {
  // Change signals arriving while no save is loaded are ignored.
  if (m_saveLoaded) m_loader->reloadKeepingView();
}

void MainWindow::openNewSave(int slot) {
  // A new save is opened only while a save is loaded and both auto-reload and following the newest
  // are on.
  if (m_saveLoaded && autoReload() && followNewest()) m_loader->openNewSave(slot);
}

void MainWindow::applyRememberedSettings() {
  const QByteArray geometry = settings::windowGeometry();
  // An empty stored geometry leaves the size set in the constructor.
  if (!geometry.isEmpty()) restoreGeometry(geometry);
  m_toolBar->setVisible(settings::toolBarVisible());
  m_statusBar->setVisible(settings::statusBarVisible());
  m_reloader->applyRemembered();
  // The reloader's remembered settings are applied before the watch is renewed, so the watch
  // follows them.
  watchLoadedSave();
  fitToScreen();
  updateCommandStates();
}

void MainWindow::fitToScreen() { FitToScreen(this); }

void MainWindow::setShowFarewell(bool show) { m_exit->setShowFarewell(show); }
bool MainWindow::runExitSequence() { return m_exit->run(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  const bool first = runExitSequence();
  // The close is always accepted; closed is emitted only when this call ran the exit sequence.
  event->accept();
  if (first) emit closed();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (m_fittedOnce) return;
  // The flag is set before the deferred call, so a second show while it waits adds no second fit.
  m_fittedOnce = true;
  // Once the window manager has framed the window, the frame counts too.
  QTimer::singleShot(0, this, &MainWindow::fitToScreen);
}

}  // namespace velo::app
