// The main window: the officer table over the viewing session, the commands
// with their menu, toolbar and status bar, and the parts that do the work
// (the loading path, the filter line, the rows' commands, the dialogs, the
// automatic reload and the exit sequence), each in a class of its own.
#pragma once

#include "commands.h"
#include "game_folder.h"
#include "list_exporter.h"
#include "menu_style.h"
#include "officer_list.h"
#include "viewing_session.h"

#include <QMainWindow>
#include <QString>

#include <string>

class QAction;
class QStatusBar;
class QToolBar;

namespace velo::app {

class AutoReloader;
class CommandActions;
class EmptyListHint;
class ExitSequence;
class FilterField;
class ListFilterBar;
class NewestSaveFollower;
class OfficerListModel;
class OfficerTableView;
class RowActions;
class SaveLoader;
class SaveWatcher;
class WatchMarks;
class WindowDialogs;

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  // The game folder is the current folder as the window is made.
  explicit MainWindow(QWidget* parent = nullptr);
  // The game folder is `gameFolder` (the file system's bytes; empty: the
  // current folder). Every file is reached by its path from there: the
  // process's current folder plays no part after this.
  explicit MainWindow(const std::string& gameFolder, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The folder Open, Next, Prev, the width file and the export start from,
  // absolute.
  QString gameFolder() const;
  // `name` in the game folder.
  std::string inGameFolder(const std::string& name) const;

  // Loads a save into the list; a relative `path` is in the game folder. On
  // LOAD_OK the table and the title follow; LOAD_CANNOT_OPEN changes
  // nothing; LOAD_NOT_A_SAVE shows "Velo의 세이브화일이 아닙니다.".
  LoadResult loadSave(const std::string& path);
  // What Open does with the chooser's answer: loadSave, then the loaded flag
  // follows the result and a failure titles the window "Open Error".
  LoadResult openSave(const std::string& path);
  // A save named on the command line, dropped on the window or opened from a
  // file manager: loaded as Open loads a slot. A slot file makes its folder
  // the game folder first. A name that is not a slot name gets the "not a
  // save" message; a file that cannot be opened as a regular file (gone, a
  // folder, a FIFO) gets a message naming it and changes nothing. Only a
  // loaded save enters the recent-file list. `path` is the file system's
  // bytes as given; the QString form takes the file system's encoding.
  LoadResult openDocumentFile(const std::string& path);
  LoadResult openDocumentFile(const QString& path);

  // The action of a command. Menu items, toolbar buttons and keys all trigger it.
  QAction* action(Command command) const;
  // The enabling rule of a command as it stands now.
  bool isCommandEnabled(Command command) const;
  // Runs a command as menu, button or key would: nothing happens (false)
  // when it is disabled.
  bool runCommand(Command command);
  // Re-evaluates every command's enabled state and the toggles' check marks.
  void updateCommandStates();

  // Makes `folder` the game folder and remembers it for the next start. A
  // folder that cannot be entered gets a message and changes nothing (false).
  bool setGameFolder(const QString& folder);

  using ExportFormat = ListExporter::Format;
  using ReplaceQuestion = ListExporter::ReplaceQuestion;
  // Writes the rows shown, in the order shown, as `--list --csv/--json`
  // writes them (see ListExporter).
  bool exportShownRows(const QString& path, ExportFormat format, const ReplaceQuestion& mayReplace = {});

  NewestSaveFollower* newestSaveFollower() const;
  bool autoReload() const;
  void setAutoReload(bool on);
  bool followNewest() const;
  void setFollowNewest(bool on);
  // Reads the loaded save again after the game wrote it, keeping what the
  // player sees (see SaveLoader). Nothing happens while no save is loaded.
  void reloadKeepingView();

  // Applies what the profile remembers: window geometry (fitted to the
  // screen), toolbar and status bar, automatic reload, and the check mark of
  // reopening the last slot.
  void applyRememberedSettings();
  // Moves and shrinks the window so that all of it, the window manager's
  // frame included, lies in its screen's available area.
  void fitToScreen();

  // Whether closing shows the farewell dialog (on by default).
  void setShowFarewell(bool show);
  // The exit sequence unless it already ran; true when it ran now.
  bool runExitSequence();

public slots:
  // The header click: flips the column's direction and sorts by it.
  void clickColumn(int column);
  // The officer card for a list row as it stands; nothing for a row outside the list.
  void openCard(int row);

signals:
  // The window was closed and the exit sequence is over.
  void closed();

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private slots:
  void open();
  void toggleToolBar();
  void toggleStatusBar();
  // The folder dialog, then the slot chooser for the folder chosen.
  void chooseGameFolder();
  void exportList();
  void toggleAutoReload();
  void toggleReopenLastSlot();
  void toggleFollowNewest();
  // Puts the cursor in the filter line (showing the toolbar when hidden).
  void focusFilter();
  // The save the game wrote into another slot, while following is on.
  void openNewSave(int slot);
  // After a read replaced the rows: the count, the watcher, the empty note.
  void saveShown();

private:
  void connectCommands();
  void createParts();
  void setSaveLoaded(bool loaded);
  bool askGameFolder();
  void updateEmptyHint();
  void watchLoadedSave();

  GameFolder m_gameFolder;
  // The save shown, read from its absolute path: Reload, the watcher, the
  // search and the treasure catalog read it there whatever the game folder
  // has become since.
  ViewingSession m_session;
  OfficerListModel* m_model = nullptr;
  OfficerTableView* m_view = nullptr;
  // Set by a successful Open, cleared by a failed one; the commands that need
  // a save follow it.
  bool m_saveLoaded = false;
  QToolBar* m_toolBar = nullptr;
  QStatusBar* m_statusBar = nullptr;
  CommandActions* m_commands = nullptr;
  MenuStyle* m_menuStyle = new MenuStyle(this);
  SaveLoader* m_loader = nullptr;
  ListFilterBar* m_filterBar = nullptr;
  RowActions* m_rows = nullptr;
  WindowDialogs* m_dialogs = nullptr;
  EmptyListHint* m_emptyHint = nullptr;
  ListExporter* m_exporter = nullptr;
  AutoReloader* m_reloader = nullptr;
  WatchMarks* m_watchMarks = nullptr;
  ExitSequence* m_exit = nullptr;
  bool m_fittedOnce = false;
};

}  // namespace velo::app
