// What a player has open: the loaded save, its officer list with each row's
// record as its identity, the header clicks since the load, the filter, and
// the commands on them (open, step to another slot, reload, click, filter,
// find by name, the treasure catalog, a card). Every answer is a plain value
// whose texts are made here; the window, the export and the page only show
// them. Texts of the save stay code page 949; messages are UTF-8.
#pragma once

#include "officer_card.h"
#include "officer_filter.h"
#include "officer_list.h"
#include "treasures.h"
#include "watch_list.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velo {

// How every command of the session answers: a code and, for a person, the
// message (UTF-8; empty where the face shows nothing).
struct SessionResult {
  enum Code : int {
    Ok = 0,
    CannotOpen = 1,      // the file cannot be opened; nothing changed
    NotASave = 2,        // not a slot file name; nothing changed
    CannotReadData = 3,  // the treasure catalog cannot be read
    NoSave = 4,          // the command needs a loaded save
    NoOtherSlot = 5,     // no other slot in the folder loads
    BadFilter = 6,       // the line is not a filter; every row stays shown
    NotFound = 7,        // find by name matched nobody
  };
  Code code = Ok;
  std::string message;

  bool ok() const { return code == Ok; }
  static SessionResult Success() { return {}; }
  static SessionResult Failure(Code code, std::string message) { return {code, std::move(message)}; }
};

// The cards find by name gives, in record order.
struct FoundCards {
  SessionResult result;
  std::vector<OfficerCard> cards;
};

// The treasure catalog: the headers and, per treasure, its item and owner.
struct TreasureCatalog {
  SessionResult result;
  std::vector<std::string> headers;  // UTF-8
  std::vector<TreasureRow> rows;     // code page 949
};

// A typed name (UTF-8) as the save stores names: its code page 949 form, or,
// for an entry without one (or holding a NUL), a key longer than any stored
// name, which matches nothing but still lets a search read the whole save.
std::string NameSearchKey(std::string_view typedUtf8);

class ViewingSession {
public:
  // Whether a load keeps the save's bytes (bytes()): the window and the page
  // compare them with the next save the game writes; the export never does.
  enum class Bytes { Kept, NotKept };

  // The window and the page load slot files only (by path: the file name
  // decides, in any folder); the export any path.
  explicit ViewingSession(OfficerList::Names names = OfficerList::Names::SlotFilesByPath, Bytes bytes = Bytes::Kept);

  // Loads the save at `path`: the rows in record order, no clicks, the filter
  // kept. A failure leaves the rows as they were and nothing loaded. With
  // keepClicks the header clicks made so far are made again on the new rows,
  // so the order the player chose follows into the other save.
  SessionResult open(const std::string& path, bool keepClicks = false);
  // The same on a save already open (its bytes in memory, say); `path` only
  // names it. Closes the file.
  SessionResult open(SaveFile& opened, const std::string& path);
  // The nearest slot after (step +1) or before (step -1) the loaded one that
  // loads, in the loaded save's folder, wrapping from 10 to 1 and back; at
  // most one pass. Before any load, +1 starts at slot 1 and -1 at slot 10.
  // When none loads the session stays as it was.
  SessionResult stepSlot(int step);
  // The same in `folder` (the file system's bytes) instead of the loaded
  // save's folder: the player may have chosen another one since.
  SessionResult stepSlot(int step, const std::string& folder);
  SessionResult openNext() { return stepSlot(+1); }
  SessionResult openPrevious() { return stepSlot(-1); }
  // Reads the loaded save again. With keepClicks the header clicks since the
  // load are made again on the new rows, so the order the player chose stays.
  SessionResult reload(bool keepClicks = false);
  // The same from a save already open, named by `path`: the loaded save as
  // the game wrote it again, or another slot the game wrote shown in its
  // place. A failure leaves the rows and the clicks as they were.
  SessionResult reload(SaveFile& opened, const std::string& path, bool keepClicks);

  // Runs just before a load replaces the rows, and only when it does: an
  // item model showing the rows begins its reset there.
  void setBeforeRowsChange(std::function<void()> hook) { m_beforeRowsChange = std::move(hook); }

  bool loaded() const { return m_loaded; }
  // The bytes of the save last loaded, as read (at most SAVE_MIN_SIZE): what
  // a later read of the file is compared with. None when the session keeps
  // no bytes.
  const std::vector<unsigned char>& bytes() const { return m_bytes; }
  // How many bytes the save last loaded holds; fewer than SAVE_MIN_SIZE: the
  // save is incomplete.
  std::size_t size() const { return m_size; }
  bool incomplete() const { return m_loaded && m_size < SAVE_MIN_SIZE; }
  const std::string& path() const { return m_list.path(); }
  int slot() const { return m_list.slot(); }
  int year() const { return m_list.year(); }
  const std::string& title() const { return m_list.title(); }  // code page 949

  // The header click on column 0..23 (another number does nothing).
  void clickColumn(int column);
  const std::vector<int>& clicks() const { return m_clicks; }
  bool ascendingNext(int column) const { return m_list.ascendingNext(column); }

  // The filter line as typed (UTF-8). A line that is not a filter keeps every
  // row shown and answers BadFilter with the reason.
  SessionResult setFilter(std::string_view utf8);
  const std::string& filterText() const { return m_filterText; }
  const OfficerFilter& filter() const { return m_filter; }
  // The officers the filter's watch word shows.
  void setWatched(WatchList watched) { m_watched = std::move(watched); }
  const WatchList& watched() const { return m_watched; }

  const OfficerList& list() const { return m_list; }
  int rowCount() const { return m_list.rowCount(); }
  // The rows the filter lets through, as indexes into list(), in list order.
  std::vector<int> shownRows() const;
  // The officer record of a row of list(): the row's identity.
  int record(int row) const { return m_list.record(row); }
  // "N / M명": rows shown of all rows (UTF-8).
  std::string countText() const;
  static std::string CountText(int shown, int total);

  // Every officer of the loaded save named `typedUtf8`, discovered or not,
  // with the D-Day count given. NotFound carries "NAME은(는) 존재하지 않습니다.".
  FoundCards findByName(std::string_view typedUtf8, int dday) const;
  // The treasure catalog of the loaded save, read anew from its file.
  TreasureCatalog treasures() const;
  // The card of a row of list() as it stands (an empty card outside the rows).
  OfficerCard card(int row, int dday) const;

private:
  SessionResult load(const std::string& path, SaveFile* opened = nullptr);
  SessionResult reloadFrom(const std::string& path, SaveFile* opened, bool keepClicks);

  OfficerList::Names m_names;
  bool m_keepBytes;
  OfficerList m_list;
  std::vector<unsigned char> m_bytes;
  std::size_t m_size = 0;
  std::function<void()> m_beforeRowsChange;
  bool m_loaded = false;
  std::vector<int> m_clicks;
  std::string m_filterText;
  OfficerFilter m_filter;
  WatchList m_watched;
};

}  // namespace velo
