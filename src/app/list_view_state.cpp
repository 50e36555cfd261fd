/*
 * Records the view's selection and current cell as officer record numbers rather than row indexes,
 * plus the scroll value and the current row's pixel top, then maps them back after the model's
 * rows changed. capture goes from shown row to list row to record; restore builds a
 * record-to-list-row table and goes from there to shown rows, reselecting whole rows.
 */
#include "list_view_state.h"

#include "officer_list_model.h"
#include "officer_table_view.h"

#include <QScrollBar>

#include <algorithm>

namespace velo::app {

ListViewState ListViewState::capture(const OfficerTableView& view) {
  const auto* model = qobject_cast<const OfficerListModel*>(view.model());
  const OfficerList& list = model->session().list();
  ListViewState state;
  for (const int shown : view.selectedRows())
    if (const int row = model->listRow(shown); row >= 0) state.m_selectedRecords.push_back(list.record(row));
  const QModelIndex current = view.currentIndex();
  const int currentRow = current.isValid() ? model->listRow(current.row()) : -1;
  if (currentRow >= 0) {
    state.m_currentRecord = list.record(currentRow);
    state.m_currentColumn = current.column();
    const int top = view.rowViewportPosition(current.row());
    // Visible means the row's top lies inside the viewport; a row partly scrolled above it, with a
    // negative top, counts as out of view.
    state.m_currentVisible = top >= 0 && top < view.viewport()->height();
    state.m_currentTop = top;
  }
  state.m_scroll = view.verticalScrollBar()->value();
  return state;
}

void ListViewState::restore(OfficerTableView& view) const {
  const auto* model = qobject_cast<const OfficerListModel*>(view.model());
  const OfficerList& list = model->session().list();
  const ListViewState& state = *this;
  // Where each officer stands now, by its record.
  std::vector<int> rowOfRecord(OFFICER_COUNT, -1);
  for (int row = 0; row < list.rowCount(); ++row) {
    const int record = list.record(row);
    if (record >= 0 && record < OFFICER_COUNT) rowOfRecord[static_cast<std::size_t>(record)] = row;
  }
  const auto shownOf = [&](int record) {
    return record < 0 || record >= OFFICER_COUNT ? -1 : model->shownRow(rowOfRecord[static_cast<std::size_t>(record)]);
  };

  const int current = shownOf(state.m_currentRecord);
  QItemSelection selection;
  for (const int record : state.m_selectedRecords) {
    const int shown = shownOf(record);
    // Each officer's whole row is selected, from column 0 to COLUMN_COUNT-1.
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
    // NoUpdate moves the cursor without touching the selection just made.
    selectionModel->setCurrentIndex(model->index(current, state.m_currentColumn), QItemSelectionModel::NoUpdate);
  }
  // The scroll position as it was; a current row that was in view stays at
  // the same height of the window.
  QScrollBar* scroll = view.verticalScrollBar();
  scroll->setValue(state.m_scroll);
  if (current >= 0 && state.m_currentVisible) {
    // Example: the current row's top was 40 and after the scroll it lies at 100, in ScrollPerItem
    // mode with 20-pixel rows; off is 60, step 20, so the bar moves 3 items and the row is back at
    // 40. Per pixel the step is 1.
    const int off = view.rowViewportPosition(current) - state.m_currentTop;
    const int step = view.verticalScrollMode() == QAbstractItemView::ScrollPerItem
                         ? std::max(1, view.rowHeight(current))
                         : 1;
    scroll->setValue(scroll->value() + off / step);
  }
}

}  // namespace velo::app
