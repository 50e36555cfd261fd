#include "commands.h"

#include <iterator>

namespace velo::app {

namespace {
constexpr int kFileMenu[] = {ID_FILE_OPEN, SEPARATOR, ID_FILE_PREV, ID_FILE_RELOAD, ID_FILE_NEXT, SEPARATOR, ID_APP_EXIT};
constexpr int kViewMenu[] = {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR};
constexpr int kToolsMenu[] = {ID_MENU_SEARCH, ID_MENU_QUIZ, ID_MENU_ITEM};
constexpr int kAboutMenu[] = {ID_APP_ABOUT};

QString PromptPart(const CommandInfo& command, bool second) {
  if (command.prompt == nullptr) return {};
  const QString prompt = QString::fromUtf8(command.prompt);
  const qsizetype br = prompt.indexOf(QLatin1Char('\n'));
  if (br < 0) return second ? QString() : prompt;
  return second ? prompt.mid(br + 1) : prompt.left(br);
}
}  // namespace

const CommandInfo Commands[COMMAND_COUNT] = {
    {ID_FILE_OPEN, "ID_FILE_OPEN", "열기(&Open)\tCtrl+O", "Ctrl+O", 1,
     "자료를 읽어들일 화일을 선택한다.\n화일부르기", Handler::View, Enabling::Always},
    {ID_FILE_PREV, "ID_FILE_PREV", "앞화일(&Prev)\tCtrl+P", "Ctrl+P", 2, "앞 화일을 읽는다.\n앞화일 읽기",
     Handler::View, Enabling::SaveLoaded},
    {ID_FILE_RELOAD, "ID_FILE_RELOAD", "다시읽기(&Reload) \tCtrl+R", "Ctrl+R", 3,
     "현재 화일을 다시 읽는다.\n다시읽기", Handler::View, Enabling::SaveLoaded},
    {ID_FILE_NEXT, "ID_FILE_NEXT", "다음화일(&Next)\tCtrl+N", "Ctrl+N", 4, "다음 화일을 읽는다.\n다음화일 읽기",
     Handler::View, Enabling::SaveLoaded},
    {ID_APP_EXIT, "ID_APP_EXIT", "종료(e&Xit)\tCtrl+X", "Ctrl+X", 0, "프로그램을 종료한다.\n종료", Handler::Framework,
     Enabling::Always},
    {ID_VIEW_TOOLBAR, "ID_VIEW_TOOLBAR", "&Toolbar", nullptr, 0, "Show or hide the toolbar\nToggle ToolBar",
     Handler::Framework, Enabling::Always},
    {ID_VIEW_STATUS_BAR, "ID_VIEW_STATUS_BAR", "&Status Bar", nullptr, 0,
     "Show or hide the status bar\nToggle StatusBar", Handler::Framework, Enabling::Always},
    {ID_MENU_SEARCH, "ID_MENU_SEARCH", "탐색(&Search)\tCtrl+S", nullptr, 0,
     "이름으로 장수에 대한 정보 찾기\n장수찾기", Handler::View, Enabling::SaveLoaded},
    {ID_MENU_QUIZ, "ID_MENU_QUIZ", "질문 / 답(&Quiz)\tCtrl+Q", nullptr, 0, nullptr, Handler::View,
     Enabling::Always},
    {ID_MENU_ITEM, "ID_MENU_ITEM", "보물도감(&Item)\tCtrl+I", nullptr, 0, nullptr, Handler::View,
     Enabling::SaveLoaded},
    {ID_APP_ABOUT, "ID_APP_ABOUT", "Ver1104++에 대하여", "Ctrl+A", 8,
     "국군장병 여러분의 무사귀향을 기원합니다.\n잔소리", Handler::Application, Enabling::Always},
    {ID_TOOLS_SEARCH, "ID_TOOLS_SEARCH", nullptr, "Ctrl+S", 5, "이름으로 장수에 대한 정보 찾기\n장수찾기",
     Handler::View, Enabling::SaveLoaded},
    {ID_TOOLS_QUIZ, "ID_TOOLS_QUIZ", nullptr, "Ctrl+Q", 6, "장수의 등용시 질문에 대한 답을 알려줍니다.\n질문의 답",
     Handler::View, Enabling::Always},
    {ID_TOOLS_ITEM, "ID_TOOLS_ITEM", nullptr, "Ctrl+I", 7, "보물 소유자의 목록을 보여줍니다.\n보물도감",
     Handler::View, Enabling::SaveLoaded},
};

const MenuPopup MainMenu[MENU_POPUP_COUNT] = {
    {"화일(&File)", kFileMenu, static_cast<int>(std::size(kFileMenu))},
    {"화면(&View)", kViewMenu, static_cast<int>(std::size(kViewMenu))},
    {"기능(&Tools)", kToolsMenu, static_cast<int>(std::size(kToolsMenu))},
    {"잔소리(&About)", kAboutMenu, static_cast<int>(std::size(kAboutMenu))},
};

const int ToolbarItems[TOOLBAR_ITEM_COUNT] = {
    ID_FILE_OPEN,    SEPARATOR,     ID_FILE_PREV,  ID_FILE_RELOAD, ID_FILE_NEXT, SEPARATOR,
    ID_TOOLS_SEARCH, ID_TOOLS_QUIZ, ID_TOOLS_ITEM, SEPARATOR,      ID_APP_ABOUT,
};

const CommandInfo* FindCommand(int id) {
  for (const CommandInfo& command : Commands) {
    if (command.id == id) return &command;
  }
  return nullptr;
}

QString StatusPrompt(const CommandInfo& command) { return PromptPart(command, false); }
QString ToolTipText(const CommandInfo& command) { return PromptPart(command, true); }

}  // namespace velo::app
