/*
 * A table view over an OfficerListModel whose rows come from a saved game. Every load goes through
 * LoadSave, which reads into a fresh TextStore and, only on success, swaps it into the model and
 * emits titleChanged. OpenSave adds the loaded flag: SetLoaded updates the reader and emits
 * loadedChanged. Next, Prev and Reload call LoadSave directly, so they never touch that flag.
 * Header clicks sort the model's store in place, and double-click or Enter opens a card for a row.
 * OnDestroy runs once: it writes the widths and can show the farewell dialog.
 */
#include "zel_view.h"

#include "cells.h"
#include "dialogs.h"
#include "framework.h"
#include "load_save.h"
#include "messages.h"
#include "person_card.h"
#include "slots.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace velo::app {

namespace {
// Returns 0 when there is no primary screen, and that 0 is what the screen rule then receives.
int PrimaryScreenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry().width() : 0;
}
}  // namespace

CZelView::CZelView(CZelDoc& document, QWidget* parent)
    : QTableView(parent), m_document(document), m_model(new OfficerListModel(this)) {
  setModel(m_model);
  setAccessibleName(QStringLiteral("장수 목록"));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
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
  // Rows are fixed at the font's line height plus 4 pixels, so every row is the same height and
  // cannot be dragged.
  rows->setDefaultSectionSize(fontMetrics().height() + 4);

  QHeaderView* columns = horizontalHeader();
  columns->setSectionsClickable(true);
  columns->setSortIndicatorShown(false);
  columns->setHighlightSections(false);
  columns->setStretchLastSection(false);
  columns->setSectionsMovable(false);
  columns->setDefaultAlignment(Qt::AlignCenter);
  // With a minimum of 0, any width from the width file or a user's drag can go all the way down to
  // zero.
  columns->setMinimumSectionSize(0);
  columns->setSectionResizeMode(QHeaderView::Interactive);
  const ColumnWidths widths = InitialColumnWidths(PrimaryScreenWidth());
  for (int k = 0; k < COLUMN_COUNT; ++k) columns->resizeSection(k, widths[k]);
  connect(columns, &QHeaderView::sectionClicked, this, &CZelView::OnColumnClick);
}

// Each step overwrites the one before, so a width in the width file wins over both the screen rule
// and the defaults.
ColumnWidths CZelView::InitialColumnWidths(int screenWidth) {
  ColumnWidths widths = DefaultColumnWidths();
  ApplyScreenRule(widths, screenWidth);
  LoadColumnWidths(WIDTH_FILE_NAME, widths);
  return widths;
}

// Reads the header's live sizes, so widths the user dragged are what gets saved.
ColumnWidths CZelView::GetColumnWidths() const {
  ColumnWidths widths{};
  for (int k = 0; k < COLUMN_COUNT; ++k) widths[k] = horizontalHeader()->sectionSize(k);
  return widths;
}

int CZelView::LoadSave(const std::string& path) {
  TextStore rows;
  std::string title;
  // The title comes back as CP949 bytes and is converted before it is emitted.
  const int result = velo::LoadSave(m_reader, m_document, rows, path, &title, true);
  if (result == LOAD_OK) {
    // Rows are replaced only on success, so a failed load leaves the previous list and title on
    // screen.
    m_model->Replace(std::move(rows));
    emit titleChanged(ui::FromCp949(title));
  } else if (result == LOAD_NOT_A_SAVE) {
    ui::ShowMessage(ui::Tr(msg::kNotASave));
  }
  return result;
}

void CZelView::SetLoaded(int loaded) {
  m_reader.SetLoaded(loaded);
  emit loadedChanged(loaded);
}

int CZelView::OpenSave(const std::string& path) {
  const int result = LoadSave(path);
  if (result == LOAD_OK) {
    SetLoaded(1);
  } else {
    SetLoaded(0);
    emit titleChanged(ui::Tr(msg::kOpenErrorTitle));
  }
  return result;
}

void CZelView::OnFileOpen() {
  ui::CFileLoadDlg chooser;
  if (chooser.exec() != QDialog::Accepted) return;
  // The result is ignored here because OpenSave already sets the flag and the error title.
  OpenSave(chooser.GetPath());
}

// Next and Prev: try the following slots in one direction, wrapping round,
// until one loads; at most one pass over the ten slots. The document names
// each slot as it is tried; after a pass in which none loaded it names the
// starting slot again.
void CZelView::StepSlot(int step) {
  const std::string startName = m_document.GetFileName();
  const int startSlot = m_document.GetSlot();
  int slot = startSlot;
  for (int attempt = 0; attempt < SLOT_COUNT; ++attempt) {
    // With step +1 from slot 10, slot becomes 11 and wraps to 1. With step -1 from slot 1, it
    // becomes 0 and wraps to 10. Starting at slot 3, ten attempts try 4 through 10, then 1, 2 and
    // 3 itself.
    slot += step;
    if (slot > SLOT_COUNT) slot = 1;
    if (slot < 1) slot = SLOT_COUNT;
    m_document.SetFileName(SlotFileName(slot));
    m_document.SetSlot(slot);
    // Every slot that fails here as a non-save shows its own message box.
    if (LoadSave(m_document.GetFileName()) == LOAD_OK) return;
  }
  m_document.SetFileName(startName);
  m_document.SetSlot(startSlot);
}

void CZelView::OnFileNext() { StepSlot(+1); }
void CZelView::OnFilePrev() { StepSlot(-1); }

void CZelView::OnFileReload() {
  // Does nothing before a successful Open, because there is no file yet to reload.
  if (IsLoaded()) LoadSave(m_document.GetFileName());
}

void CZelView::OnSearch() {
  ui::CSearch entry;
  if (entry.exec() != QDialog::Accepted) return;
  m_szSearchName = entry.m_strName;
  ui::RunSearch(m_reader, m_szSearchName, m_document.GetFileName(), m_document.GetYear());
}

void CZelView::OnQuiz() {
  ui::CQuizDlg quiz;
  quiz.exec();
}

void CZelView::OnItem() {
  ui::CBomulDlg catalog(m_document.GetFileName());
  catalog.exec();
}

void CZelView::OnColumnClick(int column) {
  // Sorts the store in place. TextsChanged is what makes the table repaint the new order.
  velo::OnColumnClick(m_document, m_model->MutableStore(), column);
  m_model->TextsChanged();
}

void CZelView::OpenCard(int row) {
  // Checked against the store itself, because a stale index from an event can point past the last
  // row.
  if (row < 0 || row >= Store().RowCount()) return;
  ui::CPersonDlg card;
  // Only the PersonCard part of the dialog is overwritten, with the row's data and today's D-Day.
  static_cast<PersonCard&>(card) = CardFromRow(Store(), row, GetDDay());
  card.exec();
}

void CZelView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex hit = indexAt(event->position().toPoint());
  if (hit.isValid()) OpenCard(hit.row());
  // The base handler still runs, so selection behaves as it does on any double-click.
  QTableView::mouseDoubleClickEvent(event);
}

void CZelView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Return and keypad Enter both count, alone or with Shift. Ctrl, Alt or Meta pass the key to the
  // base class.
  if (enter && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
    const QModelIndex current = currentIndex();
    // The current row must also be selected. Without that, Enter falls through to the table's own
    // handling.
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), QModelIndex())) {
      event->accept();
      OpenCard(current.row());
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

bool CZelView::OnDestroy(bool showFarewell) {
  if (m_bDestroyed) return false;
  // The flag is set before the farewell dialog runs its modal loop, so a second close arriving
  // during that loop returns false and does not save twice.
  m_bDestroyed = true;
  SaveColumnWidths(WIDTH_FILE_NAME, GetColumnWidths());  // a failure goes unreported
  if (showFarewell) {
    ui::CEndDlg farewell;
    farewell.m_strDays = QString::fromStdString(FormatInt(GetDDay(), 3));
    farewell.exec();
  }
  return true;
}

}  // namespace velo::app
