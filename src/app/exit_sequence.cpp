/*
 * Runs the window's closing steps once, guarded by m_done so a second close request does nothing.
 * The geometry is saved before the window hides, the reloader stops before the watch list is
 * stored, and the column widths go to the game folder's width file before the optional farewell
 * dialog.
 */
#include "exit_sequence.h"

#include "auto_reloader.h"
#include "cells.h"
#include "farewell_dialog.h"
#include "game_folder.h"
#include "officer_card.h"
#include "officer_table_view.h"
#include "settings.h"
#include "watch_marks.h"

#include <QMainWindow>

namespace velo::app {

ExitSequence::ExitSequence(QMainWindow* window, OfficerTableView* view, AutoReloader* reloader,
                           WatchMarks* watchMarks, const GameFolder& gameFolder)
    : QObject(window),
      m_window(window),
      m_view(view),
      m_reloader(reloader),
      m_watchMarks(watchMarks),
      m_gameFolder(gameFolder) {}

bool ExitSequence::run() {
  // m_done is set before any step, so a call made while the farewell's exec runs returns false at
  // once.
  if (m_done) return false;
  m_done = true;
  settings::setWindowGeometry(m_window->saveGeometry());
  m_reloader->stop();
  m_watchMarks->storeOnExit();
  m_window->hide();
  SaveColumnWidths(m_gameFolder.file(WIDTH_FILE_NAME), m_view->columnWidths());  // a failure goes unreported
  if (m_showFarewell) {
    ui::FarewellDialog farewell;
    farewell.setDays(QString::fromStdString(FormatInt(GetDDay(), 3)));
    farewell.exec();
  }
  return true;
}

}  // namespace velo::app
