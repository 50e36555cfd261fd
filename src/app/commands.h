// The main window's commands and the table they are built from: menus,
// toolbar, keys, status-bar prompts, tooltips and enabling.
#pragma once

#include <QString>

namespace velo::app {

// Search, quiz and treasures each have a menu item and a toolbar button that
// differ in key and prompt (the menu items show the key but leave it to the
// button, and two of them have no prompt), so each is two commands.
enum class Command {
  Open,
  OpenPrevious,
  Reload,
  OpenNext,
  Exit,
  ToggleToolBar,
  ToggleStatusBar,
  ShowSearchFromMenu,
  ShowQuizFromMenu,
  ShowTreasuresFromMenu,
  ShowAbout,
  ShowSearch,
  ShowQuiz,
  ShowTreasures,
  ChooseGameFolder,
  ExportList,
  ToggleAutoReload,
  ToggleReopenLastSlot,
  FocusFilter,
  CopyRows,
  OpenCard,
  ShowChanges,
  ToggleFollowNewest,
  ToggleWatch,
};
inline constexpr int COMMAND_COUNT = 24;

// Always: enabled whenever the window runs. SaveLoaded: exactly while the
// last Open succeeded.
enum class Enabling { Always, SaveLoaded };

struct CommandInfo {
  Command command;
  const char* menuLabel;    // UTF-8, with & mnemonic and "\t" accelerator text; nullptr: no menu item
  const char* accelerator;  // "Ctrl+O" style, several as "Ctrl+R; F5"; nullptr: no key of its own
  bool hasButton;           // shown on the toolbar, with an icon
  const char* prompt;       // UTF-8 "status prompt\ntooltip"; nullptr: no prompt
  Enabling enabling;
};

extern const CommandInfo Commands[COMMAND_COUNT];

// The row of a command.
const CommandInfo& CommandRow(Command command);

// Menu and toolbar layout: a command, or a separator line.
struct MenuEntry {
  bool separator;
  Command command;
};

struct MenuPopup {
  const char* label;  // UTF-8 with & mnemonic
  const MenuEntry* entries;
  int count;
};
inline constexpr int MENU_POPUP_COUNT = 4;
extern const MenuPopup MainMenu[MENU_POPUP_COUNT];

inline constexpr int TOOLBAR_ENTRY_COUNT = 11;
extern const MenuEntry ToolbarEntries[TOOLBAR_ENTRY_COUNT];

// The context menu of the officer list's rows.
inline constexpr int ROW_MENU_ENTRY_COUNT = 3;
extern const MenuEntry RowMenuEntries[ROW_MENU_ENTRY_COUNT];

// The two halves of a command's prompt string: the status-bar prompt before
// the line break and the tooltip after it (both empty without a prompt).
QString StatusPrompt(const CommandInfo& command);
QString ToolTipText(const CommandInfo& command);

}  // namespace velo::app
