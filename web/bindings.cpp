// The viewer's core as seen from the page: the one file that names the core's
// C++ API. The page hands the slot files it was given to a folder of the
// module's in-memory file system and then calls the core exactly as the window
// does, by file name; every text leaves here decoded to UTF-8.
#include "codepage.h"
#include "column_widths.h"
#include "columns.h"
#include "layout.h"
#include "messages.h"
#include "newest_save.h"
#include "officer_card.h"
#include "officer_filter.h"
#include "officer_list.h"
#include "officer_search.h"
#include "quiz.h"
#include "save_changes.h"
#include "slots.h"
#include "text_store.h"
#include "treasures.h"
#include "watch_list.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// The folder that stands for the game folder: the current folder of the module.
constexpr char kFolder[] = "/game";

// The state the window holds for the whole run.
struct Viewer {
  velo::OfficerList list;    // rows, sort directions, the save's path, slot and year
  bool loaded = false;       // set by a successful Open, cleared by a failed one
  velo::OfficerFilter filter;  // the filter line as last typed; kept across loads
  std::vector<int> clicks;   // the header clicks since the last load
  velo::WatchList watched;   // the officers watched in the page's folder
};

void PrepareFolder();

// The viewer, and the folder made current before its first use.
Viewer& TheViewer() {
  static const bool folderReady = (PrepareFolder(), true);
  static Viewer viewer;
  (void)folderReady;
  return viewer;
}

std::string Utf8(const std::string& cp949) { return velo::Cp949ToUtf8(cp949); }

// A plain file name (no folder part) that may stand in the folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

void PrepareFolder() {
  std::error_code ec;
  std::filesystem::create_directories(kFolder, ec);
  std::filesystem::current_path(kFolder, ec);
}

// Forgets every file of the folder (a new folder was chosen); the loaded list stays.
void ClearFolder() {
  TheViewer();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(kFolder, ec)) std::filesystem::remove(entry.path(), ec);
}

// Puts the bytes of a file the person chose into the folder under its name.
bool PutFile(const std::string& name, const val& bytes) {
  TheViewer();
  if (!IsPlainName(name)) return false;
  const auto size = bytes["length"].as<std::size_t>();
  std::vector<unsigned char> data(size);
  val(emscripten::typed_memory_view(data.size(), data.data())).call<void>("set", bytes);
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  out.close();
  return !out.fail();
}

// A file that can no longer be read is no longer in the folder.
void RemoveFile(const std::string& name) {
  TheViewer();
  if (!IsPlainName(name)) return;
  std::error_code ec;
  std::filesystem::remove(name, ec);
}

int SlotFromName(const std::string& name) { return velo::SlotFromFileName(name); }

// The slot chooser's ten buttons: file name and description (null: unused).
val SlotList() {
  TheViewer();
  val list = val::array();
  for (int slot = 1; slot <= velo::SLOT_COUNT; ++slot) {
    val item = val::object();
    const std::string file = velo::SlotFileName(slot);
    item.set("file", file);
    const std::optional<std::string> description = velo::ReadSlotDescription(file);
    item.set("description", description ? val(Utf8(*description)) : val::null());
    list.call<void>("push", item);
  }
  return list;
}

// `size` is the loaded save's length in bytes; without it, the length of
// the loaded file in the folder.
val LoadResult(int result, const std::string& title, std::optional<std::size_t> size = std::nullopt) {
  val out = val::object();
  out.set("result", result);
  out.set("title", Utf8(title));
  out.set("rowCount", TheViewer().list.rowCount());
  out.set("loaded", TheViewer().loaded);
  // The loaded file's size: a save shorter than a whole one is shown as
  // incomplete.
  std::error_code ec;
  if (!size && result == velo::LOAD_OK) size = std::filesystem::file_size(TheViewer().list.path(), ec);
  out.set("size", ec || !size ? 0.0 : static_cast<double>(*size));
  return out;
}

// The window's load: the rows change only when the save loads.
int Load(const std::string& path, std::string& title) {
  Viewer& v = TheViewer();
  const int result = v.list.load(path);
  if (result == velo::LOAD_OK) {
    title = v.list.title();
    v.clicks.clear();
  }
  return result;
}

// Open: a chosen slot (or any file of the folder; a name that is not a slot's
// gives LOAD_NOT_A_SAVE). Success sets the loaded flag, failure clears it.
val OpenFile(const std::string& name) {
  std::string title;
  const int result = Load(name, title);
  TheViewer().loaded = result == velo::LOAD_OK;
  return LoadResult(result, title);
}

// Open from bytes the page has just read (the file need not be in the
// folder): the core's load of a save already opened in memory.
val OpenBytes(const std::string& name, const val& bytes) {
  Viewer& v = TheViewer();
  const auto size = bytes["length"].as<std::size_t>();
  std::vector<unsigned char> data(size);
  val(emscripten::typed_memory_view(data.size(), data.data())).call<void>("set", bytes);
  velo::SaveFile file;
  file.OpenBytes(data.data(), data.size());
  const int result = v.list.load(file, name);
  v.loaded = result == velo::LOAD_OK;
  if (v.loaded) v.clicks.clear();
  return LoadResult(result, v.loaded ? v.list.title() : std::string(), data.size());
}

// The shown save read again from bytes the page has just read, as the window
// reloads a save the game wrote: the header clicks since the load are made
// again on the new rows, so the order the player chose stays. A failure
// leaves the list as it was. "column" and "direction" are the last click's
// (-1 and "" without one).
val ReloadBytes(const std::string& name, const val& bytes) {
  Viewer& v = TheViewer();
  const std::vector<int> clicks = v.clicks;
  val out = OpenBytes(name, bytes);
  std::string direction;
  if (v.loaded) {
    for (const int column : clicks) {
      direction = v.list.ascendingNext(column) ? "ascending" : "descending";
      v.list.clickColumn(column);
    }
    v.clicks = clicks;
  }
  out.set("direction", direction);
  out.set("column", clicks.empty() || !v.loaded ? -1 : clicks.back());
  return out;
}

// Next (+1) and Previous (-1): the slots one after the other in that
// direction, wrapping round, until one loads; a pass where none loads leaves
// the list as it was.
val Step(int step) {
  Viewer& v = TheViewer();
  int slot = v.list.slot();
  std::string title;
  for (int attempt = 0; attempt < velo::SLOT_COUNT; ++attempt) {
    slot += step;
    if (slot > velo::SLOT_COUNT) slot = 1;
    if (slot < 1) slot = velo::SLOT_COUNT;
    const int result = Load(velo::SlotFileName(slot), title);
    if (result == velo::LOAD_OK) return LoadResult(result, title);
  }
  return LoadResult(velo::LOAD_CANNOT_OPEN, "");
}

val Reload() {
  std::string title;
  int result = velo::LOAD_CANNOT_OPEN;
  if (TheViewer().loaded) result = Load(TheViewer().list.path(), title);
  return LoadResult(result, title);
}

int RowCount() { return TheViewer().list.rowCount(); }

std::string CurrentFile() { return TheViewer().list.path(); }
bool IsLoaded() { return TheViewer().loaded; }

val ColumnHeaders() {
  val headers = val::array();
  for (const std::string& header : velo::ColumnHeaders()) headers.call<void>("push", Utf8(header));
  return headers;
}

val ColumnWidths() {
  val widths = val::array();
  for (const int w : velo::DefaultColumnWidths()) widths.call<void>("push", w);
  return widths;
}

void AppendEscaped(std::string& out, const std::string& text) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

// Rows [from, to) of the list (clamped to it) as table rows in one string,
// texts escaped, so that the page sets many rows in one go. Each row carries
// its index for the card.
std::string RowsHtml(int from, int to) {
  const velo::TextStore& rows = TheViewer().list.rows();
  from = std::max(from, 0);
  to = std::min(to, rows.RowCount());
  std::string html;
  if (from >= to) return html;
  html.reserve(static_cast<std::size_t>(to - from) * 700);
  for (int r = from; r < to; ++r) {
    html += "<tr tabindex=\"-1\" data-row=\"";
    html += std::to_string(r);
    html += "\">";
    for (int c = 0; c < velo::COLUMN_COUNT; ++c) {
      html += "<td>";
      AppendEscaped(html, Utf8(rows.GetCell(r, c)));
      html += "</td>";
    }
    html += "</tr>";
  }
  return html;
}

// The header click: "ascending" or "descending", the order it just applied.
std::string SortBy(int column) {
  Viewer& v = TheViewer();
  if (column < 0 || column >= velo::COLUMN_COUNT) return "";
  const bool ascending = v.list.ascendingNext(column);
  v.list.clickColumn(column);
  v.clicks.push_back(column);
  return ascending ? "ascending" : "descending";
}

// The filter line changed: parses it with the core's filter. Says whether it
// is a filter, and why not (UTF-8) when it is not.
val SetFilter(const std::string& utf8) {
  Viewer& v = TheViewer();
  v.filter = velo::OfficerFilter(utf8);
  val out = val::object();
  out.set("valid", v.filter.isValid());
  out.set("empty", v.filter.isEmpty());
  out.set("error", v.filter.error());
  return out;
}

// The rows the filter lets through, as indexes of the list in its current
// order; null when every row is shown (no filter, or a line that is not one).
val ShownRows() {
  const Viewer& v = TheViewer();
  if (!v.filter.isValid() || v.filter.isEmpty()) return val::null();
  const auto watched = [&v](int row) { return v.watched.contains(v.list.record(row)); };
  const std::vector<int> shown = v.filter.matchingRows(v.list.rows(), watched);
  return val(emscripten::typed_memory_view(shown.size(), shown.data())).call<val>("slice");
}

// The officer record of each row of the list in its current order: the
// rows' identity across a reload and a sort.
val RowRecords() {
  const velo::OfficerList& list = TheViewer().list;
  std::vector<int> records(static_cast<std::size_t>(list.rowCount()));
  for (int row = 0; row < list.rowCount(); ++row) records[static_cast<std::size_t>(row)] = list.record(row);
  return val(emscripten::typed_memory_view(records.size(), records.data())).call<val>("slice");
}

// The watch list of the page's folder, from its text form ("3,45,300");
// entries that are no record are passed over.
void SetWatchText(const std::string& text) { TheViewer().watched = velo::WatchList::fromText(text); }
std::string WatchText() { return TheViewer().watched.toText(); }

// The watch command on the officers of `records` (the core's rule: all are
// watched unless all already are). Whether they are watched now.
bool ToggleWatch(const val& records) {
  return TheViewer().watched.toggle(emscripten::vecFromJSArray<int>(records));
}

// Whether each row of the list, in its current order, holds a watched officer (1) or not (0).
val WatchedRows() {
  const Viewer& v = TheViewer();
  std::vector<std::uint8_t> marks(static_cast<std::size_t>(v.list.rowCount()));
  for (int row = 0; row < v.list.rowCount(); ++row) marks[static_cast<std::size_t>(row)] = v.watched.contains(v.list.record(row)) ? 1 : 0;
  return val(emscripten::typed_memory_view(marks.size(), marks.data())).call<val>("slice");
}

// Whether the filter line holds the watch word: a change of the watch list
// changes which rows it lets through.
bool FilterUsesWatchList() { return TheViewer().filter.usesWatchList(); }

void OpenSaveBytes(velo::SaveFile& file, const val& bytes) {
  const auto size = bytes["length"].as<std::size_t>();
  std::vector<unsigned char> data(size);
  val(emscripten::typed_memory_view(data.size(), data.data())).call<void>("set", bytes);
  file.OpenBytes(data.data(), data.size());
}

// What changed from the older save's bytes to the newer's: the summary of
// the status bar, and per change (found, moved, appeared, each in record
// order) its record, its kind ("found", "moved", "appeared"), the tip of a
// marked row and its texts under ChangeHeaders().
val CompareSaveBytes(const val& olderBytes, const val& newerBytes) {
  velo::SaveFile older;
  velo::SaveFile newer;
  OpenSaveBytes(older, olderBytes);
  OpenSaveBytes(newer, newerBytes);
  const std::vector<velo::SaveChange> changes = velo::ChangesByKind(velo::CompareSaves(older, newer));
  val list = val::array();
  for (const velo::SaveChange& change : changes) {
    val item = val::object();
    item.set("record", change.record);
    item.set("kind", change.kind == velo::ChangeKind::Found   ? "found"
                     : change.kind == velo::ChangeKind::Moved ? "moved"
                                                              : "appeared");
    item.set("tip", Utf8(velo::ChangeTip(change)));
    val texts = val::array();
    for (const std::string& text : velo::ChangeRowTexts(change)) texts.call<void>("push", Utf8(text));
    item.set("texts", texts);
    list.call<void>("push", item);
  }
  val out = val::object();
  out.set("summary", Utf8(velo::WatchedChangeSummary(changes, TheViewer().watched)));
  out.set("changes", list);
  return out;
}

val ChangeHeaders() {
  val headers = val::array();
  for (const std::string& header : velo::ChangeColumnHeaders()) headers.call<void>("push", Utf8(header));
  return headers;
}

// What a save shorter than a whole one is told, with its size.
std::string IncompleteText(double bytes) { return velo::msg::IncompleteSaveText(static_cast<std::size_t>(bytes)) + '.'; }

// What the player is told when a slot the game wrote is opened:
// "Saveda03에 새로 저장된 화일을 엽니다".
std::string NewSaveOpened(const std::string& name) { return velo::NewSaveOpenedText(velo::SlotFromFileName(name)); }

// The slot the game newly wrote, by the core's rule, from the slot files
// written since the last look: each { name, size, lastModified, before }
// where before is { size, lastModified } as the last look saw it, or null
// when the file was not there. 0 when none counts; `shownName` is the slot shown.
int NewlyWritten(const val& writes, const std::string& shownName) {
  velo::SlotStamps before{};
  velo::SlotStamps now{};
  const auto length = writes["length"].as<unsigned>();
  for (unsigned k = 0; k < length; ++k) {
    const val write = writes[k];
    const int slot = velo::SlotFromFileName(write["name"].as<std::string>());
    if (slot < 1 || slot > velo::SLOT_COUNT) continue;
    velo::SlotStamp& stampNow = now[static_cast<std::size_t>(slot - 1)];
    stampNow.exists = true;
    stampNow.size = static_cast<std::int64_t>(write["size"].as<double>());
    stampNow.modifiedMs = static_cast<std::int64_t>(write["lastModified"].as<double>());
    const val was = write["before"];
    if (was.isNull() || was.isUndefined()) continue;
    velo::SlotStamp& stampBefore = before[static_cast<std::size_t>(slot - 1)];
    stampBefore.exists = true;
    stampBefore.size = static_cast<std::int64_t>(was["size"].as<double>());
    stampBefore.modifiedMs = static_cast<std::int64_t>(was["lastModified"].as<double>());
  }
  return velo::NewlyWrittenSlot(before, now, velo::SlotFromFileName(shownName));
}

std::string FilterHelp() { return velo::kOfficerFilterHelp; }

val CardObject(const velo::OfficerCard& card) {
  val out = val::object();
  for (const velo::CardField& field : velo::CardFields) out.set(field.key, Utf8(field.Of(card)));
  return out;
}

// The card of a list row as it stands, with today's D-Day; null outside the list.
val RowCard(int row) {
  const velo::TextStore& rows = TheViewer().list.rows();
  if (row < 0 || row >= rows.RowCount()) return val::null();
  return CardObject(velo::CardFromRow(rows, row, velo::GetDDay()));
}

// The name search on the loaded save, as typed (UTF-8): every matching card
// in record order, and the message the window shows when there is none.
val Find(const std::string& entry) {
  Viewer& v = TheViewer();
  // An entry without a code page 949 form can equal no name: a name longer
  // than any stored one stands in for it, so the table is still searched.
  std::string name;
  if (!velo::EncodeCp949(entry, name) || name.find('\0') != std::string::npos)
    name.assign(velo::SEARCH_NAME_MAX + 1, '?');
  val cards = val::array();
  int matches = 0;
  const int result = velo::FindOfficer(
      v.list.path(), name, v.list.year(), velo::GetDDay(),
      [&](const velo::OfficerCard& card) { cards.call<void>("push", CardObject(card)); }, &matches);
  val out = val::object();
  out.set("result", result);
  out.set("cards", cards);
  if (result == velo::FIND_CANNOT_OPEN)
    out.set("message", std::string(velo::msg::kCannotReadFile));
  else if (matches == 0)
    out.set("message", entry + velo::msg::kNotFoundSuffix);
  else
    out.set("message", std::string());
  return out;
}

// The treasure catalog of the loaded save, read anew from its file.
val Treasures() {
  val out = val::object();
  std::vector<velo::TreasureRow> rows;
  const bool ok = velo::LoadTreasureRows(TheViewer().list.path(), rows);
  out.set("ok", ok);
  out.set("message", ok ? std::string() : std::string(velo::msg::kCannotReadData));
  val list = val::array();
  for (const velo::TreasureRow& row : rows) {
    val pair = val::array();
    pair.call<void>("push", Utf8(row.item));
    pair.call<void>("push", Utf8(row.owner));
    list.call<void>("push", pair);
  }
  out.set("rows", list);
  return out;
}

val Quiz() {
  val out = val::object();
  val questions = val::array();
  val answers = val::array();
  val headings = val::array();
  for (int q = 0; q < velo::QUIZ_COUNT; ++q) {
    questions.call<void>("push", Utf8(velo::QuizQuestions()[q]));
    val three = val::array();
    for (const std::string& answer : velo::QuizAnswers()[q]) three.call<void>("push", Utf8(answer));
    answers.call<void>("push", three);
  }
  for (const std::string& heading : velo::QuizHeadings()) headings.call<void>("push", Utf8(heading));
  out.set("questions", questions);
  out.set("answers", answers);
  out.set("headings", headings);
  return out;
}

val Messages() {
  namespace m = velo::msg;
  val out = val::object();
  out.set("appTitle", std::string(m::kAppTitle));
  out.set("docName", std::string(m::kDocName));
  out.set("windowTitle", std::string(m::kWindowTitle));
  out.set("versionText", std::string(m::kVersionText));
  out.set("idle", std::string(m::kIdle));
  out.set("notASave", std::string(m::kNotASave));
  out.set("openErrorTitle", std::string(m::kOpenErrorTitle));
  out.set("cannotReadFile", std::string(m::kCannotReadFile));
  out.set("cannotReadData", std::string(m::kCannotReadData));
  out.set("notFoundSuffix", std::string(m::kNotFoundSuffix));
  out.set("unusedSlot", std::string(m::kUnusedSlot));
  out.set("incompleteMark", std::string(m::kIncompleteMark));
  out.set("reloadedBySave", std::string(m::kReloadedBySave));
  out.set("saveSize", static_cast<double>(velo::SAVE_MIN_SIZE));
  return out;
}

int DDay() { return velo::GetDDay(); }

// Code page 949 bytes to UTF-8, for a check of the module's converter.
std::string DecodeBytes(const val& bytes) {
  const auto size = bytes["length"].as<std::size_t>();
  std::string data(size, '\0');
  val(emscripten::typed_memory_view(data.size(), reinterpret_cast<unsigned char*>(data.data())))
      .call<void>("set", bytes);
  return velo::Cp949ToUtf8(data);
}

}  // namespace

EMSCRIPTEN_BINDINGS(findvelo) {
  emscripten::function("clearFolder", &ClearFolder);
  emscripten::function("putFile", &PutFile);
  emscripten::function("removeFile", &RemoveFile);
  emscripten::function("slotFromFileName", &SlotFromName);
  emscripten::function("slotList", &SlotList);
  emscripten::function("openFile", &OpenFile);
  emscripten::function("openBytes", &OpenBytes);
  emscripten::function("step", &Step);
  emscripten::function("reload", &Reload);
  emscripten::function("reloadBytes", &ReloadBytes);
  emscripten::function("rowRecords", &RowRecords);
  emscripten::function("compareSaves", &CompareSaveBytes);
  emscripten::function("changeHeaders", &ChangeHeaders);
  emscripten::function("incompleteText", &IncompleteText);
  emscripten::function("newSaveOpened", &NewSaveOpened);
  emscripten::function("currentFile", &CurrentFile);
  emscripten::function("rowCount", &RowCount);
  emscripten::function("isLoaded", &IsLoaded);
  emscripten::function("columnHeaders", &ColumnHeaders);
  emscripten::function("columnWidths", &ColumnWidths);
  emscripten::function("rowsHtml", &RowsHtml);
  emscripten::function("sortBy", &SortBy);
  emscripten::function("rowCard", &RowCard);
  emscripten::function("setFilter", &SetFilter);
  emscripten::function("shownRows", &ShownRows);
  emscripten::function("filterHelp", &FilterHelp);
  emscripten::function("setWatchText", &SetWatchText);
  emscripten::function("watchText", &WatchText);
  emscripten::function("toggleWatch", &ToggleWatch);
  emscripten::function("watchedRows", &WatchedRows);
  emscripten::function("filterUsesWatchList", &FilterUsesWatchList);
  emscripten::function("newlyWrittenSlot", &NewlyWritten);
  emscripten::function("find", &Find);
  emscripten::function("treasures", &Treasures);
  emscripten::function("quiz", &Quiz);
  emscripten::function("messages", &Messages);
  emscripten::function("dday", &DDay);
  emscripten::function("decodeBytes", &DecodeBytes);
}
