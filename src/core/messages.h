// Texts shown to the user, in UTF-8, shared by the window, the export and the
// page: each is written here once and every face shows it from here.
#pragma once

#include "version.h"

#include <cstddef>
#include <string>

namespace velo::msg {

inline constexpr char kAppTitle[] = "Velo 장수 탐색기";              // caption of every message box
inline constexpr char kDocName[] = "Velo 장수탐색기";
inline constexpr const char* kWindowTitle = version::kReleaseName;
inline constexpr const char* kVersionText = version::kText;
inline constexpr char kIdle[] = "장수이름을 Double Click 하면, 장수에 대한 정보를 얻을수 있습니다.";
inline constexpr char kNotASave[] = "Velo의 세이브화일이 아닙니다.";
inline constexpr char kOpenErrorTitle[] = "Open Error - Velo 장수탐색기";
inline constexpr char kCannotReadFile[] = "화일을 읽을수가 없습니다.";
inline constexpr char kCannotReadData[] = "자료를 읽을수가 없습니다.";
inline constexpr char kNotFoundSuffix[] = "은(는) 존재하지 않습니다.";  // after the entry as typed
inline constexpr char kUnusedSlot[] = "미사용";
inline constexpr char kUnreadableSlot[] = "읽을 수 없음";  // a slot file there that cannot be read
inline constexpr char kCannotOpenDocument[] = "화일을 열 수 없습니다: ";  // before the path
// The status after the shown save was read again because the game wrote it,
// before the time ("14:03:21") and a full stop.
inline constexpr char kReloadedBySave[] = "게임이 저장한 화일을 다시 읽었습니다";
// The mark after the title of a save shorter than a whole one.
inline constexpr char kIncompleteMark[] = " [불완전]";

// The treasure catalog's two column headers and the quiz table's first one.
inline constexpr char kTreasureItemHeader[] = "아이템";
inline constexpr char kTreasureOwnerHeader[] = "소재(소유자)";
inline constexpr char kQuizQuestionHeader[] = "질문";

// The officer card's fixed labels, each before its value.
inline constexpr char kCardPlace[] = "소재:";
inline constexpr char kCardDream[] = "꿈:";
inline constexpr char kCardGrowth[] = "성장:";
inline constexpr char kCardDebutYear[] = "등장연도:";
inline constexpr char kCardBirthYear[] = "탄생연도:";
inline constexpr char kCardAge[] = "나이:";
inline constexpr char kCardDDay[] = "D-Day";
inline constexpr char kCardOther[] = "기타 능력";

// The window's title before a save is loaded: "Velo 장수탐색기 - Ver1104+4".
inline std::string StartTitle() { return std::string(kDocName) + " - " + kWindowTitle; }

// The dialogs' captions and their fixed texts.
inline constexpr char kSlotChooserCaption[] = "화일 읽기";
inline constexpr char kCardCaption[] = "장수정보";
inline constexpr char kSearchCaption[] = "장수찾기";
inline constexpr char kSearchNameLabel[] = "찾을 장수이름";  // the name field's box and name
inline constexpr char kSearchRun[] = "실  행";
inline constexpr char kQuizCaption[] = "질문 / 답";
inline constexpr char kTreasureCaption[] = "보물도감";
inline constexpr char kTreasureListName[] = "보물 목록";  // what a screen reader calls the catalog
inline constexpr char kChangesCaption[] = "바뀐 장수";
inline constexpr char kClose[] = "닫기";
// The About box: "Ver1104+4에 대하여", its box of how to use it, and the
// version it follows.
inline std::string AboutCaption() { return std::string(kWindowTitle) + "에 대하여"; }
inline constexpr char kAboutUsageTitle[] = "사용방법";
inline constexpr char kAboutUsage[] = "게임중 저장을 하고, 저장된 화일을 찾아서 불러오고, 맘에드는 장수를 싹쓸이 한다.";
inline constexpr char kOriginalVersion[] = "Original Version : Ver1.34";

// What the 바뀐 장수 dialog says when the last save changed nothing: the
// window's summary, and the page's summary and empty table.
inline constexpr char kNoChangesSinceLast[] = "지난 세이브 이후 바뀐 장수가 없습니다.";
inline constexpr char kNoChanges[] = "바뀐 장수가 없습니다.";

// The officer list, its filter line and its count, as a person and a screen
// reader meet them.
inline constexpr char kOfficerListName[] = "장수 목록";
// The empty list's first line and its button.
inline constexpr char kNoSaveOpen[] = "세이브화일이 열려 있지 않습니다 — 열기 (Ctrl+O)";
inline constexpr char kChooseFolderButton[] = "게임 폴더 선택(&G)…";
inline constexpr char kFilterName[] = "장수 거르기";
inline constexpr char kFilterPlaceholder[] = "거르기 (Ctrl+F): 양양, 최고무력>=90";
inline constexpr char kShownCountName[] = "보이는 장수 수";  // what the count is, for a screen reader
inline constexpr char kWatchedMark[] = "관심 장수";          // a watched officer's row says so

// What a save shorter than a whole one (540,126 bytes) is told, with how many
// bytes it holds: "세이브화일이 완전하지 않습니다 (540,126 바이트 중 98,366 바이트)".
inline std::string IncompleteSaveText(std::size_t bytes) {
  const std::string digits = std::to_string(bytes);
  std::string count;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) count += ',';
    count += digits[i];
  }
  return "세이브화일이 완전하지 않습니다 (540,126 바이트 중 " + count + " 바이트)";
}

}  // namespace velo::msg
