#include "application.h"

#include "app_icon.h"
#include "dialog_support.h"
#include "font_check.h"
#include "main_window.h"
#include "messages.h"
#include "officer_list.h"
#include "qt_translation.h"
#include "recent_files.h"
#include "regular_file.h"
#include "settings.h"
#include "slots.h"
#include "start_folder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <filesystem>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace velo::app {

Application::Application(QObject* parent) : QObject(parent) {
  SetProfileNames();
  QApplication::setWindowIcon(res::AppIcon());
  // Lets docks and task bars match the window to its desktop entry.
  QGuiApplication::setDesktopFileName(res::DesktopId());
  // The program ends when the main window's exit sequence is over, not when
  // the farewell dialog (the last window) closes.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallQtTranslation();
}

Application::~Application() = default;

bool Application::start(const QString& file) {
  return start(file.isEmpty() ? std::string() : QFile::encodeName(file).toStdString());
}

bool Application::start(const std::string& file) {
  RecentFiles();  // the profile is read once at start
  // A named save's folder is the game folder from the start, so that the
  // list starts with the width file of that folder.
  // A name that is no regular file is refused before anything changes, and
  // the message names it as it was given.
  if (!file.empty() && ProbeRegularFile(file) != FileStatus::Ok) {
    ui::showMessage(ui::fromUtf8(msg::kCannotOpenDocument) + ui::printablePath(file));
    return false;
  }
  std::error_code ec;
  const std::string path = file.empty() ? std::string() : std::filesystem::absolute(file, ec).string();
  // A file that is no slot file names no game folder: the folder is chosen
  // as for a start without one.
  std::string folder = path.empty() ? std::string() : FolderOfSave(path);
  if (folder.empty()) folder = startFolder();
  m_mainWindow = std::make_unique<MainWindow>(folder);
  MainWindow* window = m_mainWindow.get();
  window->applyRememberedSettings();
  if (!path.empty() && window->openDocumentFile(path) == LOAD_CANNOT_OPEN) {
    m_mainWindow.reset();
    return false;
  }
  if (path.empty()) reopenLastSlot();

  connect(window, &MainWindow::closed, qApp, &QCoreApplication::quit);
  // Logging off or shutting down closes the window the usual way; should the
  // program be told to quit some other way, the exit sequence still runs.
#if QT_CONFIG(sessionmanager)
  connect(qApp, &QGuiApplication::commitDataRequest, window, [window](QSessionManager&) { window->close(); });
#endif
  connect(qApp, &QCoreApplication::aboutToQuit, window, [window] { window->runExitSequence(); });

  window->show();
  WarnIfNoHangulFont();
  return true;
}

std::string Application::startFolder() const {
  StartFolderFacts facts;
  facts.folderGiven = m_folderGiven;
  std::error_code ec;
  facts.current = std::filesystem::current_path(ec).string();
  facts.currentHoldsSlot = FolderHoldsSlotFile(facts.current);
  // The file system's bytes, also for a name that is not UTF-8.
  facts.remembered = settings::gameFolderBytes();
  facts.rememberedExists = !facts.remembered.empty() && std::filesystem::is_directory(facts.remembered, ec);
  return ChooseStartFolder(facts).path;
}

// Only a slot file that is there is opened: a missing one would only put
// "Open Error" in the title of a window that has shown nothing yet.
void Application::reopenLastSlot() {
  const int slot = settings::lastSlot();
  if (!settings::reopenLastSlot() || slot == 0) return;
  if (ProbeRegularFile(m_mainWindow->inGameFolder(SlotFileName(slot))) != FileStatus::Ok) return;
  m_mainWindow->openSave(SlotFileName(slot));
}

void Application::quitWhenIdle() {
  if (m_mainWindow == nullptr) return;
  QTimer::singleShot(0, this, &Application::endWithoutFarewell);
}

void Application::endWithoutFarewell() {
  // A message shown before the main loop runs (the start's) has an event
  // loop of its own, which quitting the application does not reach.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible()) dialog->reject();
  }
  if (MainWindow* window = m_mainWindow.get()) {
    window->setShowFarewell(false);
    window->close();  // the exit sequence, unless it already ran
  }
  // Also when the exit sequence already ran and a farewell is up, or a modal
  // dialog holds the close back: every event loop ends.
  QCoreApplication::quit();
}

}  // namespace velo::app
