// The core's texts and rules that the page's own parts show as they are:
// the title, the messages, the dialogs' captions and fixed texts, the list's and the filter
// line's, the card's labels, the catalog's and the quiz's headers, the slot
// file names, how far the chooser reads into a slot file, and the toolbar's
// commands with their keys and whether they need a save loaded. Every text
// leaves here as UTF-8.
#include "columns.h"
#include "command_table.h"
#include "js_arrays.h"
#include "layout.h"
#include "messages.h"
#include "officer_card.h"
#include "slots.h"
#include "tables.h"
#include "viewing_session.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

using emscripten::val;

namespace {

// The page's name of each toolbar command (its button is "cmd-" and the
// name), and the command whose menu label it shows (the toolbar's search,
// quiz and treasures have theirs on the menu's twins).
struct PageCommand {
  const char* name;
  velo::Command command;
  velo::Command labelFrom;
};
constexpr PageCommand Same(const char* name, velo::Command command) { return {name, command, command}; }
constexpr PageCommand kPageCommands[] = {
    Same("folder", velo::Command::ChooseGameFolder),
    Same("open", velo::Command::Open),
    Same("prev", velo::Command::OpenPrevious),
    Same("reload", velo::Command::Reload),
    Same("next", velo::Command::OpenNext),
    {"search", velo::Command::ShowSearch, velo::Command::ShowSearchFromMenu},
    {"quiz", velo::Command::ShowQuiz, velo::Command::ShowQuizFromMenu},
    {"item", velo::Command::ShowTreasures, velo::Command::ShowTreasuresFromMenu},
    Same("changes", velo::Command::ShowChanges),
    Same("about", velo::Command::ShowAbout),
    Same("watch", velo::Command::ToggleWatch),
    Same("filter", velo::Command::FocusFilter),
};

// A menu label as a button shows it: without its mnemonic ("(&Open)" or a
// lone "&"), its key text after the tab, and the dots of "...".
std::string ButtonText(const char* menuLabel) {
  if (menuLabel == nullptr) return {};
  std::string text(menuLabel);
  text = text.substr(0, text.find('\t'));
  const std::size_t open = text.find("(&");
  if (open != std::string::npos) text.erase(open, text.find(')', open) - open + 1);
  std::erase(text, '&');
  if (text.ends_with("...")) text.resize(text.size() - 3);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The status-bar half of a command's prompt, before its line break.
std::string StatusPrompt(const char* prompt) {
  if (prompt == nullptr) return {};
  const std::string_view text(prompt);
  return std::string(text.substr(0, text.find('\n')));
}

// "Ctrl+R; F5" as ["Ctrl+R", "F5"]; none as [].
val KeyList(const char* accelerator) {
  std::vector<std::string> keys;
  std::string_view rest = accelerator == nullptr ? "" : accelerator;
  while (!rest.empty()) {
    const std::size_t end = rest.find("; ");
    keys.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
  }
  return js::Array(keys);
}

val PageTexts() {
  namespace m = velo::msg;
  val out = val::object();

  // The card's fixed labels by the card's field names; the five abilities'
  // label is the ability's name and a colon, under 현재 and 최고 alike.
  val card = js::Texts({
      {"Place", m::kCardPlace},
      {"Dream", m::kCardDream},
      {"Growth", m::kCardGrowth},
      {"DebutYear", m::kCardDebutYear},
      {"BirthYear", m::kCardBirthYear},
      {"Age", m::kCardAge},
      {"DDay", m::kCardDDay},
      {"Other", m::kCardOther},
  });
  for (int k = 0; k < velo::ABILITY_COUNT; ++k) {
    const std::string label = velo::CardAbilityLabel(k);
    card.set("CurAbility" + std::to_string(k + 1), label);
    card.set("MaxAbility" + std::to_string(k + 1), label);
  }
  out.set("cardLabels", card);

  out.set("startTitle", m::StartTitle());

  // The messages the page's parts show as they are, and the size of a whole save.
  val messages = js::Texts({
      {"appTitle", m::kAppTitle},
      {"docName", m::kDocName},
      {"windowTitle", m::kWindowTitle},
      {"versionText", m::kVersionText},
      {"idle", m::kIdle},
      {"notASave", m::kNotASave},
      {"openErrorTitle", m::kOpenErrorTitle},
      {"cannotReadFile", m::kCannotReadFile},
      {"cannotReadData", m::kCannotReadData},
      {"notFoundSuffix", m::kNotFoundSuffix},
      {"unusedSlot", m::kUnusedSlot},
      {"incompleteMark", m::kIncompleteMark},
      {"reloadedBySave", m::kReloadedBySave},
  });
  messages.set("saveSize", static_cast<double>(velo::SAVE_MIN_SIZE));
  out.set("messages", messages);

  // The dialogs' captions (by the page's dialog names) and their fixed texts.
  out.set("captions", js::Texts({
      {"chooser", m::kSlotChooserCaption},
      {"card", m::kCardCaption},
      {"search", m::kSearchCaption},
      {"quiz", m::kQuizCaption},
      {"catalog", m::kTreasureCaption},
      {"changes", m::kChangesCaption},
      {"about", m::AboutCaption()},
      {"filter-help", m::kFilterName},
  }));
  js::SetTexts(out, {
      {"close", m::kClose},
      {"searchName", m::kSearchNameLabel},
      {"searchRun", m::kSearchRun},
      {"treasureList", m::kTreasureListName},
      {"aboutUsageTitle", m::kAboutUsageTitle},
      {"aboutUsage", m::kAboutUsage},
      {"originalVersion", m::kOriginalVersion},
      {"noChanges", m::kNoChanges},
  });

  // The list, its filter line, its count and the empty list's hint.
  js::SetTexts(out, {
      {"officerList", m::kOfficerListName},
      {"noSaveOpen", m::kNoSaveOpen},
      {"chooseFolder", ButtonText(m::kChooseFolderButton)},
      {"filterName", m::kFilterName},
      {"filterPlaceholder", m::kFilterPlaceholder},
      {"shownCount", m::kShownCountName},
      {"emptyCount", velo::ViewingSession::CountText(0, 0)},
      {"watchedMark", m::kWatchedMark},
  });
  // The switch that follows the saves the game writes to another slot.
  const velo::CommandInfo& follow = velo::CommandRow(velo::Command::ToggleFollowNewest);
  out.set("follow", js::Texts({{"label", ButtonText(follow.menuLabel)}, {"prompt", StatusPrompt(follow.prompt)}}));

  std::vector<std::string> spoken;
  for (int column = 0; column < velo::COLUMN_COUNT; ++column) spoken.push_back(velo::SpokenColumnHeader(column));
  out.set("spokenHeaders", js::Array(spoken));

  out.set("treasureHeaders", js::Array({m::kTreasureItemHeader, m::kTreasureOwnerHeader}));
  out.set("quizQuestionHeader", std::string(m::kQuizQuestionHeader));

  std::vector<std::string> slots;
  for (int slot = 1; slot <= velo::SLOT_COUNT; ++slot) slots.push_back(velo::SlotFileName(slot));
  out.set("slotNames", js::Array(slots));
  out.set("descriptionEnd", static_cast<double>(velo::DESCRIPTION_OFFSET + velo::DESCRIPTION_SIZE));

  val commands = val::object();
  for (const PageCommand& page : kPageCommands) {
    const velo::CommandInfo& row = velo::CommandRow(page.command);
    val command = val::object();
    command.set("label", ButtonText(velo::CommandRow(page.labelFrom).menuLabel));
    command.set("prompt", StatusPrompt(row.prompt));
    command.set("keys", KeyList(row.accelerator));
    command.set("needsSave", row.enabling == velo::Enabling::SaveLoaded);
    commands.set(page.name, command);
  }
  out.set("commands", commands);
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(findvelo_texts) { emscripten::function("pageTexts", &PageTexts); }
