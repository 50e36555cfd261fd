/*
 * The commands of a viewing session. Every load goes through load(), which either opens the file
 * itself or uses one already open. When bytes are kept, it copies them first, then lets
 * OfficerList::load replace the rows. Only when that load succeeds do the clicks, the kept bytes
 * and the size change. open and stepSlot set m_loaded, and reload and the queries require it.
 * Header clicks are recorded so that open or reload with keepClicks can replay them, in the same
 * order, on the new rows.
 */
#include "viewing_session.h"

#include "codepage.h"
#include "messages.h"
#include "officer_search.h"
#include "save_file.h"
#include "slots.h"

#include <filesystem>

namespace velo {

std::string NameSearchKey(std::string_view typedUtf8) {
  std::string key;
  // A key of SEARCH_NAME_MAX + 1 bytes is longer than any stored name, so it matches nothing.
  if (!EncodeCp949(typedUtf8, key) || key.find('\0') != std::string::npos)
    key.assign(SEARCH_NAME_MAX + 1, '?');
  return key;
}

ViewingSession::ViewingSession(OfficerList::Names names, Bytes bytes)
    : m_names(names), m_keepBytes(bytes == Bytes::Kept) {}

SessionResult ViewingSession::load(const std::string& path, SaveFile* opened) {
  // The file is read once: the rows come from the bytes kept (if kept) for
  // the next comparison.
  SaveFile own;
  SaveFile* file = opened;
  if (file == nullptr) {
    if (!own.Open(path)) return SessionResult::Failure(SessionResult::CannotOpen, msg::kCannotReadFile);
    file = &own;
  }
  const std::size_t size = file->Size();
  // The bytes go into a local copy and move into m_bytes only on LOAD_OK, so a failed load keeps
  // the previous save's bytes.
  const unsigned char* held = m_keepBytes ? file->View(0, size) : nullptr;
  std::vector<unsigned char> bytes;
  if (held != nullptr) bytes.assign(held, held + size);
  // The hook is passed into the list load, which decides when to call it.
  switch (m_list.load(*file, path, m_names, m_beforeRowsChange)) {
    case LOAD_OK:
      // Clicks are cleared here, so callers that replay them must copy m_clicks before calling
      // load.
      m_clicks.clear();
      m_bytes = std::move(bytes);
      m_size = size;
      return SessionResult::Success();
    case LOAD_NOT_A_SAVE:
      return SessionResult::Failure(SessionResult::NotASave, msg::kNotASave);
    case LOAD_CANNOT_OPEN:
      // LOAD_CANNOT_OPEN, like any code not listed, ends in the CannotOpen failure below.
      break;
  }
  return SessionResult::Failure(SessionResult::CannotOpen, msg::kCannotReadFile);
}

SessionResult ViewingSession::open(const std::string& path, bool keepClicks) {
  // The copy is needed because load clears m_clicks, and because each replayed clickColumn appends
  // to m_clicks again.
  const std::vector<int> clicks = m_clicks;
  SessionResult result = load(path);
  // A failed open marks the session as not loaded, even if an earlier save had loaded.
  m_loaded = result.ok();
  if (result.ok() && keepClicks) {
    for (const int column : clicks) clickColumn(column);
  }
  return result;
}

SessionResult ViewingSession::open(SaveFile& opened, const std::string& path) {
  SessionResult result = load(path, &opened);
  m_loaded = result.ok();
  return result;
}

SessionResult ViewingSession::stepSlot(int step) {
  // The folder of the loaded save, by its path: never the process's own.
  return stepSlot(step, std::filesystem::path(m_list.path()).parent_path().string());
}

SessionResult ViewingSession::stepSlot(int step, const std::string& folderName) {
  // Any negative step becomes -1; zero or positive becomes +1.
  step = step < 0 ? -1 : 1;
  const std::filesystem::path folder(folderName);
  // The start just outside the range makes the first step land on slot 1 (for +1) or SLOT_COUNT
  // (for -1). For example, from slot 3 with +1 the loop tries 4 through SLOT_COUNT, then 1, 2 and
  // finally 3 itself.
  int slot = m_list.slot() >= 1 ? m_list.slot() : (step > 0 ? 0 : SLOT_COUNT + 1);
  for (int attempt = 0; attempt < SLOT_COUNT; ++attempt) {
    slot += step;
    if (slot > SLOT_COUNT) slot = 1;
    if (slot < 1) slot = SLOT_COUNT;
    // A failed load leaves everything as it was, so the loop can simply try the next slot. Clicks
    // are not replayed here.
    if (load((folder / SlotFileName(slot)).string()).ok()) {
      m_loaded = true;
      return SessionResult::Success();
    }
  }
  return SessionResult::Failure(SessionResult::NoOtherSlot, "");
}

SessionResult ViewingSession::reload(bool keepClicks) { return reloadFrom(m_list.path(), nullptr, keepClicks); }

SessionResult ViewingSession::reload(SaveFile& opened, const std::string& path, bool keepClicks) {
  return reloadFrom(path, &opened, keepClicks);
}

SessionResult ViewingSession::reloadFrom(const std::string& path, SaveFile* opened, bool keepClicks) {
  // Reload needs an earlier successful open or step.
  if (!m_loaded) return SessionResult::Failure(SessionResult::NoSave, "");
  const std::vector<int> clicks = m_clicks;
  SessionResult result = load(path, opened);
  // On failure load left m_clicks untouched, so no replay is needed.
  if (result.ok() && keepClicks) {
    for (const int column : clicks) clickColumn(column);
  }
  return result;
}

void ViewingSession::clickColumn(int column) {
  // Out-of-range columns are dropped before recording, so a replay never repeats an ignored click.
  if (column < 0 || column >= COLUMN_COUNT) return;
  m_list.clickColumn(column);
  m_clicks.push_back(column);
}

SessionResult ViewingSession::setFilter(std::string_view utf8) {
  m_filterText.assign(utf8);
  // The text and the filter are stored even when the filter is invalid; the result reports the
  // filter's error.
  m_filter = OfficerFilter(utf8);
  if (!m_filter.isValid()) return SessionResult::Failure(SessionResult::BadFilter, m_filter.error());
  return SessionResult::Success();
}

std::vector<int> ViewingSession::shownRows() const {
  // The watch test maps a row to its officer record and looks that record up in m_watched.
  return m_filter.matchingRows(m_list.rows(), [this](int row) { return m_watched.contains(m_list.record(row)); });
}

std::string ViewingSession::CountText(int shown, int total) {
  return std::to_string(shown) + " / " + std::to_string(total) + "명";
}

std::string ViewingSession::countText() const {
  // shownRows is recomputed on every call.
  return CountText(static_cast<int>(shownRows().size()), m_list.rowCount());
}

FoundCards ViewingSession::findByName(std::string_view typedUtf8, int dday) const {
  FoundCards found;
  if (!m_loaded) {
    found.result = SessionResult::Failure(SessionResult::NoSave, "");
    return found;
  }
  // The search reads the file at the loaded path again, using the loaded year to build the cards.
  const int result = FindOfficer(m_list.path(), NameSearchKey(typedUtf8), m_list.year(), dday,
                                 [&](const OfficerCard& card) { found.cards.push_back(card); });
  if (result == FIND_CANNOT_OPEN) {
    // Cards collected before the failure are dropped, so a failure never carries partial results.
    found.cards.clear();
    found.result = SessionResult::Failure(SessionResult::CannotOpen, msg::kCannotReadFile);
  } else if (found.cards.empty()) {
    found.result = SessionResult::Failure(SessionResult::NotFound, std::string(typedUtf8) + msg::kNotFoundSuffix);
  }
  return found;
}

TreasureCatalog ViewingSession::treasures() const {
  TreasureCatalog catalog;
  // The headers are set even when the catalog fails, so the face can still label the table.
  catalog.headers = {msg::kTreasureItemHeader, msg::kTreasureOwnerHeader};
  if (!m_loaded) {
    catalog.result = SessionResult::Failure(SessionResult::NoSave, "");
  } else if (!LoadTreasureRows(m_list.path(), catalog.rows)) {
    catalog.rows.clear();
    catalog.result = SessionResult::Failure(SessionResult::CannotReadData, msg::kCannotReadData);
  }
  return catalog;
}

OfficerCard ViewingSession::card(int row, int dday) const {
  // Outside the rows, the result is a default-constructed card.
  if (row < 0 || row >= m_list.rowCount()) return {};
  return CardFromRow(m_list.rows(), row, dday);
}

}  // namespace velo
