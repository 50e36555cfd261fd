// The officer list as a table: 24 columns with their widths, rows selected
// whole. It shows a model and asks for a card; the main window does the rest.
#pragma once

#include "column_widths.h"

#include <QTableView>

namespace velo::app {

class OfficerTableView : public QTableView {
  Q_OBJECT
public:
  // Shows `model` (the officer list's 24 columns) and sizes the columns: the
  // defaults, the 1024 rule on the primary screen's width, then the width
  // file of the current folder.
  explicit OfficerTableView(QAbstractItemModel* model, QWidget* parent = nullptr);

  // The widths the columns have now.
  ColumnWidths columnWidths() const;
  // The widths a new view starts with on a screen of the given width.
  static ColumnWidths initialColumnWidths(int screenWidth);

signals:
  // A double-click on a row, or Enter on the selected row.
  void cardRequested(int row);
  // A click on a column's header.
  void columnClicked(int column);

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace velo::app
