/*
 * Holds the constant tables of menu popups, toolbar and row-menu entries that CommandActions
 * builds its menus and toolbar from. It also splits a command's prompt text into the status-bar
 * prompt and the tooltip.
 */
#include "commands.h"

#include <iterator>

namespace velo::app {

namespace {
constexpr MenuEntry Item(Command command) { return {false, command}; }
// Its command only fills the field; the builders test separator first and never use it.
constexpr MenuEntry kSeparator{true, Command::Open};

constexpr MenuEntry kFileMenu[] = {Item(Command::Open),       Item(Command::ChooseGameFolder), kSeparator,
                                   Item(Command::OpenPrevious), Item(Command::Reload),         Item(Command::OpenNext),
                                   kSeparator,                Item(Command::ExportList),       kSeparator,
                                   Item(Command::Exit)};
constexpr MenuEntry kViewMenu[] = {Item(Command::ToggleToolBar), Item(Command::ToggleStatusBar), kSeparator,
                                   Item(Command::ToggleAutoReload), Item(Command::ToggleFollowNewest),
                                   Item(Command::ToggleReopenLastSlot)};
constexpr MenuEntry kToolsMenu[] = {Item(Command::ShowSearchFromMenu), Item(Command::ShowQuizFromMenu),
                                    Item(Command::ShowTreasuresFromMenu), kSeparator, Item(Command::FocusFilter),
                                    Item(Command::ShowChanges), Item(Command::ToggleWatch)};
constexpr MenuEntry kAboutMenu[] = {Item(Command::ShowAbout)};

// Example: "A\nB" gives status "A" and tooltip "B"; "A" gives status "A" and an empty tooltip; a
// null prompt gives both empty.
QString PromptPart(const CommandInfo& command, bool second) {
  if (command.prompt == nullptr) return {};
  const QString prompt = QString::fromUtf8(command.prompt);
  const qsizetype br = prompt.indexOf(QLatin1Char('\n'));
  if (br < 0) return second ? QString() : prompt;
  return second ? prompt.mid(br + 1) : prompt.left(br);
}
}  // namespace

// Each entry count comes from std::size, so an entry added to a menu array is counted without
// another edit.
const MenuPopup MainMenu[MENU_POPUP_COUNT] = {
    {"화일(&File)", kFileMenu, static_cast<int>(std::size(kFileMenu))},
    {"화면(&View)", kViewMenu, static_cast<int>(std::size(kViewMenu))},
    {"기능(&Tools)", kToolsMenu, static_cast<int>(std::size(kToolsMenu))},
    {"잔소리(&About)", kAboutMenu, static_cast<int>(std::size(kAboutMenu))},
};

// Uses ShowSearch, ShowQuiz and ShowTreasures, separate commands from the Tools menu's FromMenu
// ones.
const MenuEntry ToolbarEntries[TOOLBAR_ENTRY_COUNT] = {
    Item(Command::Open),       kSeparator,           Item(Command::OpenPrevious),  Item(Command::Reload),
    Item(Command::OpenNext),   kSeparator,           Item(Command::ShowSearch),    Item(Command::ShowQuiz),
    Item(Command::ShowTreasures), kSeparator,        Item(Command::ShowAbout),
};

const MenuEntry RowMenuEntries[ROW_MENU_ENTRY_COUNT] = {Item(Command::OpenCard), Item(Command::CopyRows),
                                                        Item(Command::ToggleWatch)};

// An empty tooltip makes CommandActions use the menu label or leave the action's tooltip unset.
QString StatusPrompt(const CommandInfo& command) { return PromptPart(command, false); }
QString ToolTipText(const CommandInfo& command) { return PromptPart(command, true); }

}  // namespace velo::app
