// The main window: menu, toolbar and status bar built from the command table,
// around the officer list view; the document-opening path and the close.
#pragma once

#include "lock_keys.h"
#include "zel_doc.h"
#include "zel_view.h"

#include <QMainWindow>
#include <QString>

#include <map>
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

class CMainFrame : public QMainWindow {
  Q_OBJECT
public:
  explicit CMainFrame(QWidget* parent = nullptr);
  ~CMainFrame() override;

  CZelView* View() const { return m_view; }
  CZelDoc& Document() { return m_document; }

  // The action of a command id (nullptr for an unknown id). Menu items,
  // toolbar buttons and keys all trigger these actions.
  QAction* Action(int id) const;
  QMenu* Menu(int popup) const;  // 0..3 in menu order
  QToolBar* ToolBar() const { return m_wndToolBar; }
  QLabel* IdleLabel() const { return m_idleLabel; }
  QLabel* Indicator(LockKey key) const;

  // The enabling rule of a command as it stands now.
  bool IsCommandEnabled(int id) const;
  // Runs a command as menu, button or key would: nothing happens (false)
  // when it is disabled or unknown.
  bool RunCommand(int id);
  // Re-evaluates every command's enabled state and the toggles' check marks.
  void UpdateCommandUI();

  // A save named on the command line, dropped on the window or opened from a
  // file manager: loaded as Open loads a slot (velo::LoadResult). A slot file
  // makes its folder the current one first, so that Open, Next, Prev and the
  // width file work on the folder it came from. A name that is not a slot
  // name gets the "not a save" message; a file that cannot be opened as a
  // regular file (gone, a folder, a FIFO) gets a message naming it and changes
  // nothing. Only a loaded save enters the recent-file list. `path` is the file
  // system's bytes as given (a name need not be valid UTF-8); the QString form
  // takes the file system's encoding.
  int OpenDocumentFile(const std::string& path);
  int OpenDocumentFile(const QString& path);
  QString DocumentTitle() const { return m_strTitle; }

  // Whether closing shows the farewell dialog (on by default).
  void SetShowFarewell(bool show) { m_bShowFarewell = show; }
  // The exit sequence (width file, farewell) unless it already ran; the
  // window is hidden first. True when it ran now.
  bool RunExitSequence();

signals:
  // The window was closed and the exit sequence is over.
  void closed();

protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void UpdateIndicators();
  void SetDocumentTitle(const QString& title);

  CZelDoc m_document;
  CZelView* m_view = nullptr;
  QToolBar* m_wndToolBar = nullptr;
  QStatusBar* m_wndStatusBar = nullptr;
  QLabel* m_idleLabel = nullptr;
  QLabel* m_indicators[3] = {};
  QTimer* m_indicatorTimer = nullptr;
  QMenu* m_menus[4] = {};
  std::map<int, QAction*> m_actions;
  QString m_strTitle;
  bool m_bShowFarewell = true;
};

}  // namespace velo::app
