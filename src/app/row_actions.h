// The rows' context menu and what its commands do with the selected officers
// (or the current one when none is selected): the copy to the clipboard and
// the watch mark. The card is the window's dialogs'.
#pragma once

#include <QList>
#include <QObject>

class QMenu;
class QStatusBar;

namespace velo::app {

class CommandActions;
class OfficerListModel;
class OfficerTableView;
class WatchMarks;

class RowActions : public QObject {
  Q_OBJECT
public:
  RowActions(const CommandActions* commands, OfficerListModel* model, OfficerTableView* view, WatchMarks* watchMarks,
             QStatusBar* statusBar, QWidget* window);

  // The list row of the current row shown, -1 without one.
  int currentListRow() const;

public slots:
  // Copies the rows as tab-separated text with the header line; the number
  // of rows copied.
  int copy();
  // 관심 장수: watches the officers, or stops watching them when all are.
  void toggleWatch();

signals:
  // Watching changed the rows the filter shows.
  void rowsRefiltered();

private:
  // The list rows of the selected officers in the order shown, or the
  // current one's.
  QList<int> chosenListRows() const;

  OfficerListModel* m_model;
  OfficerTableView* m_view;
  WatchMarks* m_watchMarks;
  QStatusBar* m_statusBar;
  QMenu* m_menu;
};

}  // namespace velo::app
