#include "list_view_state.h"

#include "officer_list_model.h"
#include "officer_table_view.h"

#include <QScrollBar>

#include <algorithm>
#include <unordered_map>

namespace velo::app {

// Keys that tell rows apart. After a header click every text is the same and
// only the places changed: the whole row is the key. After a reload the
// game's save may have changed an officer's place, age or abilities, but not
// the name, the style name or the year of birth.
std::string ListViewState::WholeRowKey(const TextStore& rows, int row) {
  std::string key;
  key.reserve(COLUMN_COUNT * 16);  // every cell text fits 15 bytes
  for (const std::string& text : rows.GetRow(row)) {
    key += text;
    key += '\0';
  }
  return key;
}

std::string ListViewState::OfficerKey(const TextStore& rows, int row) {
  return rows.GetCell(row, COLUMN_NAME) + '\0' + rows.GetCell(row, COLUMN_STYLE_NAME) + '\0' +
         rows.GetCell(row, COLUMN_BIRTH_YEAR);
}

ListViewState ListViewState::capture(const OfficerTableView& view, const OfficerList& list, RowKey key) {
  const auto* model = qobject_cast<const OfficerListModel*>(view.model());
  ListViewState state;
  const TextStore& rows = list.rows();
  for (const int shown : view.selectedRows())
    if (const int row = model->listRow(shown); row >= 0) state.m_selectedKeys.push_back(key(rows, row));
  const QModelIndex current = view.currentIndex();
  const int currentRow = current.isValid() ? model->listRow(current.row()) : -1;
  if (currentRow >= 0) {
    state.m_hasCurrent = true;
    state.m_currentKey = key(rows, currentRow);
    state.m_currentColumn = current.column();
    const int top = view.rowViewportPosition(current.row());
    state.m_currentVisible = top >= 0 && top < view.viewport()->height();
    state.m_currentTop = top;
  }
  state.m_scroll = view.verticalScrollBar()->value();
  return state;
}

void ListViewState::restore(OfficerTableView& view, const OfficerList& list, RowKey key) const {
  const auto* model = qobject_cast<const OfficerListModel*>(view.model());
  const ListViewState& state = *this;
  // Where each key stands now: the first row with it that no earlier key took.
  const TextStore& rows = list.rows();
  std::unordered_map<std::string, std::vector<int>> rowsOfKey;
  rowsOfKey.reserve(static_cast<std::size_t>(list.rowCount()));
  for (int row = list.rowCount() - 1; row >= 0; --row) rowsOfKey[key(rows, row)].push_back(row);
  const auto take = [&](const std::string& wanted) {
    const auto at = rowsOfKey.find(wanted);
    if (at == rowsOfKey.end() || at->second.empty()) return -1;
    const int row = at->second.back();
    at->second.pop_back();
    return row;
  };
  const auto shownOf = [&](int listRow) { return listRow < 0 ? -1 : model->shownRow(listRow); };

  const int current = state.m_hasCurrent ? shownOf(take(state.m_currentKey)) : -1;
  QItemSelection selection;
  for (const std::string& wanted : state.m_selectedKeys) {
    // The current row's key was taken already; it is selected below when it was.
    const int shown = wanted == state.m_currentKey && current >= 0 ? current : shownOf(take(wanted));
    if (shown >= 0) selection.select(model->index(shown, 0), model->index(shown, COLUMN_COUNT - 1));
  }
  QItemSelectionModel* selectionModel = view.selectionModel();
  if (current < 0 && selection.isEmpty()) {
    // Nobody to keep: the first row shown is current, as after a load.
    view.verticalScrollBar()->setValue(state.m_scroll);
    if (!view.currentIndex().isValid()) view.selectOnly(0);
    return;
  }
  selectionModel->select(selection, QItemSelectionModel::ClearAndSelect);
  if (current >= 0) {
    selectionModel->setCurrentIndex(model->index(current, state.m_currentColumn), QItemSelectionModel::NoUpdate);
  }
  // The scroll position as it was; a current row that was in view stays at
  // the same height of the window.
  QScrollBar* scroll = view.verticalScrollBar();
  scroll->setValue(state.m_scroll);
  if (current >= 0 && state.m_currentVisible) {
    const int off = view.rowViewportPosition(current) - state.m_currentTop;
    const int step = view.verticalScrollMode() == QAbstractItemView::ScrollPerItem
                         ? std::max(1, view.rowHeight(current))
                         : 1;
    scroll->setValue(scroll->value() + off / step);
  }
}

}  // namespace velo::app
