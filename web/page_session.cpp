#include "page_session.h"

#include "codepage.h"
#include "column_widths.h"
#include "columns.h"
#include "js_arrays.h"
#include "layout.h"
#include "messages.h"
#include "newest_save.h"
#include "officer_card.h"
#include "quiz.h"
#include "save_changes.h"
#include "save_file.h"
#include "slots.h"

#include <filesystem>
#include <fstream>
#include <vector>

using emscripten::val;

namespace {

// The folder that stands for the game folder: the current folder of the module.
constexpr char kFolder[] = "/game";

// Made once for the module, before the first session uses it.
void PrepareFolder() {
  static const bool ready = [] {
    std::error_code ec;
    std::filesystem::create_directories(kFolder, ec);
    std::filesystem::current_path(kFolder, ec);
    return true;
  }();
  (void)ready;
}

std::string Utf8(const std::string& cp949) { return velo::Cp949ToUtf8(cp949); }

// A plain file name (no folder part) that may stand in the folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

// Opens `file` on a copy of the bytes; their length.
std::size_t OpenSaveBytes(velo::SaveFile& file, const val& bytes) {
  const std::vector<unsigned char> data = js::BytesOf<unsigned char>(bytes);
  file.OpenBytes(data.data(), data.size());
  return data.size();
}

// The page's load codes: 0 loaded, -2 not a slot file, -1 any other failure.
int LoadCode(const velo::SessionResult& result) {
  return result.ok() ? 0 : result.code == velo::SessionResult::NotASave ? -2 : -1;
}

val CardObject(const velo::OfficerCard& card) {
  val out = val::object();
  for (const velo::CardField& field : velo::CardFields) out.set(field.key, Utf8(field.Of(card)));
  return out;
}

}  // namespace

PageSession::PageSession() : m_session(velo::OfficerList::Names::SlotFilesByPath) { PrepareFolder(); }

// Forgets every file of the folder (a new folder was chosen); the loaded list stays.
void PageSession::clearFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(kFolder, ec)) std::filesystem::remove(entry.path(), ec);
}

// Puts the bytes of a file the person chose into the folder under its name.
bool PageSession::putFile(const std::string& name, const val& bytes) {
  if (!IsPlainName(name)) return false;
  const std::vector<char> data = js::BytesOf<char>(bytes);
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.close();
  return !out.fail();
}

// A file that can no longer be read is no longer in the folder.
void PageSession::removeFile(const std::string& name) {
  if (!IsPlainName(name)) return;
  std::error_code ec;
  std::filesystem::remove(name, ec);
}

int PageSession::slotFromFileName(const std::string& name) const { return velo::SlotFromFileName(name); }

// The slot chooser's ten buttons: file name and description (null: unused).
val PageSession::slotList() const {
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

// `size` is the loaded save's length in bytes; without it, the length of the
// loaded file in the folder: a save shorter than a whole one is incomplete.
val PageSession::loadResult(const velo::SessionResult& result, std::optional<std::size_t> size) const {
  val out = val::object();
  out.set("result", LoadCode(result));
  out.set("title", result.ok() ? Utf8(m_session.title()) : std::string());
  out.set("rowCount", m_session.rowCount());
  out.set("loaded", m_session.loaded());
  std::error_code ec;
  if (!size && result.ok()) size = std::filesystem::file_size(m_session.path(), ec);
  out.set("size", ec || !size ? 0.0 : static_cast<double>(*size));
  return out;
}

// Open: a chosen slot (or any file of the folder; a name that is not a
// slot's is not a save). Success sets the loaded flag, failure clears it.
val PageSession::openFile(const std::string& name) { return loadResult(m_session.open(name)); }

// Open from bytes the page has just read (the file need not be in the folder).
val PageSession::openBytes(const std::string& name, const val& bytes) {
  velo::SaveFile file;
  const std::size_t size = OpenSaveBytes(file, bytes);
  return loadResult(m_session.open(file, name), size);
}

// Next (+1) and Previous (-1): the next slot in that direction that loads.
val PageSession::step(int step) {
  const velo::SessionResult result = m_session.stepSlot(step);
  return loadResult(result.ok() ? result : velo::SessionResult::Failure(velo::SessionResult::CannotOpen, ""));
}

val PageSession::reload() {
  const velo::SessionResult result = m_session.reload(false);
  return loadResult(result.ok() ? result : velo::SessionResult::Failure(velo::SessionResult::CannotOpen, ""));
}

// A save the game wrote, from bytes the page has just read: the shown slot
// again or another slot in its place, the header clicks since the load made
// again, so that the order the player chose stays. A failure leaves the list
// as it was. "column" and "direction" are the last click's (-1 and "" without one).
val PageSession::reloadBytes(const std::string& name, const val& bytes) {
  velo::SaveFile file;
  const std::size_t size = OpenSaveBytes(file, bytes);
  const velo::SessionResult result = m_session.reload(file, name, true);
  val out = loadResult(result, size);
  const std::vector<int>& clicks = m_session.clicks();
  const int column = result.ok() && !clicks.empty() ? clicks.back() : -1;
  // The last click flipped its column's direction: the order it applied is the other one.
  out.set("direction", column < 0 ? "" : m_session.ascendingNext(column) ? "descending" : "ascending");
  out.set("column", column);
  return out;
}

val PageSession::columnHeaders() const { return js::Cp949Texts(velo::ColumnHeaders()); }

val PageSession::columnWidths() const { return js::Array(velo::DefaultColumnWidths()); }

// Rows [from, to) of the list in its current order (clamped to it): per row
// the texts of its 24 cells.
val PageSession::rows(int from, int to) const {
  const velo::TextStore& store = m_session.list().rows();
  from = std::max(from, 0);
  to = std::min(to, store.RowCount());
  val out = val::array();
  for (int r = from; r < to; ++r) {
    val cells = val::array();
    for (int c = 0; c < velo::COLUMN_COUNT; ++c) cells.set(c, Utf8(store.GetCell(r, c)));
    out.set(r - from, cells);
  }
  return out;
}

// The officer record of each row of the list in its current order: the
// rows' identity across a reload and a sort.
val PageSession::rowRecords() const {
  std::vector<int> records(static_cast<std::size_t>(m_session.rowCount()));
  for (int row = 0; row < m_session.rowCount(); ++row) records[static_cast<std::size_t>(row)] = m_session.record(row);
  return js::TypedArray(records);
}

// The header click: "ascending" or "descending", the order it just applied.
std::string PageSession::sortBy(int column) {
  if (column < 0 || column >= velo::COLUMN_COUNT) return "";
  const bool ascending = m_session.ascendingNext(column);
  m_session.clickColumn(column);
  return ascending ? "ascending" : "descending";
}

// The filter line changed. Says whether it is a filter, and why not (UTF-8).
val PageSession::setFilter(const std::string& utf8) {
  const velo::SessionResult result = m_session.setFilter(utf8);
  val out = val::object();
  out.set("valid", result.ok());
  out.set("empty", m_session.filter().isEmpty());
  out.set("error", result.message);
  return out;
}

// The rows the filter lets through (all of them without one), as indexes of
// the list in its current order.
val PageSession::shownRows() const { return js::TypedArray(m_session.shownRows()); }

std::string PageSession::countText() const {
  return m_session.countText();
}

std::string PageSession::filterHelp() const { return velo::kOfficerFilterHelp; }

// The watch command on the officers of `records` (the core's rule: all are
// watched unless all already are). Whether they are watched now.
bool PageSession::toggleWatch(const val& records) {
  velo::WatchList watched = m_session.watched();
  const bool now = watched.toggle(emscripten::vecFromJSArray<int>(records));
  m_session.setWatched(std::move(watched));
  return now;
}

// Whether each row of the list, in its current order, holds a watched officer (1) or not (0).
val PageSession::watchedRows() const {
  std::vector<std::uint8_t> marks(static_cast<std::size_t>(m_session.rowCount()));
  for (int row = 0; row < m_session.rowCount(); ++row) marks[static_cast<std::size_t>(row)] = m_session.watched().contains(m_session.record(row)) ? 1 : 0;
  return js::TypedArray(marks);
}

// What changed from the save shown (the session's bytes of it) to the newer
// save's bytes, asked before the newer one is loaded: the summary of the
// status bar, and per change (found, moved, appeared, each in record order)
// its record, its kind, the tip of a marked row and its texts under
// changeHeaders().
val PageSession::changesTo(const val& newerBytes) const {
  velo::SaveFile older;
  velo::SaveFile newer;
  const std::vector<unsigned char>& shown = m_session.bytes();
  older.OpenBytes(shown.data(), shown.size());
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
    item.set("texts", js::Cp949Texts(velo::ChangeRowTexts(change)));
    list.call<void>("push", item);
  }
  val out = val::object();
  out.set("summary", Utf8(velo::WatchedChangeSummary(changes, m_session.watched())));
  out.set("changes", list);
  return out;
}

val PageSession::changeHeaders() const { return js::Cp949Texts(velo::ChangeColumnHeaders()); }

// What a save shorter than a whole one is told, with its size.
std::string PageSession::incompleteText(double bytes) const {
  return velo::msg::IncompleteSaveText(static_cast<std::size_t>(bytes)) + '.';
}

// "Saveda03에 새로 저장된 화일을 엽니다".
std::string PageSession::newSaveOpened(const std::string& name) const {
  return velo::NewSaveOpenedText(velo::SlotFromFileName(name));
}

// The slot the game newly wrote, by the core's rule, from the slot files
// written since the last look: each { name, size, lastModified, before }
// where before is { size, lastModified } as the last look saw it, or null
// when the file was not there. 0 when none counts; `shownName` is the slot shown.
int PageSession::newlyWrittenSlot(const val& writes, const std::string& shownName) const {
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

// The card of a list row as it stands, with today's D-Day; null outside the list.
val PageSession::rowCard(int row) const {
  if (row < 0 || row >= m_session.rowCount()) return val::null();
  return CardObject(m_session.card(row, velo::GetDDay()));
}

// The name search on the loaded save, as typed (UTF-8): every matching card
// in record order, and the message the window shows when there is none.
val PageSession::find(const std::string& entry) const {
  const velo::FoundCards found = m_session.findByName(entry, velo::GetDDay());
  val cards = val::array();
  for (const velo::OfficerCard& card : found.cards) cards.call<void>("push", CardObject(card));
  val out = val::object();
  out.set("result", static_cast<int>(found.result.code));
  out.set("cards", cards);
  out.set("message", found.result.message);
  return out;
}

// The treasure catalog of the loaded save, read anew from its file.
val PageSession::treasures() const {
  const velo::TreasureCatalog catalog = m_session.treasures();
  val out = val::object();
  out.set("ok", catalog.result.ok());
  out.set("message", catalog.result.message);
  val list = val::array();
  for (const velo::TreasureRow& row : catalog.rows) {
    list.call<void>("push", js::Cp949Texts(std::initializer_list<std::string>{row.item, row.owner}));
  }
  out.set("rows", list);
  return out;
}

val PageSession::quiz() const {
  val answers = val::array();
  for (int q = 0; q < velo::QUIZ_COUNT; ++q) answers.call<void>("push", js::Cp949Texts(velo::QuizAnswers()[q]));
  val out = val::object();
  out.set("questions", js::Cp949Texts(velo::QuizQuestions()));
  out.set("answers", answers);
  out.set("headings", js::Cp949Texts(velo::QuizHeadings()));
  return out;
}

int PageSession::dday() const { return velo::GetDDay(); }

// Code page 949 bytes to UTF-8, for a check of the module's converter.
std::string PageSession::decodeBytes(const val& bytes) const {
  const std::vector<char> data = js::BytesOf<char>(bytes);
  return velo::Cp949ToUtf8(std::string(data.begin(), data.end()));
}
