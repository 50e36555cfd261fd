// The main window: the loaded officer list, its table, and the commands with
// their menu, toolbar and status bar; the document-opening path and the exit
// sequence.
#pragma once

#include "commands.h"
#include "game_folder.h"
#include "list_exporter.h"
#include "lock_keys.h"
#include "menu_style.h"
#include "layout.h"
#include "officer_list.h"
#include "save_changes.h"
#include "viewing_session.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;

namespace velo::app {

class AutoReloader;
class CommandActions;
class EmptyListHint;
class FilterField;
class OfficerListModel;
class OfficerTableView;
class NewestSaveFollower;
class SaveWatcher;
class WatchMarks;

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
  const std::string& gameFolderBytes() const { return m_gameFolder.bytes(); }
  // `name` in the game folder.
  std::string inGameFolder(const std::string& name) const;

  const OfficerList& officerList() const { return m_session.list(); }
  OfficerTableView* view() const { return m_view; }
  OfficerListModel* model() const { return m_model; }
  // Set by a successful Open, cleared by a failed one; the commands that need
  // a save follow it.
  bool isSaveLoaded() const { return m_saveLoaded; }
  // The last name entered in the search, as typed.
  QString lastSearchName() const { return m_lastSearchName; }

  // Loads a save into the list; a relative `path` is in the game folder. On LOAD_OK the table and the title follow;
  // LOAD_CANNOT_OPEN changes nothing; LOAD_NOT_A_SAVE shows
  // "Velo의 세이브화일이 아닙니다.".
  LoadResult loadSave(const std::string& path);

  // Whether the save shown is shorter than a whole save: the title is
  // marked and the status bar says how much of it there is.
  bool isShownSaveIncomplete() const { return m_session.slot() != 0 && m_session.bytes().size() < SAVE_MIN_SIZE; }
  // The warning for the save shown when it is incomplete, empty otherwise.
  QString incompleteWarning() const;

  // The action of a command. Menu items, toolbar buttons and keys all trigger it.
  QAction* action(Command command) const;
  QMenu* menu(int popup) const;  // 0..3 in menu order
  QToolBar* toolBar() const { return m_toolBar; }
  QLabel* idleLabel() const;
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
  // the game folder first, so that Open, Next, Prev and the width file work
  // on the folder it came from. A name that is not a slot name gets the "not
  // a save" message; a file that cannot be opened as a regular file (gone, a
  // folder, a FIFO) gets a message naming it and changes nothing. Only a
  // loaded save enters the recent-file list. `path` is the file system's
  // bytes as given (a name need not be valid UTF-8); the QString form takes
  // the file system's encoding.
  LoadResult openDocumentFile(const std::string& path);
  LoadResult openDocumentFile(const QString& path);
  QString documentTitle() const { return m_documentTitle; }

  // ---- The companion: game folder, filter, copy and export, automatic
  // reload, remembered settings.

  // Makes `folder` the game folder (where Open, Next, Prev and the width file
  // look) and remembers it for the next start. A folder that cannot be
  // entered gets a message and changes nothing (false).
  bool setGameFolder(const QString& folder);

  // The filter line on the toolbar.
  FilterField* filterField() const { return m_filterField; }

  // The list rows that are selected, in the order shown.
  QList<int> selectedListRows() const;
  // Copies the selected rows (or the current one) to the clipboard as
  // tab-separated text with the header line; the number of rows copied.
  int copySelectedRows();

  using ExportFormat = ListExporter::Format;
  // Writes the rows shown, in the order shown, as `--list --csv/--json`
  // writes them. The file is replaced whole, never written through a link; a
  // slot file's name is refused, so no save is ever written. False, after a
  // message, when nothing was written. `mayReplace`, when given, is asked
  // after that refusal and before anything is written; false from it writes
  // nothing.
  using ReplaceQuestion = ListExporter::ReplaceQuestion;
  bool exportShownRows(const QString& path, ExportFormat format, const ReplaceQuestion& mayReplace = {});

  // The note over the empty list while no save is open.
  EmptyListHint* emptyListHint() const { return m_emptyHint; }

  // The context menu of the rows: the card and the copy.
  QMenu* rowMenu() const { return m_rowMenu; }

  // Watches the loaded save while a save is loaded and automatic reload is on.
  SaveWatcher* saveWatcher() const;
  bool autoReload() const;
  void setAutoReload(bool on);
  // Reads the loaded save again after the game wrote it, keeping what the
  // player sees: the sort (every header click since the load is applied
  // again, so ties fall as before), the filter, the selected officers (known
  // by name, style name and birth year), the current row and the scroll
  // position; the status bar says when. A save that cannot be read leaves the
  // list as it was. Nothing happens while no save is loaded.
  void reloadKeepingView();
  // Opens the save the game wrote into another slot of the shown save's
  // folder, while automatic reload and following are on (the follower's
  // signal): as reloadKeepingView, with the other slot, and the status bar
  // names it.
  void openNewSave(int slot);
  NewestSaveFollower* newestSaveFollower() const;
  // The watched officers of the shown save's folder.
  WatchMarks* watchMarks() const { return m_watchMarks; }
  bool followNewest() const;
  void setFollowNewest(bool on);
  // What the last automatic reload found changed against the save shown
  // before it (the marked rows' officers and the found ones).
  const std::vector<SaveChange>& lastChanges() const;

  // Applies what the profile remembers: window geometry (fitted to the
  // screen), toolbar and status bar, automatic reload, and the check mark of
  // reopening the last slot.
  void applyRememberedSettings();
  // Moves and shrinks the window so that all of it, the window manager's
  // frame included, lies in its screen's available area.
  void fitToScreen();

  // Whether closing shows the farewell dialog (on by default).
  void setShowFarewell(bool show) { m_showFarewell = show; }
  // The exit sequence (width file, then the farewell) unless it already ran;
  // the window is hidden first. True when it ran now.
  bool runExitSequence();
  bool exitSequenceDone() const { return m_exitSequenceDone; }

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
  void openPrevious();
  void reload();
  void openNext();
  void showSearch();
  void showQuiz();
  void showTreasures();
  void showAbout();
  void toggleToolBar();
  void toggleStatusBar();
  // The card of the current row shown (Enter, the context menu).
  void openCurrentCard();
  // The folder dialog, then the slot chooser for the folder chosen.
  void chooseGameFolder();
  // The file dialog, then exportShownRows.
  void exportList();
  void toggleAutoReload();
  void toggleReopenLastSlot();
  void toggleFollowNewest();
  // 관심 장수 (F8, the rows' context menu): watches the selected officers
  // (or the current one), or stops watching them when all are watched.
  void toggleWatch();
  // Puts the cursor in the filter line (showing the toolbar when hidden).
  void focusFilter();
  // The list of what the last automatic reload found changed.
  void showChanges();

private:
  void connectCommands();
  void setDocumentTitle(const QString& title);
  void setSaveLoaded(bool loaded);
  void stepSlot(int step);
  void createCompanion();
  bool askGameFolder();
  void applyFilter();
  void updateCount();
  void updateEmptyHint();
  void showSortIndicator(int column, bool ascending);
  void watchLoadedSave();
  // Reads `file` under the name `name` in place of the save shown, keeping
  // the view as reloadKeepingView tells; `summary` gets what changed. False,
  // with the list as it was, when it cannot be read.
  bool readKeepingView(const std::function<SessionResult(ViewingSession&)>& command, QString& summary);
  // Runs a session command that loads a save; on success the table, the
  // title and the watcher follow. A reload (`again`) leaves the remembered
  // slot and folder be.
  LoadResult load(const std::function<SessionResult(ViewingSession&)>& command, bool again);


  // The game folder, absolute, as the file system spells it.
  GameFolder m_gameFolder;
  // The save shown, read from its absolute path: Reload, the watcher, the
  // search and the treasure catalog read it there whatever the game folder
  // has become since. Its bytes as loaded are the older side of the
  // comparison after the game writes the file again.
  ViewingSession m_session;
  OfficerListModel* m_model = nullptr;
  OfficerTableView* m_view = nullptr;
  bool m_saveLoaded = false;
  QString m_lastSearchName;
  QToolBar* m_toolBar = nullptr;
  QStatusBar* m_statusBar = nullptr;
  CommandActions* m_commands = nullptr;
  QString m_documentTitle;
  bool m_showFarewell = true;
  bool m_exitSequenceDone = false;

  FilterField* m_filterField = nullptr;
  QLabel* m_countLabel = nullptr;
  QMenu* m_rowMenu = nullptr;
  EmptyListHint* m_emptyHint = nullptr;
  ListExporter* m_exporter = nullptr;
  AutoReloader* m_reloader = nullptr;
  WatchMarks* m_watchMarks = nullptr;
  QString m_filterError;      // the filter's message while the status bar shows it
  MenuStyle* m_menuStyle = new MenuStyle(this);
  bool m_fittedOnce = false;
};

}  // namespace velo::app
