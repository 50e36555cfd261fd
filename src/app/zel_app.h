// The application: profile, main window and command line, on a QApplication
// that the caller owns and runs.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace velo::app {

class CMainFrame;

class CZelApp : public QObject {
  Q_OBJECT
public:
  // Needs a QApplication; names the profile and sets the window icon.
  explicit CZelApp(QObject* parent = nullptr);
  ~CZelApp() override;

  // Start-up: creates the main window, loads a save named on the command line
  // (the file system's bytes as given; CMainFrame::OpenDocumentFile) and shows
  // the window. False (no window left) when that file cannot be opened; a name
  // that is not a slot name leaves the window with its message and the Open
  // Error title.
  bool InitInstance(const std::string& file);
  bool InitInstance(const QString& file);
  CMainFrame* MainFrame() const { return m_pMainWnd.get(); }

  // Closes the window without the farewell dialog as soon as the event loop
  // is first idle, so that the program ends with status 0.
  void QuitWhenIdle();
  // Runs the exit sequence without the farewell dialog (the width file is
  // written) and ends the event loop, modal dialogs included: what a
  // terminate signal does.
  void EndWithoutFarewell();

  // The About command: the About box, modal.
  static void OnAppAbout();

private:
  std::unique_ptr<CMainFrame> m_pMainWnd;
};

}  // namespace velo::app
