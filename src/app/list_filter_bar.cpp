/*
 * Wires a FilterField into the toolbar so that each change of its text refilters the model, and
 * keeps a "shown / total" label in the status bar. Each filter pass records the view's selection
 * and scroll by officer before the model changes and restores them afterwards, then redraws the
 * count. A filter the model refuses leaves its message in the status bar until a later filter
 * succeeds.
 */
#include "list_filter_bar.h"

#include "filter_field.h"
#include "list_view_state.h"
#include "officer_list_model.h"
#include "officer_table_view.h"
#include "window_voice.h"

#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

namespace velo::app {

ListFilterBar::ListFilterBar(OfficerListModel* model, OfficerTableView* view, QToolBar* toolBar,
                             QStatusBar* statusBar, QWidget* window)
    : QObject(window), m_model(model), m_view(view), m_statusBar(statusBar), m_field(new FilterField(window)) {
  // The field's width is bounded in average characters of the window's font, 24 to 48, so it
  // scales with the font.
  m_field->setMinimumWidth(window->fontMetrics().averageCharWidth() * 24);
  m_field->setMaximumWidth(window->fontMetrics().averageCharWidth() * 48);
  toolBar->addSeparator();
  toolBar->addWidget(m_field);
  connect(m_field, &FilterField::filterChanged, this, &ListFilterBar::apply);
  connect(m_field, &FilterField::leaveRequested, this, [this] {
    m_view->setFocus(Qt::ShortcutFocusReason);
    // Leaving the line for a list with no current row makes the first shown row current, so the
    // list's keys have a row to act on.
    if (!m_view->currentIndex().isValid()) m_view->selectOnly(0);
  });
  // Escape in the list clears the filter too.
  auto* clear = new QShortcut(QKeySequence(Qt::Key_Escape), m_view);
  clear->setContext(Qt::WidgetShortcut);
  connect(clear, &QShortcut::activated, m_field, &QLineEdit::clear);

  // "shown / total" beside the lock keys.
  m_count = new QLabel(statusBar);
  m_count->setObjectName(QStringLiteral("ShownCount"));
  m_count->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  statusBar->insertPermanentWidget(1, m_count);  // after the message pane, before the lock keys
  updateCount();
}

void ListFilterBar::focus() {
  m_field->setFocus(Qt::ShortcutFocusReason);
  m_field->selectAll();
}

void ListFilterBar::apply() {
  // Captured before setFilter, because the shown rows change under the view and an old row index
  // would then name another officer.
  const ListViewState before = ListViewState::capture(*m_view);
  const SessionResult result = m_model->setFilter(m_field->text());
  before.restore(*m_view);
  if (!result.ok()) {
    m_error = QString::fromStdString(result.message);
    m_statusBar->showMessage(m_error);
  } else if (!m_error.isEmpty()) {
    // Only the filter's own message is cleared; a message shown since by something else stays.
    if (m_statusBar->currentMessage() == m_error) m_statusBar->clearMessage();
    m_error.clear();
  }
  updateCount();
}

void ListFilterBar::updateCount() {
  const ViewingSession& session = m_model->session();
  WindowVoice::setCount(m_count, QString::fromStdString(ViewingSession::CountText(m_model->rowCount(), session.rowCount())));
}

}  // namespace velo::app
