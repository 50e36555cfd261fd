// The loaded officer list: its rows, the sort directions of its columns and
// the identity of the save they came from (path, slot, game year). Loading and
// the header click are its operations; the window's model and the export only
// read it.
#pragma once

#include "columns.h"
#include "save_file.h"
#include "text_store.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace velo {

enum LoadResult : int { LOAD_OK = 0, LOAD_CANNOT_OPEN = -1, LOAD_NOT_A_SAVE = -2 };

class OfficerList {
public:
  // Whether a name other than the ten slot file names may be loaded. The
  // window loads slots only, by their bare names in the current folder; the
  // viewing session slot files by path, in any folder, where the file name
  // decides; the export reads any path.
  enum class Names { SlotsOnly, SlotFilesByPath, Any };

  // An empty list before its first load: every column's next click sorts
  // descending (the directions are first set by a load).
  OfficerList() = default;
  // A list of the given rows, each column set to its first direction as
  // after a load. `records` names each row's officer record; without it
  // every row's record is -1 (not from a save).
  explicit OfficerList(TextStore rows, std::vector<int> records = {});

  // Opens `path` and lists every officer with status 2 outside records
  // 520..549, in record order. Returns LOAD_OK; LOAD_CANNOT_OPEN when the file
  // cannot be opened (nothing changes); LOAD_NOT_A_SAVE when `names` is
  // SlotsOnly and the name is not a slot file name (only the path changes;
  // the caller shows the message). `beforeRowsChange`, when given, runs just
  // before the rows change, which happens only on LOAD_OK; an item model
  // begins its reset there.
  LoadResult load(const std::string& path, Names names = Names::SlotsOnly,
                  const std::function<void()>& beforeRowsChange = {});
  // The same on a save already open (in memory, say); `path` only names it.
  // Closes the file before returning.
  LoadResult load(SaveFile& opened, const std::string& path, Names names = Names::SlotsOnly,
                  const std::function<void()>& beforeRowsChange = {});

  // The header click: flips the column's direction and sorts by it. A column
  // outside 0..23 does nothing.
  void clickColumn(int column);

  const TextStore& rows() const { return m_rows; }
  int rowCount() const { return m_rows.RowCount(); }
  // The officer record (0..649) a row was read from: the row's identity,
  // which a sort carries along with its texts. -1 outside the rows.
  int record(int row) const;
  // The row that holds the record's officer now, or -1.
  int rowOfRecord(int record) const;
  // Whether the next click on the column sorts ascending (false outside 0..23).
  bool ascendingNext(int column) const;

  // The path last given to a load that opened its file.
  const std::string& path() const { return m_path; }
  // 1..10, -1 for a name that is not a slot name, 0 before the first load.
  int slot() const { return m_slot; }
  int year() const { return m_year; }
  // "SavedaNN(DATE) - Velo 장수탐색기" in code page 949, or with the file name
  // in front when it is not a slot name; empty before the first load.
  const std::string& title() const { return m_title; }

private:
  void resetDirections();

  TextStore m_rows;
  std::vector<int> m_records;  // one per row
  std::array<bool, COLUMN_COUNT> m_ascendingNext{};
  std::string m_path;
  int m_slot = 0;
  int m_year = 0;
  std::string m_title;
};

}  // namespace velo
