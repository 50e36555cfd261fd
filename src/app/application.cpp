#include "application.h"

#include "app_icon.h"
#include "main_window.h"
#include "recent_files.h"

#include <QApplication>
#include <QTimer>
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
}

Application::~Application() = default;

bool Application::start(const QString& file) {
  RecentFiles();  // the profile is read once at start
  m_mainWindow = std::make_unique<MainWindow>();
  MainWindow* window = m_mainWindow.get();
  if (!file.isEmpty() && !window->openDocumentFile(file)) {
    m_mainWindow.reset();
    return false;
  }

  connect(window, &MainWindow::closed, qApp, &QCoreApplication::quit);
  // Logging off or shutting down closes the window the usual way; should the
  // program be told to quit some other way, the exit sequence still runs.
#if QT_CONFIG(sessionmanager)
  connect(qApp, &QGuiApplication::commitDataRequest, window, [window](QSessionManager&) { window->close(); });
#endif
  connect(qApp, &QCoreApplication::aboutToQuit, window, [window] { window->runExitSequence(); });

  window->show();
  return true;
}

void Application::quitWhenIdle() {
  MainWindow* window = m_mainWindow.get();
  if (window == nullptr) return;
  QTimer::singleShot(0, window, [window] {
    window->setShowFarewell(false);
    window->close();
  });
}

}  // namespace velo::app
