// The officer list as a table: 24 columns with their widths, rows selected
// whole (several with Shift and Ctrl). It shows a model and asks for a card or
// the rows' context menu; the main window does the rest. Cut-off cells and
// headers show their whole text as a tooltip.
#pragma once

#include "column_widths.h"

#include <QTableView>
#include <string>

namespace velo::app {

class OfficerTableView : public QTableView {
  Q_OBJECT
public:
  // Shows `model` (the officer list's 24 columns) and sizes the columns: the
  // defaults, the 1024 rule on the primary screen's width, then the width
  // file `widthFile` (the game folder's).
  OfficerTableView(QAbstractItemModel* model, const std::string& widthFile, QWidget* parent = nullptr);

  // The widths the columns have now.
  ColumnWidths columnWidths() const;
  // The widths a new view starts with on a screen of the given width, with
  // the width file `widthFile`.
  static ColumnWidths initialColumnWidths(int screenWidth, const std::string& widthFile = WIDTH_FILE_NAME);

  // The model rows selected, top to bottom.
  QList<int> selectedRows() const;
  // Makes `row` the current row and the only one selected (nothing for a
  // row outside the model).
  void selectOnly(int row);

signals:
  // A left double-click on a row, or Enter on the selected current row.
  void cardRequested(int row);
  // The context menu of the rows, by the right button on a row (which it
  // selects first unless it is selected already), by the menu key or by
  // Shift+F10.
  void rowMenuRequested(const QPoint& globalPos);
  // A click on a column's header.
  void columnClicked(int column);

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void requestMenuAtCurrentRow();

  int m_currentTopBeforeLayout = -1;
};

}  // namespace velo::app
