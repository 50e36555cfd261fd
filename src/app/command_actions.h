// The main window's commands as Qt builds them from the command table: one
// action per command with its text, prompt, tooltip, icon and keys, the menu
// bar's menus, the toolbar, and the status bar with its idle text and the
// lock-key panes. What a command does is the window's.
#pragma once

#include "commands.h"
#include "lock_keys.h"

#include <QObject>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QStatusBar;
class QStyle;
class QToolBar;

namespace velo::app {

class LockKeyIndicators;

class CommandActions : public QObject {
  Q_OBJECT
public:
  // Builds everything into `window`; the row copy's key works in `list` only.
  // The menus take `menuStyle`.
  CommandActions(QMainWindow* window, QWidget* list, QStyle* menuStyle);

  QAction* action(Command command) const { return m_actions[static_cast<int>(command)]; }
  QMenu* menu(int popup) const;  // 0..MENU_POPUP_COUNT-1 in menu order
  QToolBar* toolBar() const { return m_toolBar; }
  QStatusBar* statusBar() const { return m_statusBar; }
  QLabel* idleLabel() const { return m_idleLabel; }
  QLabel* indicator(LockKey key) const;

signals:
  // The key of a command whose menu item names no key was pressed.
  void keyPressed(Command command);
  // A menu is about to show: its items' states should be brought up to date.
  void menuAboutToShow();

private:
  void createActions(QMainWindow* window, QWidget* list);
  void createMenus(QMainWindow* window, QStyle* menuStyle);
  void createToolBar(QMainWindow* window);
  void createStatusBar(QMainWindow* window);

  QAction* m_actions[COMMAND_COUNT] = {};
  QMenu* m_menus[MENU_POPUP_COUNT] = {};
  QToolBar* m_toolBar = nullptr;
  QStatusBar* m_statusBar = nullptr;
  QLabel* m_idleLabel = nullptr;
  LockKeyIndicators* m_indicators = nullptr;
};

}  // namespace velo::app
