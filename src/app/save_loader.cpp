#include "save_loader.h"

#include "change_marks.h"
#include "dialog_support.h"
#include "game_folder.h"
#include "list_view_state.h"
#include "messages.h"
#include "newest_save.h"
#include "officer_list_model.h"
#include "officer_table_view.h"
#include "slots.h"
#include "watch_marks.h"

#include <QHeaderView>
#include <QStatusBar>
#include <QTime>

#include <filesystem>
#include <vector>

namespace velo::app {

namespace {
const QString kCannotReadAgain = QStringLiteral("게임이 저장한 화일을 다시 읽지 못했습니다.");
}

SaveLoader::SaveLoader(OfficerListModel* model, OfficerTableView* view, WatchMarks* watchMarks,
                       GameFolder& gameFolder, QStatusBar* statusBar, QWidget* window)
    : QObject(window),
      m_model(model),
      m_session(model->session()),
      m_view(view),
      m_watchMarks(watchMarks),
      m_gameFolder(gameFolder),
      m_statusBar(statusBar),
      m_window(window) {}

LoadResult SaveLoader::open(const std::string& file) {
  return load([&file](ViewingSession& session) { return session.open(file); }, false);
}

void SaveLoader::stepSlot(int step) {
  const std::string folder = m_gameFolder.bytes();
  load([step, &folder](ViewingSession& session) { return session.stepSlot(step, folder); }, false);
}

void SaveLoader::reload() {
  load([](ViewingSession& session) { return session.reload(); }, true);
}

LoadResult SaveLoader::load(const std::function<SessionResult(ViewingSession&)>& command, bool again) {
  const SessionResult result = m_model->load(command);
  if (result.code == SessionResult::NotASave) {
    ui::showMessage(ui::fromUtf8(msg::kNotASave));
    return LOAD_NOT_A_SAVE;
  }
  if (!result.ok()) return LOAD_CANNOT_OPEN;
  // A list loaded anew shows no changes; the automatic reload marks its own
  // after this.
  m_model->setChangeMarks({});
  m_watchMarks->showFolder(std::filesystem::path(m_session.path()).parent_path().string());
  // An incomplete save shows what it holds, never as a whole one.
  const QString warning = incompleteWarning();
  m_window->setWindowTitle(ui::fromCp949(m_session.title()) +
                           (warning.isEmpty() ? QString() : ui::fromUtf8(msg::kIncompleteMark)));
  if (!warning.isEmpty()) m_statusBar->showMessage(warning);
  // Rows in record order again: no sort to show, and the first row is
  // current so that Enter opens a card at once.
  m_view->horizontalHeader()->setSortIndicatorShown(false);
  m_view->selectOnly(0);
  if (m_session.slot() != -1 && !again) m_gameFolder.rememberSlot(m_session.slot(), m_gameFolder.bytes());
  emit loaded();
  return LOAD_OK;
}

QString SaveLoader::incompleteWarning() const {
  if (m_session.slot() == 0 || !m_session.incomplete()) return {};
  return QString::fromStdString(msg::IncompleteSaveText(m_session.size()) + '.');
}

void SaveLoader::clickColumn(int column) {
  if (column < 0 || column >= COLUMN_COUNT) return;
  const bool ascending = m_session.ascendingNext(column);
  m_model->clickColumn(column);
  showSortIndicator(column, ascending);
}

void SaveLoader::showSortIndicator(int column, bool ascending) {
  QHeaderView* header = m_view->horizontalHeader();
  header->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
  header->setSortIndicatorShown(true);
}

void SaveLoader::reloadKeepingView() {
  if (!m_session.loaded()) return;
  QString summary;
  if (!readKeepingView([](ViewingSession& session) { return session.reload(true); }, summary)) {
    m_statusBar->showMessage(kCannotReadAgain, 10000);
    return;
  }
  QString message = QStringLiteral("%1 (%2).")
                        .arg(ui::fromUtf8(msg::kReloadedBySave),
                             QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
  if (!summary.isEmpty()) message += QLatin1Char(' ') + summary;
  // The watcher loads a short file only after it has held still for a
  // while; it is still shown as incomplete.
  const QString warning = incompleteWarning();
  if (!warning.isEmpty()) message += QLatin1Char(' ') + warning;
  // A summary or a warning stays until the next message: the player may look
  // only later.
  m_statusBar->showMessage(message, summary.isEmpty() && warning.isEmpty() ? 10000 : 0);
}

void SaveLoader::openNewSave(int slot) {
  if (slot < 1 || slot > SLOT_COUNT) return;
  const std::filesystem::path folder = std::filesystem::path(m_session.path()).parent_path();
  const std::string file = (folder / SlotFileName(slot)).string();
  QString summary;
  if (!readKeepingView([&file](ViewingSession& session) { return session.open(file, true); }, summary)) {
    m_statusBar->showMessage(kCannotReadAgain, 10000);
    return;
  }
  m_gameFolder.rememberSlot(slot, folder.string());
  QString message = QString::fromStdString(NewSaveOpenedText(slot));
  if (!summary.isEmpty()) message += QStringLiteral(" — ") + summary;
  // The new slot's save stays named until the next message.
  m_statusBar->showMessage(message);
}

bool SaveLoader::readKeepingView(const std::function<SessionResult(ViewingSession&)>& command, QString& summary) {
  const ListViewState before = ListViewState::capture(*m_view);
  const std::vector<unsigned char> shownBefore = m_session.bytes();
  ChangeMarks marksBefore = m_model->changeMarks();
  if (load(command, true) != LOAD_OK) return false;
  if (const std::vector<int>& clicks = m_session.clicks(); !clicks.empty()) {
    showSortIndicator(clicks.back(), !m_session.ascendingNext(clicks.back()));
  }
  before.restore(*m_view);
  // The moved and appeared officers stay marked until a save changes
  // something again: a save that changed nothing keeps the marks before.
  ChangeMarks marks(CompareSaveBytes(shownBefore, m_session.bytes()));
  summary = ui::fromCp949(WatchedChangeSummary(marks.changes(), m_watchMarks->list()));
  m_model->setChangeMarks(marks.isEmpty() ? std::move(marksBefore) : std::move(marks));
  return true;
}

}  // namespace velo::app
