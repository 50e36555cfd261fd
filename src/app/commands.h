// The command table: one row per command of the main window. Menus, toolbar,
// shortcuts, status-bar prompts, tooltips and enabling are all built from it.
#pragma once

#include <QString>

namespace velo::app {

// Command ids as the resource script numbered them.
enum CommandId : int {
  ID_FILE_OPEN = 57601,
  ID_FILE_PREV = 32774,
  ID_FILE_RELOAD = 32772,
  ID_FILE_NEXT = 32775,
  ID_APP_EXIT = 57665,
  ID_VIEW_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,
  ID_MENU_SEARCH = 132,
  ID_MENU_QUIZ = 134,
  ID_MENU_ITEM = 138,
  ID_APP_ABOUT = 57664,
  ID_TOOLS_SEARCH = 32776,
  ID_TOOLS_QUIZ = 32777,
  ID_TOOLS_ITEM = 32780,
};

// Which part of the program carries a command out.
enum class Handler { View, Application, Framework };
// Always: enabled whenever the window runs. SaveLoaded: exactly while the
// view's m_bLoaded is non-zero.
enum class Enabling { Always, SaveLoaded };

struct CommandInfo {
  int id;
  const char* name;         // the resource symbol, "ID_FILE_OPEN"
  const char* menuLabel;    // UTF-8, with & mnemonic and "\t" accelerator text; nullptr: no menu item
  const char* accelerator;  // "Ctrl+O" style; nullptr: no key of its own
  int toolbarSlot;          // 1..8 counting buttons from the left; 0: not on the toolbar
  const char* prompt;       // UTF-8 "status prompt\ntooltip"; nullptr: no prompt
  Handler handler;
  Enabling enabling;
};

inline constexpr int COMMAND_COUNT = 14;
extern const CommandInfo Commands[COMMAND_COUNT];

// The row of a command id, or nullptr for an unknown id.
const CommandInfo* FindCommand(int id);

// Menu and toolbar layout; SEPARATOR stands for a separator line.
inline constexpr int SEPARATOR = 0;

struct MenuPopup {
  const char* label;  // UTF-8 with & mnemonic
  const int* items;
  int count;
};
inline constexpr int MENU_POPUP_COUNT = 4;
extern const MenuPopup MainMenu[MENU_POPUP_COUNT];

inline constexpr int TOOLBAR_ITEM_COUNT = 11;
extern const int ToolbarItems[TOOLBAR_ITEM_COUNT];

// The two halves of a command's prompt string: the status-bar prompt before
// the line break and the tooltip after it (both empty without a prompt).
QString StatusPrompt(const CommandInfo& command);
QString ToolTipText(const CommandInfo& command);

}  // namespace velo::app
