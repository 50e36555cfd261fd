// What the player sees of the officer list (the selected officers, the
// current one and where it stands, the scroll position), to be found again
// after other rows were shown (the filter) or the rows were read anew (a
// reload, a save of another slot). Officers are known by their record, which
// stays the same from save to save of a game.
#pragma once

#include <vector>

namespace velo::app {

class OfficerTableView;

class ListViewState {
public:
  // The state of `view`, which shows an OfficerListModel.
  static ListViewState capture(const OfficerTableView& view);
  // Selects the same officers again where they are shown, makes the same one
  // current and keeps the scroll position; nobody found: the first row shown
  // is current.
  void restore(OfficerTableView& view) const;

private:
  std::vector<int> m_selectedRecords;
  int m_currentRecord = -1;
  int m_currentColumn = 0;
  bool m_currentVisible = false;
  int m_currentTop = 0;  // the current row's top in the viewport
  int m_scroll = 0;
};

}  // namespace velo::app
