// The application: profile, main window and command line, on a QApplication
// that the caller owns and runs.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace velo::app {

class MainWindow;

class Application : public QObject {
  Q_OBJECT
public:
  // Needs a QApplication; names the profile and sets the window icon.
  explicit Application(QObject* parent = nullptr);
  ~Application() override;

  // Start-up: creates the main window, loads a save named on the command line
  // (the file system's bytes as given; MainWindow::openDocumentFile) and shows
  // the window. False (no window left) when that file cannot be opened; a name
  // that is not a slot name leaves the window with its message and the Open
  // Error title.
  bool start(const std::string& file);
  bool start(const QString& file);
  MainWindow* mainWindow() const { return m_mainWindow.get(); }

  // Closes the window without the farewell dialog as soon as the event loop
  // is first idle, so that the program ends with status 0.
  void quitWhenIdle();

public slots:
  // Runs the exit sequence without the farewell dialog (the width file is
  // written) and ends the event loop, modal dialogs included: what a
  // terminate signal does.
  void endWithoutFarewell();

private:
  std::unique_ptr<MainWindow> m_mainWindow;
};

}  // namespace velo::app
