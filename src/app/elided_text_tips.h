// Tooltips with the full text of cells and column headers that are too narrow
// for it (at large fonts " 142.8" shows as "14…"). Texts that fit get no
// tooltip of this kind; the model's own tooltips show as before.
#pragma once

#include <QObject>

class QTableView;

namespace velo::app {

class ElidedTextTips : public QObject {
  Q_OBJECT
public:
  // Watches the view's cells and its horizontal header; lives as long as the view.
  explicit ElidedTextTips(QTableView* view);

  // The full text for the cell at `row`/`column` of the view's model when the
  // view shows it cut off, else an empty string.
  QString cellTip(int row, int column) const;
  // The same for a column's header.
  QString headerTip(int column) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QTableView* m_view;
};

}  // namespace velo::app
