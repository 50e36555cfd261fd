/*
 * Builds the main window from static command tables: one QAction per command, menus and a toolbar
 * that reuse those actions, and a status bar with an idle label and three lock-key panes. Every
 * action funnels into RunCommand, which checks IsCommandEnabled and then dispatches to the view,
 * the application or the bars. UpdateCommandUI recomputes enabled and check states after each
 * command, when the view's loaded state changes and whenever a menu opens. Files named on the
 * command line or dropped go through OpenDocumentFile, which may change the process's current
 * folder before the view loads them.
 */
#include "main_frame.h"

#include "commands.h"
#include "framework.h"
#include "app_icon.h"
#include "icons.h"
#include "load_save.h"
#include "messages.h"
#include "profile.h"
#include "regular_file.h"
#include "slots.h"
#include "zel_app.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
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
// These arrays and m_indicators are read by the same index k, so their orders must match.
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
    // The fully encoded path is plain ASCII, so Latin-1 carries it unchanged; fromPercentEncoding
    // then yields the raw bytes, e.g. a%20b becomes a, a space and b.
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // A URL whose path decodes to nothing adds no entry.
    if (!bytes.isEmpty()) files.push_back(bytes.toStdString());
  }
  return files;
}
}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainFrame"));
  setWindowIcon(res::AppIcon());
  setContextMenuPolicy(Qt::NoContextMenu);

  m_view = new CZelView(m_document, this);
  setCentralWidget(m_view);

  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();

  // Each change of the view's loaded state re-evaluates which commands are enabled.
  connect(m_view, &CZelView::loadedChanged, this, [this] { UpdateCommandUI(); });
  connect(m_view, &CZelView::titleChanged, this, &QWidget::setWindowTitle);

  SetDocumentTitle(ui::Tr(msg::kDocName));
  setAcceptDrops(true);
  UpdateCommandUI();

  // Wide enough for the columns as they start, within the screen.
  int width = 0;
  for (int w : m_view->GetColumnWidths()) width += w;
  // Two frame widths for the view's borders plus 40 pixels of slack; e.g. columns of 300 and 200
  // with a 1-pixel frame give 542 before the screen limit.
  width += 2 * m_view->frameWidth() + 40;
  int height = 600;
  // With no primary screen the size is not capped.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    width = std::min(width, screen->availableGeometry().width());
    height = std::min(height, screen->availableGeometry().height());
  }
  resize(width, height);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateActions() {
  for (const CommandInfo& command : Commands) {
    auto* action = new QAction(this);
    // Commands without a menu label use this text as their action text.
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
    // Only commands with a positive toolbar slot get an icon.
    if (command.toolbarSlot > 0) action->setIcon(CommandIcon(command.id));
    // Only the two bar toggles are checkable; their check marks are set in UpdateCommandUI.
    if (command.id == ID_VIEW_TOOLBAR || command.id == ID_VIEW_STATUS_BAR) action->setCheckable(true);
    action->setData(command.id);
    // The id is copied into the lambda, so each action runs its own command.
    const int id = command.id;
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    m_actions[command.id] = action;
  }
}

void CMainFrame::CreateMenus() {
  for (int p = 0; p < MENU_POPUP_COUNT; ++p) {
    const MenuPopup& popup = MainMenu[p];
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.label));
    for (int k = 0; k < popup.count; ++k) {
      // SEPARATOR entries become menu separators instead of actions.
      if (popup.items[k] == SEPARATOR) {
        menu->addSeparator();
      } else {
        menu->addAction(Action(popup.items[k]));
      }
    }
    // Enabled states are refreshed each time a menu opens, so they match the view at that moment.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    m_menus[p] = menu;
  }
}

void CMainFrame::CreateToolBar() {
  m_wndToolBar = new QToolBar(QStringLiteral("Toolbar"), this);
  m_wndToolBar->setObjectName(QStringLiteral("ToolBar"));
  m_wndToolBar->setIconSize(QSize(16, 15));
  m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
  m_wndToolBar->setMovable(true);
  m_wndToolBar->setFloatable(true);
  // SEPARATOR entries in ToolbarItems become toolbar separators.
  for (int id : ToolbarItems) {
    if (id == SEPARATOR) {
      m_wndToolBar->addSeparator();
    } else {
      m_wndToolBar->addAction(Action(id));
    }
  }
  addToolBar(Qt::TopToolBarArea, m_wndToolBar);
}

void CMainFrame::CreateStatusBar() {
  m_wndStatusBar = statusBar();
  m_wndStatusBar->setObjectName(QStringLiteral("StatusBar"));
  // The idle text sits in the message pane; a command's prompt covers it while
  // a menu item or button is highlighted.
  m_idleLabel = new QLabel(ui::Tr(msg::kIdle), m_wndStatusBar);
  m_idleLabel->setObjectName(QStringLiteral("IdleMessage"));
  // Stretch 1 lets the idle label take the free width left of the permanent panes.
  m_wndStatusBar->addWidget(m_idleLabel, 1);

  bool platformTells = false;
  for (int k = 0; k < 3; ++k) {
    auto* pane = new QLabel(QString::fromLatin1(kLockTexts[k]), m_wndStatusBar);
    pane->setObjectName(QString::fromLatin1(kLockTexts[k]));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setAccessibleName(QString::fromLatin1(kLockNames[k]));
    m_wndStatusBar->addPermanentWidget(pane);
    m_indicators[k] = pane;
    if (LockKeyState(kLockKeys[k]).has_value()) platformTells = true;
  }
  UpdateIndicators();
  // When no key was reported the panes keep the state UpdateIndicators just set: disabled,
  // described as unknown.
  if (platformTells) {
    m_indicatorTimer = new QTimer(this);
    m_indicatorTimer->setInterval(kIndicatorPeriodMs);
    connect(m_indicatorTimer, &QTimer::timeout, this, &CMainFrame::UpdateIndicators);
    m_indicatorTimer->start();
  }
}

void CMainFrame::UpdateIndicators() {
  for (int k = 0; k < 3; ++k) {
    const std::optional<bool> on = LockKeyState(kLockKeys[k]);
    const bool lit = on.value_or(false);
    // An unknown state shows disabled, like off; only the accessible description differs.
    m_indicators[k]->setEnabled(lit);
    m_indicators[k]->setAccessibleDescription(!on.has_value() ? QStringLiteral("unknown")
                                              : lit           ? QStringLiteral("on")
                                                              : QStringLiteral("off"));
  }
}

QLabel* CMainFrame::Indicator(LockKey key) const {
  for (int k = 0; k < 3; ++k) {
    if (kLockKeys[k] == key) return m_indicators[k];
  }
  return nullptr;
}

QAction* CMainFrame::Action(int id) const {
  const auto it = m_actions.find(id);
  // find rather than operator[], so an unknown id adds no entry and gives nullptr.
  return it == m_actions.end() ? nullptr : it->second;
}

QMenu* CMainFrame::Menu(int popup) const {
  // An index outside 0..MENU_POPUP_COUNT-1 gives nullptr.
  return popup >= 0 && popup < MENU_POPUP_COUNT ? m_menus[popup] : nullptr;
}

bool CMainFrame::IsCommandEnabled(int id) const {
  const CommandInfo* command = FindCommand(id);
  if (command == nullptr) return false;
  // Unknown ids are never enabled; the rest need Enabling::Always or a loaded view.
  return command->enabling == Enabling::Always || m_view->IsLoaded() != 0;
}

void CMainFrame::UpdateCommandUI() {
  for (const auto& [id, action] : m_actions) action->setEnabled(IsCommandEnabled(id));
  // Both toggle ids must be in the command table, since Action's result is used here without a
  // check.
  Action(ID_VIEW_TOOLBAR)->setChecked(!m_wndToolBar->isHidden());
  Action(ID_VIEW_STATUS_BAR)->setChecked(!m_wndStatusBar->isHidden());
}

bool CMainFrame::RunCommand(int id) {
  // A disabled or unknown id returns false before anything runs.
  if (!IsCommandEnabled(id)) return false;
  switch (id) {
    case ID_FILE_OPEN: m_view->OnFileOpen(); break;
    case ID_FILE_PREV: m_view->OnFilePrev(); break;
    case ID_FILE_RELOAD: m_view->OnFileReload(); break;
    case ID_FILE_NEXT: m_view->OnFileNext(); break;
    // The menu and toolbar forms of search, quiz and item run the same handler.
    case ID_MENU_SEARCH:
    case ID_TOOLS_SEARCH: m_view->OnSearch(); break;
    case ID_MENU_QUIZ:
    case ID_TOOLS_QUIZ: m_view->OnQuiz(); break;
    case ID_MENU_ITEM:
    case ID_TOOLS_ITEM: m_view->OnItem(); break;
    case ID_APP_ABOUT: CZelApp::OnAppAbout(); break;
    // Exit returns right after close(), without the UpdateCommandUI that the other cases reach.
    case ID_APP_EXIT: close(); return true;
    // Setting visibility to isHidden() flips it: a hidden bar is shown, a shown one hidden.
    case ID_VIEW_TOOLBAR: m_wndToolBar->setVisible(m_wndToolBar->isHidden()); break;
    case ID_VIEW_STATUS_BAR: m_wndStatusBar->setVisible(m_wndStatusBar->isHidden()); break;
    default: return false;
  }
  UpdateCommandUI();
  return true;
}

void CMainFrame::SetDocumentTitle(const QString& title) {
  m_strTitle = title;
  setWindowTitle(title + QStringLiteral(" - ") + ui::Tr(msg::kWindowTitle));
}

bool EnterFolderOfSave(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path absolute = fs::absolute(fs::path(path), ec);
  // A path that absolute() cannot resolve, or whose last part is not a slot name, is refused
  // before the file is probed.
  if (ec || SlotFromFileName(absolute.filename().string()) == -1) return false;
  if (ProbeRegularFile(path) != FileStatus::Ok) return false;
  const fs::path folder = absolute.parent_path();
  // When the folder is already current this returns true without changing anything; otherwise the
  // folder is entered, and a failure there gives false.
  if (fs::equivalent(folder, fs::current_path(ec), ec)) return true;
  fs::current_path(folder, ec);
  return !ec;
}

int CMainFrame::OpenDocumentFile(const QString& path) {
  // The QString is put into the file system's encoding before the byte-based overload runs.
  return OpenDocumentFile(QFile::encodeName(path).toStdString());
}

int CMainFrame::OpenDocumentFile(const std::string& path) {
  namespace fs = std::filesystem;
  // Opened without blocking and checked on the descriptor: a FIFO or device
  // under the name is refused, not waited on.
  if (ProbeRegularFile(path) != FileStatus::Ok) {
    ui::ShowMessage(ui::Tr(msg::kCannotOpenDocument) + ui::PrintablePath(path));
    return LOAD_CANNOT_OPEN;
  }
  std::error_code ec;
  const fs::path absolute = fs::absolute(fs::path(path), ec);
  // A slot file is read by its slot name in its own folder; any other name
  // takes the "not a save" answer of the loading path. Names stay the file
  // system's bytes throughout.
  const std::string name = EnterFolderOfSave(path) ? absolute.filename().string() : absolute.string();
  const int result = m_view->OpenSave(name);
  if (result == LOAD_OK) {
    // Only a successful load enters the recent list, by its absolute path decoded to a QString.
    AddToRecentFileList(QFile::decodeName(QByteArray::fromStdString(absolute.string())));
  } else if (result == LOAD_CANNOT_OPEN) {
    // Only LOAD_CANNOT_OPEN gets this message here; other results are only returned.
    ui::ShowMessage(ui::Tr(msg::kCannotOpenDocument) + ui::PrintablePath(path));
  }
  return result;
}

bool CMainFrame::RunExitSequence() {
  // Once the view is destroyed, a later call runs nothing and returns false.
  if (m_view->IsDestroyed()) return false;
  // The window is hidden before the view's exit sequence runs.
  hide();
  return m_view->OnDestroy(m_bShowFarewell);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  const bool first = RunExitSequence();
  // The close is always accepted; closed is emitted only when this call ran the exit sequence.
  event->accept();
  if (first) emit closed();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // A drag carrying no local file is not accepted.
  if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const std::vector<std::string> files = LocalFiles(event->mimeData());
  if (files.empty()) return;
  event->acceptProposedAction();
  activateWindow();
  // Each dropped file goes through OpenDocumentFile in order, each with its own messages.
  for (const std::string& file : files) OpenDocumentFile(file);
}

}  // namespace velo::app
