// What screen readers hear of the main window beyond its widgets' own texts:
// names for the buttons Qt makes without one (the filter line's clear button,
// the toolbar's overflow toggle), the count pane's numbers, and the status
// bar's messages (a reload, an export, a filter's error), which the status
// bar paints itself and no reader would otherwise hear: each becomes the
// status bar's accessible name, with the name-changed event readers speak.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QLabel;
class QLineEdit;
class QStatusBar;
class QToolBar;

namespace velo::app {

class WindowVoice : public QObject {
  Q_OBJECT
public:
  // `prompts` are the commands' status bar prompts, shown while a menu item
  // or button is highlighted: readers speak those items themselves.
  WindowVoice(QStatusBar* statusBar, QToolBar* toolBar, QLineEdit* filterLine, QSet<QString> prompts,
              QObject* parent);

  // The count pane's text ("2 / 64명"), its accessible name with it.
  static void setCount(QLabel* count, const QString& text);

private:
  void announce(const QString& message);

  QStatusBar* m_statusBar;
  QSet<QString> m_prompts;
};

}  // namespace velo::app
