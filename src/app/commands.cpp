#include "commands.h"

#include <iterator>

namespace velo::app {

namespace {
constexpr MenuEntry Item(Command command) { return {false, command}; }
constexpr MenuEntry kSeparator{true, Command::Open};

constexpr MenuEntry kFileMenu[] = {Item(Command::Open),     kSeparator, Item(Command::OpenPrevious),
                                   Item(Command::Reload),   Item(Command::OpenNext),
                                   kSeparator,              Item(Command::Exit)};
constexpr MenuEntry kViewMenu[] = {Item(Command::ToggleToolBar), Item(Command::ToggleStatusBar)};
constexpr MenuEntry kToolsMenu[] = {Item(Command::ShowSearchFromMenu), Item(Command::ShowQuizFromMenu),
                                    Item(Command::ShowTreasuresFromMenu)};
constexpr MenuEntry kAboutMenu[] = {Item(Command::ShowAbout)};

QString PromptPart(const CommandInfo& command, bool second) {
  if (command.prompt == nullptr) return {};
  const QString prompt = QString::fromUtf8(command.prompt);
  const qsizetype br = prompt.indexOf(QLatin1Char('\n'));
  if (br < 0) return second ? QString() : prompt;
  return second ? prompt.mid(br + 1) : prompt.left(br);
}
}  // namespace

// In the order of the Command enumeration.
const CommandInfo Commands[COMMAND_COUNT] = {
    {Command::Open, "열기(&Open)\tCtrl+O", "Ctrl+O", true, "자료를 읽어들일 화일을 선택한다.\n화일부르기",
     Enabling::Always},
    {Command::OpenPrevious, "앞화일(&Prev)\tCtrl+P", "Ctrl+P", true, "앞 화일을 읽는다.\n앞화일 읽기",
     Enabling::SaveLoaded},
    {Command::Reload, "다시읽기(&Reload) \tCtrl+R", "Ctrl+R", true, "현재 화일을 다시 읽는다.\n다시읽기",
     Enabling::SaveLoaded},
    {Command::OpenNext, "다음화일(&Next)\tCtrl+N", "Ctrl+N", true, "다음 화일을 읽는다.\n다음화일 읽기",
     Enabling::SaveLoaded},
    {Command::Exit, "종료(e&Xit)\tCtrl+X", "Ctrl+X", false, "프로그램을 종료한다.\n종료", Enabling::Always},
    {Command::ToggleToolBar, "&Toolbar", nullptr, false, "Show or hide the toolbar\nToggle ToolBar",
     Enabling::Always},
    {Command::ToggleStatusBar, "&Status Bar", nullptr, false, "Show or hide the status bar\nToggle StatusBar",
     Enabling::Always},
    {Command::ShowSearchFromMenu, "탐색(&Search)\tCtrl+S", nullptr, false,
     "이름으로 장수에 대한 정보 찾기\n장수찾기", Enabling::SaveLoaded},
    {Command::ShowQuizFromMenu, "질문 / 답(&Quiz)\tCtrl+Q", nullptr, false, nullptr, Enabling::Always},
    {Command::ShowTreasuresFromMenu, "보물도감(&Item)\tCtrl+I", nullptr, false, nullptr, Enabling::SaveLoaded},
    {Command::ShowAbout, "Ver1104++에 대하여", "Ctrl+A", true, "국군장병 여러분의 무사귀향을 기원합니다.\n잔소리",
     Enabling::Always},
    {Command::ShowSearch, nullptr, "Ctrl+S", true, "이름으로 장수에 대한 정보 찾기\n장수찾기", Enabling::SaveLoaded},
    {Command::ShowQuiz, nullptr, "Ctrl+Q", true, "장수의 등용시 질문에 대한 답을 알려줍니다.\n질문의 답",
     Enabling::Always},
    {Command::ShowTreasures, nullptr, "Ctrl+I", true, "보물 소유자의 목록을 보여줍니다.\n보물도감",
     Enabling::SaveLoaded},
};

const MenuPopup MainMenu[MENU_POPUP_COUNT] = {
    {"화일(&File)", kFileMenu, static_cast<int>(std::size(kFileMenu))},
    {"화면(&View)", kViewMenu, static_cast<int>(std::size(kViewMenu))},
    {"기능(&Tools)", kToolsMenu, static_cast<int>(std::size(kToolsMenu))},
    {"잔소리(&About)", kAboutMenu, static_cast<int>(std::size(kAboutMenu))},
};

const MenuEntry ToolbarEntries[TOOLBAR_ENTRY_COUNT] = {
    Item(Command::Open),       kSeparator,           Item(Command::OpenPrevious),  Item(Command::Reload),
    Item(Command::OpenNext),   kSeparator,           Item(Command::ShowSearch),    Item(Command::ShowQuiz),
    Item(Command::ShowTreasures), kSeparator,        Item(Command::ShowAbout),
};

const CommandInfo& CommandRow(Command command) { return Commands[static_cast<int>(command)]; }

QString StatusPrompt(const CommandInfo& command) { return PromptPart(command, false); }
QString ToolTipText(const CommandInfo& command) { return PromptPart(command, true); }

}  // namespace velo::app
