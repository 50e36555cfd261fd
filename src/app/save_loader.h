// The window's loading path: a save opened, the slot before or after it in
// the game folder, Reload by hand, and the reads after the game wrote a save
// again, which keep what the player sees. Every read goes through the viewing
// session by way of the list's model; the table, the window's title, the sort
// mark and the status bar follow here.
#pragma once

#include "officer_list.h"
#include "viewing_session.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QStatusBar;
class QWidget;

namespace velo::app {

class GameFolder;
class OfficerListModel;
class OfficerTableView;
class WatchMarks;

class SaveLoader : public QObject {
  Q_OBJECT
public:
  // `window` gets the save's title; the others are the window's parts.
  SaveLoader(OfficerListModel* model, OfficerTableView* view, WatchMarks* watchMarks, GameFolder& gameFolder,
             QStatusBar* statusBar, QWidget* window);

  // Loads the save at `file` (absolute): on LOAD_OK the table and the title
  // follow and the first row is current; LOAD_CANNOT_OPEN changes nothing;
  // LOAD_NOT_A_SAVE shows "Velo의 세이브화일이 아닙니다.".
  LoadResult open(const std::string& file);
  // The nearest slot of the game folder in one direction that loads, wrapping
  // round; a pass in which none loads leaves the list as it was.
  void stepSlot(int step);
  // Reload by hand starts the list anew, as Open does: the rows in record
  // order and no change marks. The save shown is read again from where it
  // was read, even after the game folder changed.
  void reload();
  // Reads the save shown again after the game wrote it, keeping the sort
  // (every header click since the load is made again, so ties fall as
  // before), the filter, the selected officers and the current one (known by
  // their records), and the scroll position; the status bar says when and
  // what changed. A save that cannot be read leaves the list as it was.
  void reloadKeepingView();
  // The save the game wrote into slot `slot` of the shown save's folder, read
  // as reloadKeepingView reads, and named in the status bar.
  void openNewSave(int slot);
  // The header click: the column's direction flips and the rows sort by it.
  void clickColumn(int column);

  // The warning for the save shown when it is incomplete, empty otherwise.
  QString incompleteWarning() const;

signals:
  // A read replaced the rows.
  void loaded();

private:
  LoadResult load(const std::function<SessionResult(ViewingSession&)>& command, bool again);
  bool readKeepingView(const std::function<SessionResult(ViewingSession&)>& command, QString& summary);
  void showSortIndicator(int column, bool ascending);

  OfficerListModel* m_model;
  const ViewingSession& m_session;
  OfficerTableView* m_view;
  WatchMarks* m_watchMarks;
  GameFolder& m_gameFolder;
  QStatusBar* m_statusBar;
  QWidget* m_window;
};

}  // namespace velo::app
