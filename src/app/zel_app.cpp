#include "zel_app.h"

#include "dialogs.h"
#include "app_icon.h"
#include "font_check.h"
#include "load_save.h"
#include "main_frame.h"
#include "messages.h"
#include "profile.h"
#include "regular_file.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <filesystem>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace velo::app {

CZelApp::CZelApp(QObject* parent) : QObject(parent) {
  SetProfileNames();
  QApplication::setWindowIcon(res::AppIcon());
  // Lets docks and task bars match the window to its desktop entry.
  QGuiApplication::setDesktopFileName(res::DesktopId());
  // The program ends when the main window's exit sequence is over, not when
  // the farewell dialog (the last window) closes.
  QApplication::setQuitOnLastWindowClosed(false);
}

CZelApp::~CZelApp() = default;

bool CZelApp::InitInstance(const QString& file) {
  return InitInstance(file.isEmpty() ? std::string() : QFile::encodeName(file).toStdString());
}

bool CZelApp::InitInstance(const std::string& file) {
  RecentFiles();  // the profile is read once at start
  // A named save's folder is entered before the window exists, so that the
  // list starts with the width file of that folder.
  // A name that is no regular file is refused before anything changes, and
  // the message names it as it was given.
  if (!file.empty() && ProbeRegularFile(file) != FileStatus::Ok) {
    ui::ShowMessage(ui::Tr(msg::kCannotOpenDocument) + ui::PrintablePath(file));
    return false;
  }
  // The name is made absolute first: entering the folder changes what a
  // relative name would mean.
  std::error_code ec;
  const std::string path = file.empty() ? std::string() : std::filesystem::absolute(file, ec).string();
  if (!path.empty()) EnterFolderOfSave(path);
  m_pMainWnd = std::make_unique<CMainFrame>();
  CMainFrame* frame = m_pMainWnd.get();
  if (!path.empty() && frame->OpenDocumentFile(path) == LOAD_CANNOT_OPEN) {
    m_pMainWnd.reset();
    return false;
  }

  connect(frame, &CMainFrame::closed, qApp, &QCoreApplication::quit);
  // Logging off or shutting down closes the window the usual way; should the
  // program be told to quit some other way, the exit sequence still runs.
#if QT_CONFIG(sessionmanager)
  connect(qApp, &QGuiApplication::commitDataRequest, frame, [frame](QSessionManager&) { frame->close(); });
#endif
  connect(qApp, &QCoreApplication::aboutToQuit, frame, [frame] { frame->RunExitSequence(); });

  frame->show();
  WarnIfNoHangulFont();
  return true;
}

void CZelApp::QuitWhenIdle() {
  CMainFrame* frame = m_pMainWnd.get();
  if (frame == nullptr) return;
  QTimer::singleShot(0, this, &CZelApp::EndWithoutFarewell);
}

void CZelApp::EndWithoutFarewell() {
  if (CMainFrame* frame = m_pMainWnd.get()) {
    frame->SetShowFarewell(false);
    frame->close();  // the exit sequence, unless it already ran
  }
  // Also when the exit sequence already ran and a farewell is up, or a modal
  // dialog holds the close back: every event loop ends.
  QCoreApplication::quit();
}

void CZelApp::OnAppAbout() {
  ui::CAboutDlg about;
  about.exec();
}

}  // namespace velo::app
