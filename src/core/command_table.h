// The viewer's commands, as the window's menus and toolbar and the page's
// toolbar offer them: each one's label, keys, prompt and whether it needs a
// save loaded. Texts are UTF-8.
#pragma once

namespace velo {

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

// Always: enabled whenever the viewer runs. SaveLoaded: exactly while the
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

}  // namespace velo
