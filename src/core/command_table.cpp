/*
 * Holds one row of menu label, keys, toolbar button, prompt and enabling for each command.
 * CommandRow reads it with the command's own value as the index, so the rows must stay in the
 * enumeration's order: a row put out of place would give a command another command's label, keys
 * and enabling. The menu-only rows for search, quiz and treasures show a key in their label but
 * carry no accelerator, and two of them have no prompt. Their button rows, after ShowAbout, own
 * the keys Ctrl+S, Ctrl+Q and Ctrl+I.
 */
#include "command_table.h"

namespace velo {

// In the order of the Command enumeration.
const CommandInfo Commands[COMMAND_COUNT] = {
    {Command::Open, "열기(&Open)\tCtrl+O", "Ctrl+O", true, "자료를 읽어들일 화일을 선택한다.\n화일부르기",
     Enabling::Always},
    {Command::OpenPrevious, "앞화일(&Prev)\tCtrl+P", "Ctrl+P", true, "앞 화일을 읽는다.\n앞화일 읽기",
     Enabling::SaveLoaded},
    {Command::Reload, "다시읽기(&Reload) \tCtrl+R", "Ctrl+R; F5", true, "현재 화일을 다시 읽는다.\n다시읽기",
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
    {Command::ChooseGameFolder, "게임 폴더(&Game Folder)...", nullptr, false,
     "세이브화일이 있는 게임 폴더를 고른다.\n게임 폴더", Enabling::Always},
    {Command::ExportList, "목록 내보내기(&Export)...", nullptr, false,
     "보이는 장수 목록을 CSV나 JSON 화일로 내보낸다.\n목록 내보내기", Enabling::SaveLoaded},
    {Command::ToggleAutoReload, "자동 다시읽기(&Auto Reload)", nullptr, false,
     "게임이 현재 화일에 저장하면 자동으로 다시 읽는다.\n자동 다시읽기", Enabling::Always},
    {Command::ToggleReopenLastSlot, "시작할 때 마지막 화일 열기(&Last File)", nullptr, false,
     "시작할 때 마지막으로 읽은 화일을 다시 연다.\n마지막 화일 열기", Enabling::Always},
    {Command::FocusFilter, "장수 거르기(&Filter)\tCtrl+F", "Ctrl+F", false,
     "보일 장수를 조건으로 거른다.\n장수 거르기", Enabling::Always},
    {Command::CopyRows, "복사(&Copy)\tCtrl+C", "Ctrl+C", false, "고른 장수들을 표로 복사한다.\n복사",
     Enabling::Always},
    {Command::OpenCard, "장수 정보(&Card)\tEnter", nullptr, false, "장수에 대한 정보를 보여준다.\n장수 정보",
     Enabling::Always},
    {Command::ShowChanges, "바뀐 장수(&Changes)...\tCtrl+D", "Ctrl+D", false,
     "지난 세이브 이후 발견되거나 옮기거나 등장한 장수를 보여준다.\n바뀐 장수", Enabling::SaveLoaded},
    {Command::ToggleFollowNewest, "새 세이브 따라가기(&Follow)", nullptr, false,
     "게임이 다른 슬롯에 저장하면 그 화일을 연다.\n새 세이브 따라가기", Enabling::Always},
    {Command::ToggleWatch, "관심 장수(&Watch)\tF8", "F8", false,
     "고른 장수를 관심 장수로 정하거나 푼다.\n관심 장수", Enabling::SaveLoaded},
};

// Indexes by the enumerator's value, from 0 for Open up to 23 for ToggleWatch. It relies on each
// row sitting at its own enumerator's index, which the row's command field records and can be
// checked against.
const CommandInfo& CommandRow(Command command) { return Commands[static_cast<int>(command)]; }

}  // namespace velo
