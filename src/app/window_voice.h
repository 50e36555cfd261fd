// What screen readers hear of the main window beyond its widgets' own texts:
// names for the buttons Qt makes without one (the filter line's clear button,
// the toolbar's overflow toggle) and the count pane's numbers. The status
// bar's messages (a reload, an export, a filter's error) need nothing here:
// Qt gives the status bar the message as its accessible name, with a
// name-changed event, as long as the status bar has no name of its own.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QToolBar;

namespace velo::app {

class WindowVoice : public QObject {
  Q_OBJECT
public:
  WindowVoice(QToolBar* toolBar, QLineEdit* filterLine, QObject* parent);

  // The count pane's text ("2 / 64명"), its accessible name with it.
  static void setCount(QLabel* count, const QString& text);
};

}  // namespace velo::app
