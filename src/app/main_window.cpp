#include "main_window.h"

#include "about_dialog.h"
#include "auto_reloader.h"
#include "command_actions.h"
#include "app_icon.h"
#include "dialog_support.h"
#include "farewell_dialog.h"
#include "icons.h"
#include "messages.h"
#include "name_search_dialog.h"
#include "officer_card.h"
#include "officer_card_dialog.h"
#include "officer_list_model.h"
#include "officer_table_view.h"
#include "quiz_answers_dialog.h"
#include "recent_files.h"
#include "regular_file.h"
#include "slot_chooser_dialog.h"
#include "slots.h"
#include "treasure_catalog_dialog.h"
#include "cells.h"
#include "empty_list_hint.h"
#include "file_drop_target.h"
#include "filter_field.h"
#include "list_exporter.h"
#include "list_view_state.h"
#include "save_changes_dialog.h"
#include "newest_save.h"
#include "newest_save_follower.h"
#include "save_watcher.h"
#include "watch_marks.h"
#include "settings.h"
#include "tab_separated.h"
#include "window_fit.h"
#include "window_voice.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QShortcut>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <filesystem>
#include <string>
#include <vector>

namespace velo::app {

MainWindow::MainWindow(QWidget* parent) : MainWindow(std::string(), parent) {}

MainWindow::MainWindow(const std::string& gameFolder, QWidget* parent)
    : QMainWindow(parent), m_gameFolder(gameFolder) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowIcon(res::AppIcon());
  setContextMenuPolicy(Qt::NoContextMenu);

  m_model = new OfficerListModel(m_session, this);
  m_view = new OfficerTableView(m_model, inGameFolder(WIDTH_FILE_NAME), this);
  setCentralWidget(m_view);
  connect(m_view, &OfficerTableView::columnClicked, this, &MainWindow::clickColumn);
  // The view speaks of the rows it shows; the card reads the list's row.
  connect(m_view, &OfficerTableView::cardRequested, this, [this](int shown) { openCard(m_model->listRow(shown)); });

  m_commands = new CommandActions(this, m_view, m_menuStyle);
  m_toolBar = m_commands->toolBar();
  m_statusBar = m_commands->statusBar();
  connectCommands();
  createCompanion();

  setDocumentTitle(ui::fromUtf8(msg::kDocName));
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
    const QRect area = screen->availableGeometry() - EstimatedFrameMargins();
    width = std::min(width, area.width());
    height = std::min(height, area.height());
  }
  resize(width, height);
  new FrameFitter(this);
}

MainWindow::~MainWindow() = default;

QString MainWindow::gameFolder() const { return m_gameFolder.path(); }

std::string MainWindow::inGameFolder(const std::string& name) const { return m_gameFolder.file(name); }

void MainWindow::connectCommands() {
  connect(m_commands, &CommandActions::keyPressed, this, [this](Command command) { runCommand(command); });
  connect(m_commands, &CommandActions::menuAboutToShow, this, &MainWindow::updateCommandStates);
  connect(action(Command::Open), &QAction::triggered, this, &MainWindow::open);
  connect(action(Command::OpenPrevious), &QAction::triggered, this, &MainWindow::openPrevious);
  connect(action(Command::Reload), &QAction::triggered, this, &MainWindow::reload);
  connect(action(Command::OpenNext), &QAction::triggered, this, &MainWindow::openNext);
  connect(action(Command::Exit), &QAction::triggered, this, &QWidget::close);
  connect(action(Command::ToggleToolBar), &QAction::triggered, this, &MainWindow::toggleToolBar);
  connect(action(Command::ToggleStatusBar), &QAction::triggered, this, &MainWindow::toggleStatusBar);
  connect(action(Command::ShowSearchFromMenu), &QAction::triggered, this, &MainWindow::showSearch);
  connect(action(Command::ShowSearch), &QAction::triggered, this, &MainWindow::showSearch);
  connect(action(Command::ShowQuizFromMenu), &QAction::triggered, this, &MainWindow::showQuiz);
  connect(action(Command::ShowQuiz), &QAction::triggered, this, &MainWindow::showQuiz);
  connect(action(Command::ShowTreasuresFromMenu), &QAction::triggered, this, &MainWindow::showTreasures);
  connect(action(Command::ShowTreasures), &QAction::triggered, this, &MainWindow::showTreasures);
  connect(action(Command::ShowAbout), &QAction::triggered, this, &MainWindow::showAbout);
  connect(action(Command::ChooseGameFolder), &QAction::triggered, this, &MainWindow::chooseGameFolder);
  connect(action(Command::ExportList), &QAction::triggered, this, &MainWindow::exportList);
  connect(action(Command::ToggleAutoReload), &QAction::triggered, this, &MainWindow::toggleAutoReload);
  connect(action(Command::ToggleReopenLastSlot), &QAction::triggered, this, &MainWindow::toggleReopenLastSlot);
  connect(action(Command::ToggleFollowNewest), &QAction::triggered, this, &MainWindow::toggleFollowNewest);
  connect(action(Command::ToggleWatch), &QAction::triggered, this, &MainWindow::toggleWatch);
  connect(action(Command::FocusFilter), &QAction::triggered, this, &MainWindow::focusFilter);
  connect(action(Command::CopyRows), &QAction::triggered, this, &MainWindow::copySelectedRows);
  connect(action(Command::OpenCard), &QAction::triggered, this, &MainWindow::openCurrentCard);
  connect(action(Command::ShowChanges), &QAction::triggered, this, &MainWindow::showChanges);
  // Whatever a command did, the enabled states and check marks follow it.
  for (const CommandInfo& command : Commands)
    connect(action(command.command), &QAction::triggered, this, &MainWindow::updateCommandStates);
}

QAction* MainWindow::action(Command command) const { return m_commands->action(command); }
QMenu* MainWindow::menu(int popup) const { return m_commands->menu(popup); }
QLabel* MainWindow::idleLabel() const { return m_commands->idleLabel(); }
QLabel* MainWindow::indicator(LockKey key) const { return m_commands->indicator(key); }

bool MainWindow::isCommandEnabled(Command command) const {
  return CommandRow(command).enabling == Enabling::Always || m_saveLoaded;
}

void MainWindow::updateCommandStates() {
  for (const CommandInfo& command : Commands) action(command.command)->setEnabled(isCommandEnabled(command.command));
  action(Command::ToggleToolBar)->setChecked(!m_toolBar->isHidden());
  action(Command::ToggleStatusBar)->setChecked(!m_statusBar->isHidden());
  action(Command::ToggleAutoReload)->setChecked(autoReload());
  action(Command::ToggleReopenLastSlot)->setChecked(settings::reopenLastSlot());
  action(Command::ToggleFollowNewest)->setChecked(followNewest());
}

bool MainWindow::runCommand(Command command) {
  if (!isCommandEnabled(command)) return false;
  action(command)->trigger();
  return true;
}

void MainWindow::setSaveLoaded(bool loaded) {
  m_saveLoaded = loaded;
  if (m_emptyHint != nullptr) updateEmptyHint();
  watchLoadedSave();
  updateCommandStates();
}

LoadResult MainWindow::loadSave(const std::string& path) {
  const std::string file = std::filesystem::path(path).is_absolute() ? path : inGameFolder(path);
  return load([&file](ViewingSession& session) { return session.open(file); }, false);
}

LoadResult MainWindow::load(const std::function<SessionResult(ViewingSession&)>& command, bool again) {
  const SessionResult result = m_model->load(command);
  if (result.ok()) {
    // A list loaded anew shows no changes; the automatic reload marks its
    // own after this.
    m_model->setChangeMarks({});
    m_watchMarks->showFolder(std::filesystem::path(m_session.path()).parent_path().string());
    // An incomplete save shows what it holds, never as a whole one.
    const QString warning = incompleteWarning();
    setWindowTitle(ui::fromCp949(m_session.title()) + (warning.isEmpty() ? QString() : ui::fromUtf8(msg::kIncompleteMark)));
    if (!warning.isEmpty()) m_statusBar->showMessage(warning);
    // Rows in record order again: no sort to show, and the first row is
    // current so that Enter opens a card at once.
    m_view->horizontalHeader()->setSortIndicatorShown(false);
    m_view->selectOnly(0);
    updateCount();
    if (m_session.slot() != -1 && !again) m_gameFolder.rememberSlot(m_session.slot(), m_gameFolder.bytes());
    watchLoadedSave();
    return LOAD_OK;
  }
  if (result.code == SessionResult::NotASave) {
    ui::showMessage(ui::fromUtf8(msg::kNotASave));
    return LOAD_NOT_A_SAVE;
  }
  return LOAD_CANNOT_OPEN;
}

LoadResult MainWindow::openSave(const std::string& path) {
  const LoadResult result = loadSave(path);
  if (result == LOAD_OK) {
    setSaveLoaded(true);
  } else {
    setSaveLoaded(false);
    setWindowTitle(ui::fromUtf8(msg::kOpenErrorTitle));
  }
  return result;
}

void MainWindow::open() {
  // A folder without saves offers the folder choice; the chooser then reads
  // the folder chosen.
  for (;;) {
    ui::SlotChooserDialog chooser(m_gameFolder.bytes());
    const int result = chooser.exec();
    if (result == ui::SlotChooserDialog::ChooseFolder) {
      if (!askGameFolder()) return;
      continue;
    }
    if (result != QDialog::Accepted) return;
    openSave(chooser.path());
    return;
  }
}

// Next and Prev: the nearest slot of the game folder in one direction that
// loads, wrapping round; a pass in which none loads leaves the list as it was.
void MainWindow::stepSlot(int step) {
  const std::string folder = m_gameFolder.bytes();
  load([step, &folder](ViewingSession& session) { return session.stepSlot(step, folder); }, false);
}

void MainWindow::openNext() { stepSlot(+1); }
void MainWindow::openPrevious() { stepSlot(-1); }

// Reload by hand starts the list anew, as Open does: the rows in record
// order, and no change marks (loadSave clears them).
// The save shown is read again from where it was read, even after the game
// folder changed: another folder takes effect when one of its saves is opened.
void MainWindow::reload() {
  if (m_saveLoaded) load([](ViewingSession& session) { return session.reload(); }, true);
}

QString MainWindow::incompleteWarning() const {
  if (!isShownSaveIncomplete()) return {};
  return QString::fromStdString(msg::IncompleteSaveText(m_session.bytes().size()) + '.');
}

const std::vector<SaveChange>& MainWindow::lastChanges() const { return m_model->changeMarks().changes(); }

void MainWindow::showChanges() {
  ui::SaveChangesDialog dialog(this);
  dialog.setChanges(lastChanges());
  dialog.exec();
}

void MainWindow::showSearch() {
  ui::NameSearchDialog entry;
  if (entry.exec() != QDialog::Accepted) return;
  m_lastSearchName = entry.name();
  ui::runNameSearch(m_lastSearchName, m_session.path(), m_session.year());
}

void MainWindow::showQuiz() {
  ui::QuizAnswersDialog quiz;
  quiz.exec();
}

void MainWindow::showTreasures() { ui::runTreasureCatalog(m_session.path()); }

void MainWindow::showAbout() {
  ui::AboutDialog about;
  about.exec();
}

void MainWindow::toggleToolBar() {
  m_toolBar->setVisible(m_toolBar->isHidden());
  settings::setToolBarVisible(!m_toolBar->isHidden());
  updateCommandStates();
}

void MainWindow::toggleStatusBar() {
  m_statusBar->setVisible(m_statusBar->isHidden());
  settings::setStatusBarVisible(!m_statusBar->isHidden());
  updateCommandStates();
}

void MainWindow::clickColumn(int column) {
  if (column < 0 || column >= COLUMN_COUNT) return;
  const bool ascending = m_session.ascendingNext(column);
  m_model->clickColumn(column);
  showSortIndicator(column, ascending);
}

void MainWindow::showSortIndicator(int column, bool ascending) {
  QHeaderView* header = m_view->horizontalHeader();
  header->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
  header->setSortIndicatorShown(true);
}

void MainWindow::openCurrentCard() {
  const QModelIndex current = m_view->currentIndex();
  if (current.isValid()) openCard(m_model->listRow(current.row()));
}

void MainWindow::openCard(int row) {
  if (row < 0 || row >= m_session.rowCount()) return;
  ui::OfficerCardDialog card;
  card.setCard(m_session.card(row, GetDDay()));
  card.exec();
}

void MainWindow::setDocumentTitle(const QString& title) {
  m_documentTitle = title;
  setWindowTitle(title + QStringLiteral(" - ") + ui::fromUtf8(msg::kWindowTitle));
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
  if (!folder.empty()) m_gameFolder.moveTo(folder);
  const std::string name = !folder.empty() ? absolute.filename().string() : absolute.string();
  const LoadResult result = openSave(name);
  if (result == LOAD_OK) {
    AddToRecentFileList(QFile::decodeName(QByteArray::fromStdString(absolute.string())));
  } else if (result == LOAD_CANNOT_OPEN) {
    ui::showMessage(ui::fromUtf8(msg::kCannotOpenDocument) + ui::printablePath(path));
  }
  return result;
}

bool MainWindow::runExitSequence() {
  if (m_exitSequenceDone) return false;
  m_exitSequenceDone = true;
  settings::setWindowGeometry(saveGeometry());
  m_reloader->stop();
  m_watchMarks->storeOnExit();
  hide();
  SaveColumnWidths(inGameFolder(WIDTH_FILE_NAME), m_view->columnWidths());  // a failure goes unreported
  if (m_showFarewell) {
    ui::FarewellDialog farewell;
    farewell.setDays(QString::fromStdString(FormatInt(GetDDay(), 3)));
    farewell.exec();
  }
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  const bool first = runExitSequence();
  event->accept();
  if (first) emit closed();
}

// ------------------------------------------------------------ the companion

void MainWindow::createCompanion() {
  // The filter line at the end of the toolbar.
  m_filterField = new FilterField(this);
  m_filterField->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
  m_filterField->setMaximumWidth(fontMetrics().averageCharWidth() * 48);
  m_toolBar->addSeparator();
  m_toolBar->addWidget(m_filterField);
  connect(m_filterField, &FilterField::filterChanged, this, &MainWindow::applyFilter);
  connect(m_filterField, &FilterField::leaveRequested, this, [this] {
    m_view->setFocus(Qt::ShortcutFocusReason);
    if (!m_view->currentIndex().isValid()) m_view->selectOnly(0);
  });
  // Escape in the list clears the filter too.
  auto* clearFilter = new QShortcut(QKeySequence(Qt::Key_Escape), m_view);
  clearFilter->setContext(Qt::WidgetShortcut);
  connect(clearFilter, &QShortcut::activated, m_filterField, &QLineEdit::clear);

  // "shown / total" beside the lock keys.
  m_countLabel = new QLabel(m_statusBar);
  m_countLabel->setObjectName(QStringLiteral("ShownCount"));
  m_countLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_statusBar->insertPermanentWidget(1, m_countLabel);  // after the message pane, before the lock keys
  updateCount();

  // The rows' context menu.
  m_rowMenu = new QMenu(this);
  m_rowMenu->setObjectName(QStringLiteral("RowMenu"));
  for (const MenuEntry& entry : RowMenuEntries) m_rowMenu->addAction(action(entry.command));
  connect(m_view, &OfficerTableView::rowMenuRequested, this, [this](const QPoint& at) {
    if (m_model->rowCount() > 0) m_rowMenu->popup(at);
  });

  m_exporter = new ListExporter(m_session.list(), m_model, m_statusBar, this);

  m_reloader = new AutoReloader(this);
  connect(m_reloader, &AutoReloader::saveChanged, this, &MainWindow::reloadKeepingView);
  connect(m_reloader, &AutoReloader::newSaveWritten, this, &MainWindow::openNewSave);
  m_watchMarks = new WatchMarks(m_model, this);

  new WindowVoice(m_toolBar, m_filterField, this);

  m_emptyHint = new EmptyListHint(m_view);
  connect(m_emptyHint, &EmptyListHint::folderRequested, this, &MainWindow::chooseGameFolder);
  updateEmptyHint();
}

void MainWindow::updateEmptyHint() {
  // A failed open can leave an earlier list in place: the note is for an empty list only.
  m_emptyHint->showFor(!m_saveLoaded && m_session.rowCount() == 0, m_gameFolder.bytes());
}

QList<int> MainWindow::selectedListRows() const {
  QList<int> rows;
  for (const int shown : m_view->selectedRows()) rows << m_model->listRow(shown);
  return rows;
}

int MainWindow::copySelectedRows() {
  QList<int> rows = selectedListRows();
  if (rows.isEmpty() && m_view->currentIndex().isValid()) rows << m_model->listRow(m_view->currentIndex().row());
  rows.removeAll(-1);
  if (rows.isEmpty()) return 0;
  const std::vector<int> order(rows.begin(), rows.end());
  QGuiApplication::clipboard()->setText(QString::fromStdString(TabSeparatedRows(m_session.list().rows(), order)));
  m_statusBar->showMessage(QStringLiteral("장수 %1명을 복사했습니다.").arg(rows.size()), 5000);
  return static_cast<int>(rows.size());
}

bool MainWindow::exportShownRows(const QString& path, ExportFormat format, const ReplaceQuestion& mayReplace) {
  return m_exporter->exportShownRows(path, format, mayReplace);
}

void MainWindow::exportList() { m_exporter->exportList(gameFolder()); }

bool MainWindow::setGameFolder(const QString& folder) {
  if (!m_gameFolder.choose(folder)) return false;
  // The save shown stays the one Reload and the watcher read, by its own
  // path; a save of the new folder is read once it is opened.
  m_statusBar->showMessage(QStringLiteral("게임 폴더: ") + m_gameFolder.forPeople(), 10000);
  updateEmptyHint();
  return true;
}

bool MainWindow::askGameFolder() {
  const QString folder = m_gameFolder.ask(this);
  return !folder.isEmpty() && setGameFolder(folder);
}

void MainWindow::chooseGameFolder() {
  if (askGameFolder()) open();
}

void MainWindow::focusFilter() {
  if (m_toolBar->isHidden()) toggleToolBar();
  m_filterField->setFocus(Qt::ShortcutFocusReason);
  m_filterField->selectAll();
}

void MainWindow::applyFilter() {
  const ListViewState before = ListViewState::capture(*m_view);
  const SessionResult result = m_model->setFilter(m_filterField->text());
  before.restore(*m_view);
  if (!result.ok()) {
    m_filterError = QString::fromStdString(result.message);
    m_statusBar->showMessage(m_filterError);
  } else if (!m_filterError.isEmpty()) {
    if (m_statusBar->currentMessage() == m_filterError) m_statusBar->clearMessage();
    m_filterError.clear();
  }
  updateCount();
}

void MainWindow::updateCount() {
  WindowVoice::setCount(m_countLabel,
                        QString::fromStdString(ViewingSession::CountText(m_model->rowCount(), m_session.rowCount())));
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

void MainWindow::toggleWatch() {
  QList<int> rows = selectedListRows();
  if (rows.isEmpty() && m_view->currentIndex().isValid()) rows << m_model->listRow(m_view->currentIndex().row());
  std::vector<int> records;
  for (const int row : rows)
    if (row >= 0) records.push_back(m_session.record(row));
  if (records.empty()) return;
  // A filter with the watch word shows other rows afterwards: the current
  // and selected officers are found again where they still show.
  const bool refilters = m_model->filter().usesWatchList();
  const ListViewState before = refilters ? ListViewState::capture(*m_view) : ListViewState();
  const bool watched = m_watchMarks->toggle(records);
  if (refilters) {
    before.restore(*m_view);
    updateCount();
  }
  m_statusBar->showMessage((watched ? QStringLiteral("관심 장수로 정했습니다 (%1명).")
                                    : QStringLiteral("관심 장수에서 뺐습니다 (%1명)."))
                               .arg(records.size()),
                           5000);
}

void MainWindow::toggleReopenLastSlot() {
  settings::setReopenLastSlot(!settings::reopenLastSlot());
  updateCommandStates();
}

void MainWindow::watchLoadedSave() {
  if (m_reloader != nullptr) m_reloader->watch(m_saveLoaded ? m_session.path() : std::string(), m_session.slot());
}

SaveWatcher* MainWindow::saveWatcher() const { return m_reloader->saveWatcher(); }
NewestSaveFollower* MainWindow::newestSaveFollower() const { return m_reloader->newestSaveFollower(); }
bool MainWindow::autoReload() const { return m_reloader->isOn(); }
bool MainWindow::followNewest() const { return m_reloader->followsNewest(); }

void MainWindow::reloadKeepingView() {
  if (!m_saveLoaded) return;
  QString summary;
  if (!readKeepingView([](ViewingSession& session) { return session.reload(true); }, summary)) {
    m_statusBar->showMessage(QStringLiteral("게임이 저장한 화일을 다시 읽지 못했습니다."), 10000);
    return;
  }
  QString message = QStringLiteral("%1 (%2).")
                        .arg(ui::fromUtf8(msg::kReloadedBySave),
                             QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
  if (!summary.isEmpty()) message += QLatin1Char(' ') + summary;
  // The watcher loads a short file only after it has held still for a
  // while; it is still shown as incomplete.
  const QString warning = incompleteWarning();
  if (!warning.isEmpty()) message += QLatin1Char(' ') + warning;
  // A summary or a warning stays until the next message: the player may look
  // only later.
  m_statusBar->showMessage(message, summary.isEmpty() && warning.isEmpty() ? 10000 : 0);
}

void MainWindow::openNewSave(int slot) {
  if (!m_saveLoaded || !autoReload() || !followNewest() || slot < 1 || slot > SLOT_COUNT) return;
  const std::filesystem::path folder = std::filesystem::path(m_session.path()).parent_path();
  const std::string file = (folder / SlotFileName(slot)).string();
  QString summary;
  if (!readKeepingView([&file](ViewingSession& session) { return session.open(file, true); }, summary)) {
    m_statusBar->showMessage(QStringLiteral("게임이 저장한 화일을 다시 읽지 못했습니다."), 10000);
    return;
  }
  m_gameFolder.rememberSlot(slot, folder.string());
  QString message = QString::fromStdString(NewSaveOpenedText(slot));
  if (!summary.isEmpty()) message += QStringLiteral(" — ") + summary;
  // The new slot's save stays named until the next message.
  m_statusBar->showMessage(message);
}

bool MainWindow::readKeepingView(const std::function<SessionResult(ViewingSession&)>& command, QString& summary) {
  const ListViewState before = ListViewState::capture(*m_view);
  const std::vector<unsigned char> shownBefore = m_session.bytes();
  ChangeMarks marksBefore = m_model->changeMarks();
  if (load(command, true) != LOAD_OK) return false;
  if (const std::vector<int>& clicks = m_session.clicks(); !clicks.empty()) {
    showSortIndicator(clicks.back(), !m_session.ascendingNext(clicks.back()));
  }
  before.restore(*m_view);
  // The moved and appeared officers stay marked until a save changes
  // something again: a save that changed nothing keeps the marks before.
  ChangeMarks marks(CompareSaveBytes(shownBefore, m_session.bytes()));
  summary = ui::fromCp949(WatchedChangeSummary(marks.changes(), m_watchMarks->list()));
  m_model->setChangeMarks(marks.isEmpty() ? std::move(marksBefore) : std::move(marks));
  return true;
}

void MainWindow::applyRememberedSettings() {
  const QByteArray geometry = settings::windowGeometry();
  if (!geometry.isEmpty()) restoreGeometry(geometry);
  m_toolBar->setVisible(settings::toolBarVisible());
  m_statusBar->setVisible(settings::statusBarVisible());
  m_reloader->applyRemembered();
  watchLoadedSave();
  fitToScreen();
  updateCommandStates();
}

void MainWindow::fitToScreen() { FitToScreen(this); }

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (m_fittedOnce) return;
  m_fittedOnce = true;
  // Once the window manager has framed the window, the frame counts too.
  QTimer::singleShot(0, this, &MainWindow::fitToScreen);
}

}  // namespace velo::app
