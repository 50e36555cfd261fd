/*
 * Builds the officer table on any item model: the constructor fixes selection, editing and header
 * behaviour, sizes the columns from initialColumnWidths and forwards header clicks as
 * columnClicked. The mouse, context-menu and key handlers turn a left double-click, Enter, the
 * right button, the menu key or Shift+F10 into cardRequested or rowMenuRequested, and leave the
 * card and the menu to whoever connects. Around a model's layout change, the constructor's two
 * lambdas share m_currentTopBeforeLayout: the first records where the current row sat in the
 * viewport, and the second scrolls so that the row sits there again.
 */
#include "officer_table_view.h"

#include "cached_text_delegate.h"
#include "elided_text_tips.h"
#include "messages.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace velo::app {

namespace {
// The width the primary screen offers to windows, with areas such as a taskbar left out; 0 when Qt
// knows no screen, and initialColumnWidths then receives that 0 as screenWidth.
int PrimaryScreenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry().width() : 0;
}
}  // namespace

OfficerTableView::OfficerTableView(QAbstractItemModel* model, const std::string& widthFile, QWidget* parent)
    : QTableView(parent) {
  setModel(model);
  // Each cell's text laid out once, not several times a paint.
  setItemDelegate(new CachedTextDelegate(this));
  setObjectName(QStringLiteral("OfficerList"));
  setAccessibleName(QString::fromUtf8(msg::kOfficerListName));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setDragEnabled(false);
  setAcceptDrops(false);

  QHeaderView* rows = verticalHeader();
  rows->setVisible(false);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  // One text line plus 4 pixels of height, the same for every row; in Fixed mode the user cannot
  // drag a row taller.
  rows->setDefaultSectionSize(fontMetrics().height() + 4);

  QHeaderView* columns = horizontalHeader();
  columns->setSectionsClickable(true);
  columns->setSortIndicatorShown(false);
  columns->setHighlightSections(false);
  columns->setStretchLastSection(false);
  columns->setSectionsMovable(false);
  columns->setDefaultAlignment(Qt::AlignCenter);
  columns->setMinimumSectionSize(0);
  columns->setSectionResizeMode(QHeaderView::Interactive);
  const ColumnWidths widths = initialColumnWidths(PrimaryScreenWidth(), widthFile);
  // initialColumnWidths applies the defaults, then the screen rule, then the width file, so a
  // width from the file overrides the other two.
  for (int k = 0; k < COLUMN_COUNT; ++k) columns->resizeSection(k, widths[k]);
  connect(columns, &QHeaderView::sectionClicked, this, &OfficerTableView::columnClicked);
  new ElidedTextTips(this);

  // A sort moves the rows under the selection, which follows its officers;
  // the current row, when in view, stays at the same height of the window.
  connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] {
    const QModelIndex current = currentIndex();
    // rowViewportPosition is the row's top relative to the viewport. A row scrolled out of view
    // gives a value outside 0 to the viewport's height, and -1 is then stored so that the
    // layoutChanged handler leaves the scroll alone. For example, a current row at 40 in a
    // 300-pixel viewport stores 40.
    const int top = current.isValid() ? rowViewportPosition(current.row()) : -1;
    m_currentTopBeforeLayout = top >= 0 && top < viewport()->height() ? top : -1;
  });
  connect(model, &QAbstractItemModel::layoutChanged, this, [this] {
    const QModelIndex current = currentIndex();
    if (m_currentTopBeforeLayout < 0 || !current.isValid()) return;
    // How far the current row moved within the viewport. For example, 40 before and 340 after
    // gives an offset of 300, and adding it to the scroll bar brings the row back up to 40.
    const int off = rowViewportPosition(current.row()) - m_currentTopBeforeLayout;
    // In per-item mode the scroll bar counts rows, so with 20-pixel rows the 300 becomes 15 steps.
    // The max with 1 keeps a zero-height row from dividing by zero.
    const int step = verticalScrollMode() == ScrollPerItem ? std::max(1, rowHeight(current.row())) : 1;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + off / step);
  });
}

QList<int> OfficerTableView::selectedRows() const {
  QList<int> rows;
  if (selectionModel() == nullptr) return rows;
  // The selection model returns rows in selection order, not model order, hence the sort; the
  // whole-row selection mode makes every selected row a full row.
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows << index.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

void OfficerTableView::selectOnly(int row) {
  if (model() == nullptr || row < 0 || row >= model()->rowCount()) return;
  // Keeps the current cell's column so that focus stays in the same column; the Rows flag widens
  // the selection to the whole row.
  const QModelIndex index = model()->index(row, currentIndex().isValid() ? currentIndex().column() : 0);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

ColumnWidths OfficerTableView::initialColumnWidths(int screenWidth, const std::string& widthFile) {
  ColumnWidths widths = DefaultColumnWidths();
  ApplyScreenRule(widths, screenWidth);
  LoadColumnWidths(widthFile, widths);
  return widths;
}

ColumnWidths OfficerTableView::columnWidths() const {
  ColumnWidths widths{};
  for (int k = 0; k < COLUMN_COUNT; ++k) widths[k] = horizontalHeader()->sectionSize(k);
  return widths;
}

void OfficerTableView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex hit = indexAt(event->position().toPoint());
  // Only a left double-click on a cell asks for a card, but the base handler still runs for every
  // double-click.
  if (hit.isValid() && event->button() == Qt::LeftButton) emit cardRequested(hit.row());
  QTableView::mouseDoubleClickEvent(event);
}

void OfficerTableView::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    const QModelIndex hit = indexAt(event->pos());  // the viewport receives mouse menus
    // A right click below the last row or beside the columns opens no menu.
    if (!hit.isValid()) return;
    // A right click inside an existing selection keeps it, so the menu acts on all of those rows;
    // outside it, the clicked row becomes the only one selected.
    if (!selectionModel()->isRowSelected(hit.row(), QModelIndex())) selectOnly(hit.row());
    emit rowMenuRequested(event->globalPos());
    return;
  }
  // Menus asked for by the keyboard open at the current row, not at a mouse position.
  requestMenuAtCurrentRow();
}

// The menu key and Shift+F10: at the current row, or the list's corner without one.
void OfficerTableView::requestMenuAtCurrentRow() {
  const QModelIndex current = currentIndex();
  // visualRect is in viewport coordinates, so the point is mapped through the viewport and not
  // through the table widget.
  const QPoint at = current.isValid() ? visualRect(current).center() : QPoint(0, 0);
  emit rowMenuRequested(viewport()->mapToGlobal(at));
}

void OfficerTableView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter alone or with Shift opens a card; with Ctrl, Alt or Meta it goes to the base class. The
  // current row must also be selected, so after Ctrl+Space deselects that row, Enter does nothing
  // special.
  if (enter && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), QModelIndex())) {
      event->accept();
      emit cardRequested(current.row());
      return;
    }
  }
  // Shift+F10 is the menu key of keyboards without one; Qt leaves it to the widget.
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    event->accept();
    requestMenuAtCurrentRow();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace velo::app
