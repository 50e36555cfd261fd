// The application: profile, main window and command line, on a QApplication
// that the caller owns and runs.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace velo::app {

class MainWindow;

class Application : public QObject {
  Q_OBJECT
public:
  // Needs a QApplication; names the profile and sets the window icon.
  explicit Application(QObject* parent = nullptr);
  ~Application() override;

  // Start-up: creates the main window, takes a file named on the command line
  // through the document-opening path and shows the window. False (no window
  // left) when that file cannot be opened.
  bool start(const QString& file);
  MainWindow* mainWindow() const { return m_mainWindow.get(); }

  // Closes the window without the farewell dialog as soon as the event loop
  // is first idle, so that the program ends with status 0.
  void quitWhenIdle();

private:
  std::unique_ptr<MainWindow> m_mainWindow;
};

}  // namespace velo::app
