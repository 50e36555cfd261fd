// The main window: the loaded officer list, its table, and the commands with
// their menu, toolbar and status bar; the document-opening path and the exit
// sequence.
#pragma once

#include "commands.h"
#include "lock_keys.h"
#include "officer_list.h"

#include <QMainWindow>
#include <QString>

#include <string>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;

namespace velo::app {

// Makes the folder of the slot file at `path` the current folder (the game
// folder of Open, Next, Prev and the width file). False, changing nothing,
// for a path that is not an existing file with a slot name, or when the
// folder cannot be entered.
bool EnterFolderOfSave(const std::string& path);

class OfficerListModel;
class OfficerTableView;

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  const OfficerList& officerList() const { return m_list; }
  OfficerTableView* view() const { return m_view; }
  OfficerListModel* model() const { return m_model; }
  // Set by a successful Open, cleared by a failed one; the commands that need
  // a save follow it.
  bool isSaveLoaded() const { return m_saveLoaded; }
  // The last name entered in the search, as typed.
  QString lastSearchName() const { return m_lastSearchName; }

  // Loads a save into the list. On LOAD_OK the table and the title follow;
  // LOAD_CANNOT_OPEN changes nothing; LOAD_NOT_A_SAVE shows
  // "Velo의 세이브화일이 아닙니다.".
  LoadResult loadSave(const std::string& path);

  // The action of a command. Menu items, toolbar buttons and keys all trigger it.
  QAction* action(Command command) const;
  QMenu* menu(int popup) const;  // 0..3 in menu order
  QToolBar* toolBar() const { return m_toolBar; }
  QLabel* idleLabel() const { return m_idleLabel; }
  QLabel* indicator(LockKey key) const;

  // The enabling rule of a command as it stands now.
  bool isCommandEnabled(Command command) const;
  // Runs a command as menu, button or key would: nothing happens (false)
  // when it is disabled.
  bool runCommand(Command command);
  // Re-evaluates every command's enabled state and the toggles' check marks.
  void updateCommandStates();

  // What Open does with the chooser's answer, also the path of a save named
  // on the command line or dropped on the window: loadSave, then the loaded
  // flag follows the result and a failure titles the window "Open Error".
  LoadResult openSave(const std::string& path);

  // A save named on the command line, dropped on the window or opened from a
  // file manager: loaded as Open loads a slot. A slot file makes its folder
  // the current one first, so that Open, Next, Prev and the width file work
  // on the folder it came from. A name that is not a slot name gets the "not
  // a save" message; a file that cannot be opened as a regular file (gone, a
  // folder, a FIFO) gets a message naming it and changes nothing. Only a
  // loaded save enters the recent-file list. `path` is the file system's
  // bytes as given (a name need not be valid UTF-8); the QString form takes
  // the file system's encoding.
  LoadResult openDocumentFile(const std::string& path);
  LoadResult openDocumentFile(const QString& path);
  QString documentTitle() const { return m_documentTitle; }

  // Whether closing shows the farewell dialog (on by default).
  void setShowFarewell(bool show) { m_showFarewell = show; }
  // The exit sequence (width file, then the farewell) unless it already ran;
  // the window is hidden first. True when it ran now.
  bool runExitSequence();
  bool exitSequenceDone() const { return m_exitSequenceDone; }

public slots:
  void open();
  void openPrevious();
  void reload();
  void openNext();
  void showSearch();
  void showQuiz();
  void showTreasures();
  void showAbout();
  void toggleToolBar();
  void toggleStatusBar();
  // The header click: flips the column's direction and sorts by it.
  void clickColumn(int column);
  // The officer card for a row as it stands; nothing for a row outside the list.
  void openCard(int row);

signals:
  // The window was closed and the exit sequence is over.
  void closed();

protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void createActions();
  void createMenus();
  void createToolBar();
  void createStatusBar();
  void updateIndicators();
  void setDocumentTitle(const QString& title);
  void setSaveLoaded(bool loaded);
  void stepSlot(int step);

  OfficerList m_list;
  OfficerListModel* m_model = nullptr;
  OfficerTableView* m_view = nullptr;
  bool m_saveLoaded = false;
  QString m_lastSearchName;
  QToolBar* m_toolBar = nullptr;
  QStatusBar* m_statusBar = nullptr;
  QLabel* m_idleLabel = nullptr;
  QLabel* m_indicators[3] = {};
  QTimer* m_indicatorTimer = nullptr;
  QMenu* m_menus[MENU_POPUP_COUNT] = {};
  QAction* m_actions[COMMAND_COUNT] = {};
  QString m_documentTitle;
  bool m_showFarewell = true;
  bool m_exitSequenceDone = false;
};

}  // namespace velo::app
