// What the player sees of the officer list (the selected officers, the
// current one and where it stands, the scroll position), to be found again
// after the rows moved (a sort, the filter) or were read anew (a reload, a
// save of another slot): rows are known by a key made of some of their texts.
#pragma once

#include "officer_list.h"

#include <string>
#include <vector>

namespace velo::app {

class OfficerTableView;

class ListViewState {
public:
  using RowKey = std::string (*)(const TextStore& rows, int row);
  // Keys that tell rows apart. After a header click every text is the same
  // and only the places changed: the whole row is the key. After a reload the
  // game's save may have changed an officer's place, age or abilities, but
  // not the name, the style name or the year of birth.
  static std::string WholeRowKey(const TextStore& rows, int row);
  static std::string OfficerKey(const TextStore& rows, int row);

  // The state of `view` (showing `list` through its OfficerListModel).
  static ListViewState capture(const OfficerTableView& view, const OfficerList& list, RowKey key);
  // Selects the same officers again, makes the same one current and keeps
  // the scroll position; nobody found: the first row shown is current.
  void restore(OfficerTableView& view, const OfficerList& list, RowKey key) const;

private:
  std::vector<std::string> m_selectedKeys;
  std::string m_currentKey;
  bool m_hasCurrent = false;
  int m_currentColumn = 0;
  bool m_currentVisible = false;
  int m_currentTop = 0;  // the current row's top in the viewport
  int m_scroll = 0;
};

}  // namespace velo::app
