#include "main_window.h"

#include "about_dialog.h"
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

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <filesystem>
#include <string>
#include <vector>

namespace velo::app {

namespace {
constexpr LockKey kLockKeys[3] = {LockKey::Caps, LockKey::Num, LockKey::Scroll};
constexpr const char* kLockTexts[3] = {"CAP", "NUM", "SCRL"};
constexpr const char* kLockNames[3] = {"Caps Lock", "Num Lock", "Scroll Lock"};
constexpr int kIndicatorPeriodMs = 500;

// The dropped local files as the file system spells them: the URL's
// percent-encoded path decoded to bytes, so a name that is not UTF-8 survives.
std::vector<std::string> LocalFiles(const QMimeData* mime) {
  std::vector<std::string> files;
  if (mime == nullptr || !mime->hasUrls()) return files;
  for (const QUrl& url : mime->urls()) {
    if (!url.isLocalFile()) continue;
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (!bytes.isEmpty()) files.push_back(bytes.toStdString());
  }
  return files;
}
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowIcon(res::AppIcon());
  setContextMenuPolicy(Qt::NoContextMenu);

  m_model = new OfficerListModel(m_list, this);
  m_view = new OfficerTableView(m_model, this);
  setCentralWidget(m_view);
  connect(m_view, &OfficerTableView::columnClicked, this, &MainWindow::clickColumn);
  connect(m_view, &OfficerTableView::cardRequested, this, &MainWindow::openCard);

  createActions();
  createMenus();
  createToolBar();
  createStatusBar();

  setDocumentTitle(ui::fromUtf8(msg::kDocName));
  setAcceptDrops(true);
  updateCommandStates();

  // Wide enough for the columns as they start, within the screen.
  int width = 0;
  for (int w : m_view->columnWidths()) width += w;
  width += 2 * m_view->frameWidth() + 40;
  int height = 600;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    width = std::min(width, screen->availableGeometry().width());
    height = std::min(height, screen->availableGeometry().height());
  }
  resize(width, height);
}

MainWindow::~MainWindow() = default;

void MainWindow::createActions() {
  for (const CommandInfo& command : Commands) {
    auto* action = new QAction(this);
    const QString tip = ToolTipText(command);
    if (command.menuLabel != nullptr) {
      // The whole label, accelerator text after the tab included: menus show
      // the part after the tab as the key, whether or not the item has one.
      action->setText(QString::fromUtf8(command.menuLabel));
    } else {
      action->setText(tip);
    }
    if (!tip.isEmpty()) {
      action->setIconText(tip);
      action->setToolTip(tip);
    }
    action->setStatusTip(StatusPrompt(command));
    if (command.accelerator != nullptr) {
      action->setShortcut(QKeySequence(QString::fromLatin1(command.accelerator)));
      action->setShortcutContext(Qt::WindowShortcut);
      addAction(action);  // the key works whether or not a menu or button shows it
    }
    if (command.hasButton) action->setIcon(CommandIcon(command.command));
    m_actions[static_cast<int>(command.command)] = action;
  }
  action(Command::ToggleToolBar)->setCheckable(true);
  action(Command::ToggleStatusBar)->setCheckable(true);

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
  // Whatever a command did, the enabled states and check marks follow it.
  for (QAction* each : m_actions) connect(each, &QAction::triggered, this, &MainWindow::updateCommandStates);
}

void MainWindow::createMenus() {
  for (int p = 0; p < MENU_POPUP_COUNT; ++p) {
    const MenuPopup& popup = MainMenu[p];
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.label));
    for (int k = 0; k < popup.count; ++k) {
      if (popup.entries[k].separator) {
        menu->addSeparator();
      } else {
        menu->addAction(action(popup.entries[k].command));
      }
    }
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateCommandStates);
    m_menus[p] = menu;
  }
}

void MainWindow::createToolBar() {
  m_toolBar = new QToolBar(QStringLiteral("Toolbar"), this);
  m_toolBar->setObjectName(QStringLiteral("ToolBar"));
  m_toolBar->setIconSize(QSize(16, 15));
  m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
  m_toolBar->setMovable(true);
  m_toolBar->setFloatable(true);
  for (const MenuEntry& entry : ToolbarEntries) {
    if (entry.separator) {
      m_toolBar->addSeparator();
    } else {
      m_toolBar->addAction(action(entry.command));
    }
  }
  addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void MainWindow::createStatusBar() {
  m_statusBar = statusBar();
  m_statusBar->setObjectName(QStringLiteral("StatusBar"));
  // The idle text sits in the message pane; a command's prompt covers it while
  // a menu item or button is highlighted.
  m_idleLabel = new QLabel(ui::fromUtf8(msg::kIdle), m_statusBar);
  m_idleLabel->setObjectName(QStringLiteral("IdleMessage"));
  m_statusBar->addWidget(m_idleLabel, 1);

  bool platformTells = false;
  for (int k = 0; k < 3; ++k) {
    auto* pane = new QLabel(QString::fromLatin1(kLockTexts[k]), m_statusBar);
    pane->setObjectName(QString::fromLatin1(kLockTexts[k]));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setAccessibleName(QString::fromLatin1(kLockNames[k]));
    m_statusBar->addPermanentWidget(pane);
    m_indicators[k] = pane;
    if (LockKeyState(kLockKeys[k]).has_value()) platformTells = true;
  }
  updateIndicators();
  if (platformTells) {
    m_indicatorTimer = new QTimer(this);
    m_indicatorTimer->setInterval(kIndicatorPeriodMs);
    connect(m_indicatorTimer, &QTimer::timeout, this, &MainWindow::updateIndicators);
    m_indicatorTimer->start();
  }
}

void MainWindow::updateIndicators() {
  for (int k = 0; k < 3; ++k) {
    const std::optional<bool> on = LockKeyState(kLockKeys[k]);
    const bool lit = on.value_or(false);
    m_indicators[k]->setEnabled(lit);
    m_indicators[k]->setAccessibleDescription(!on.has_value() ? QStringLiteral("unknown")
                                              : lit           ? QStringLiteral("on")
                                                              : QStringLiteral("off"));
  }
}

QLabel* MainWindow::indicator(LockKey key) const {
  for (int k = 0; k < 3; ++k) {
    if (kLockKeys[k] == key) return m_indicators[k];
  }
  return nullptr;
}

QAction* MainWindow::action(Command command) const { return m_actions[static_cast<int>(command)]; }

QMenu* MainWindow::menu(int popup) const {
  return popup >= 0 && popup < MENU_POPUP_COUNT ? m_menus[popup] : nullptr;
}

bool MainWindow::isCommandEnabled(Command command) const {
  return CommandRow(command).enabling == Enabling::Always || m_saveLoaded;
}

void MainWindow::updateCommandStates() {
  for (const CommandInfo& command : Commands) action(command.command)->setEnabled(isCommandEnabled(command.command));
  action(Command::ToggleToolBar)->setChecked(!m_toolBar->isHidden());
  action(Command::ToggleStatusBar)->setChecked(!m_statusBar->isHidden());
}

bool MainWindow::runCommand(Command command) {
  if (!isCommandEnabled(command)) return false;
  action(command)->trigger();
  return true;
}

void MainWindow::setSaveLoaded(bool loaded) {
  m_saveLoaded = loaded;
  updateCommandStates();
}

LoadResult MainWindow::loadSave(const std::string& path) {
  bool reloading = false;
  const LoadResult result = m_list.load(path, OfficerList::Names::SlotsOnly, [this, &reloading] {
    m_model->beginListReload();
    reloading = true;
  });
  if (reloading) m_model->endListReload();
  if (result == LOAD_OK) {
    setWindowTitle(ui::fromCp949(m_list.title()));
  } else if (result == LOAD_NOT_A_SAVE) {
    ui::showMessage(ui::fromUtf8(msg::kNotASave));
  }
  return result;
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
  ui::SlotChooserDialog chooser;
  if (chooser.exec() != QDialog::Accepted) return;
  openSave(chooser.path());
}

// Next and Prev: try the following slots in one direction, wrapping round,
// until one loads; at most one pass over the ten slots. A pass in which none
// loads leaves the list as it was.
void MainWindow::stepSlot(int step) {
  int slot = m_list.slot();
  for (int attempt = 0; attempt < SLOT_COUNT; ++attempt) {
    slot += step;
    if (slot > SLOT_COUNT) slot = 1;
    if (slot < 1) slot = SLOT_COUNT;
    if (loadSave(SlotFileName(slot)) == LOAD_OK) return;
  }
}

void MainWindow::openNext() { stepSlot(+1); }
void MainWindow::openPrevious() { stepSlot(-1); }

void MainWindow::reload() {
  if (m_saveLoaded) loadSave(m_list.path());
}

void MainWindow::showSearch() {
  ui::NameSearchDialog entry;
  if (entry.exec() != QDialog::Accepted) return;
  m_lastSearchName = entry.name();
  ui::runNameSearch(m_lastSearchName, m_list.path(), m_list.year());
}

void MainWindow::showQuiz() {
  ui::QuizAnswersDialog quiz;
  quiz.exec();
}

void MainWindow::showTreasures() { ui::runTreasureCatalog(m_list.path()); }

void MainWindow::showAbout() {
  ui::AboutDialog about;
  about.exec();
}

void MainWindow::toggleToolBar() {
  m_toolBar->setVisible(m_toolBar->isHidden());
  updateCommandStates();
}

void MainWindow::toggleStatusBar() {
  m_statusBar->setVisible(m_statusBar->isHidden());
  updateCommandStates();
}

void MainWindow::clickColumn(int column) {
  m_list.clickColumn(column);
  m_model->listSorted();
}

void MainWindow::openCard(int row) {
  if (row < 0 || row >= m_list.rowCount()) return;
  ui::OfficerCardDialog card;
  card.setCard(CardFromRow(m_list.rows(), row, GetDDay()));
  card.exec();
}

void MainWindow::setDocumentTitle(const QString& title) {
  m_documentTitle = title;
  setWindowTitle(title + QStringLiteral(" - ") + ui::fromUtf8(msg::kWindowTitle));
}

bool EnterFolderOfSave(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path absolute = fs::absolute(fs::path(path), ec);
  if (ec || SlotFromFileName(absolute.filename().string()) == -1) return false;
  if (ProbeRegularFile(path) != FileStatus::Ok) return false;
  const fs::path folder = absolute.parent_path();
  if (fs::equivalent(folder, fs::current_path(ec), ec)) return true;
  fs::current_path(folder, ec);
  return !ec;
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
  const std::string name = EnterFolderOfSave(path) ? absolute.filename().string() : absolute.string();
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
  hide();
  SaveColumnWidths(WIDTH_FILE_NAME, m_view->columnWidths());  // a failure goes unreported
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

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::vector<std::string> files = LocalFiles(event->mimeData());
  if (files.empty()) return;
  event->acceptProposedAction();
  activateWindow();
  for (const std::string& file : files) openDocumentFile(file);
}

}  // namespace velo::app
