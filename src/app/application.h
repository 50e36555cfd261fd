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
  //
  // Without a file, or with one that is not a slot file, the game folder is
  // chosen first: the folder given on the command line, else the current
  // folder when it holds a slot file, else the folder remembered from the last
  // run while it exists, else the current folder. The window then takes what the profile remembers (geometry, bars,
  // automatic reload) and, when that is switched on, opens the last slot again.
  bool start(const std::string& file);
  bool start(const QString& file);
  // The current folder was given on the command line (--dir) and is not to be
  // replaced by a remembered one.
  void setFolderGiven(bool given) { m_folderGiven = given; }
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
  // The game folder at start, by the rule above.
  std::string startFolder() const;
  void reopenLastSlot();

  std::unique_ptr<MainWindow> m_mainWindow;
  bool m_folderGiven = false;
};

}  // namespace velo::app
