// What closing the window does, once: the window's geometry remembered, the
// automatic reload stopped, the watch list stored, the window hidden, the
// column widths written to the game folder's width file, then the farewell.
#pragma once

#include <QObject>

class QMainWindow;

namespace velo::app {

class AutoReloader;
class GameFolder;
class OfficerTableView;
class WatchMarks;

class ExitSequence : public QObject {
  Q_OBJECT
public:
  ExitSequence(QMainWindow* window, OfficerTableView* view, AutoReloader* reloader, WatchMarks* watchMarks,
               const GameFolder& gameFolder);

  // Whether the farewell dialog shows (on by default).
  void setShowFarewell(bool show) { m_showFarewell = show; }
  // Runs the sequence unless it ran already; true when it ran now.
  bool run();

private:
  QMainWindow* m_window;
  OfficerTableView* m_view;
  AutoReloader* m_reloader;
  WatchMarks* m_watchMarks;
  const GameFolder& m_gameFolder;
  bool m_showFarewell = true;
  bool m_done = false;
};

}  // namespace velo::app
