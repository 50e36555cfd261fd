/*
 * Connects the table's context-menu request to a menu built from the shared command actions, and
 * carries out copying and watch toggling for the chosen rows. Rows are taken in the view's shown
 * order and translated to the session's list rows through the model, because a filter makes the
 * two differ. Both copy and toggleWatch start from chosenListRows and report their result in the
 * status bar.
 */
#include "row_actions.h"

#include "command_actions.h"
#include "commands.h"
#include "list_view_state.h"
#include "officer_list_model.h"
#include "officer_table_view.h"
#include "tab_separated.h"
#include "watch_marks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QStatusBar>

#include <vector>

namespace velo::app {

RowActions::RowActions(const CommandActions* commands, OfficerListModel* model, OfficerTableView* view,
                       WatchMarks* watchMarks, QStatusBar* statusBar, QWidget* window)
    : QObject(window),
      m_model(model),
      m_view(view),
      m_watchMarks(watchMarks),
      m_statusBar(statusBar),
      m_menu(new QMenu(window)) {
  m_menu->setObjectName(QStringLiteral("RowMenu"));
  // The menu holds the QAction pointers that commands returns, so it shares the actions rather
  // than copying them.
  for (const MenuEntry& entry : RowMenuEntries) m_menu->addAction(commands->action(entry.command));
  connect(m_view, &OfficerTableView::rowMenuRequested, this, [this](const QPoint& at) {
    // With no rows in the model, no menu opens.
    if (m_model->rowCount() > 0) m_menu->popup(at);
  });
}

int RowActions::currentListRow() const {
  const QModelIndex current = m_view->currentIndex();
  return current.isValid() ? m_model->listRow(current.row()) : -1;
}

QList<int> RowActions::chosenListRows() const {
  QList<int> rows;
  for (const int shown : m_view->selectedRows()) rows << m_model->listRow(shown);
  // With no selection, the current row is used instead; a -1 from either source (no current row,
  // or an unmapped row) is then dropped.
  if (rows.isEmpty()) rows << currentListRow();
  rows.removeAll(-1);
  return rows;
}

int RowActions::copy() {
  const QList<int> rows = chosenListRows();
  if (rows.isEmpty()) return 0;
  const std::vector<int> order(rows.begin(), rows.end());
  // TabSeparatedRows receives the session's full row list together with the chosen list rows in
  // shown order.
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(TabSeparatedRows(m_model->session().list().rows(), order)));
  m_statusBar->showMessage(QStringLiteral("장수 %1명을 복사했습니다.").arg(rows.size()), 5000);
  return static_cast<int>(rows.size());
}

void RowActions::toggleWatch() {
  std::vector<int> records;
  // The officers are passed by record, not by row.
  for (const int row : chosenListRows()) records.push_back(m_model->session().record(row));
  if (records.empty()) return;
  // A filter with the watch word shows other rows afterwards: the current
  // and selected officers are found again where they still show.
  const bool refilters = m_model->filter().usesWatchList();
  // The view state is captured only when the filter uses the watch list, because only then can the
  // toggle change which rows are shown.
  const ListViewState before = refilters ? ListViewState::capture(*m_view) : ListViewState();
  const bool watched = m_watchMarks->toggle(records);
  if (refilters) {
    // After the toggle has refiltered the rows, the current and selected officers are found again
    // where they still show.
    before.restore(*m_view);
    emit rowsRefiltered();
  }
  // The result of toggle tells whether the officers are now watched, and that chooses the message.
  m_statusBar->showMessage((watched ? QStringLiteral("관심 장수로 정했습니다 (%1명).")
                                    : QStringLiteral("관심 장수에서 뺐습니다 (%1명)."))
                               .arg(records.size()),
                           5000);
}

}  // namespace velo::app
