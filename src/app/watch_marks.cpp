#include "watch_marks.h"

#include "officer_list_model.h"
#include "settings.h"

namespace velo::app {

WatchMarks::WatchMarks(OfficerListModel* model, QObject* parent) : QObject(parent), m_model(model) {}

void WatchMarks::showFolder(const std::string& folder) {
  if (folder == m_folder) return;
  m_folder = folder;
  m_list = folder.empty() ? WatchList() : settings::watchList(folder);
  m_model->setWatched(m_list);
}

bool WatchMarks::toggle(const std::vector<int>& records) {
  if (m_folder.empty()) return false;
  const bool watched = m_list.toggle(records);
  m_model->setWatched(m_list);
  store();
  return watched;
}

void WatchMarks::store() const {
  if (!m_folder.empty()) settings::setWatchList(m_folder, m_list);
}

void WatchMarks::storeOnExit() const {
  // Every change was stored as it was made; an empty list has nothing to
  // add, and a profile left as it is stays untouched.
  if (!m_list.empty()) store();
}

}  // namespace velo::app
