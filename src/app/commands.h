// The main window's menus and toolbar, built from the core's command table,
// and the two halves of a command's prompt.
#pragma once

#include "command_table.h"

#include <QString>

namespace velo::app {

// The command table itself is the core's (command_table.h): the page shows
// the same commands.
using velo::Command;
using velo::CommandInfo;
using velo::CommandRow;
using velo::Commands;
using velo::COMMAND_COUNT;
using velo::Enabling;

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
