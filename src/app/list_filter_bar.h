// The filter line at the end of the toolbar and what goes with it: the count
// of rows shown in the status bar ("shown / total"), the filter's message
// there while the line is not a filter, Escape in the list clearing the line,
// and leaving the line for the list. The rows it keeps selected through a
// filter are known by their officers.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;
class QToolBar;

namespace velo::app {

class FilterField;
class OfficerListModel;
class OfficerTableView;

class ListFilterBar : public QObject {
  Q_OBJECT
public:
  ListFilterBar(OfficerListModel* model, OfficerTableView* view, QToolBar* toolBar, QStatusBar* statusBar,
                QWidget* window);

  FilterField* field() const { return m_field; }

public slots:
  // The count pane after the rows shown changed.
  void updateCount();
  // The cursor into the line, its text selected.
  void focus();

private slots:
  void apply();

private:
  OfficerListModel* m_model;
  OfficerTableView* m_view;
  QStatusBar* m_statusBar;
  FilterField* m_field;
  QLabel* m_count;
  QString m_error;  // the filter's message while the status bar shows it
};

}  // namespace velo::app
