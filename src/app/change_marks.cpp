/*
 * Takes the reload's changes once and builds, per record index, the tip text converted from CP949,
 * so that row lookups need no conversion.
 */
#include "change_marks.h"

#include "dialog_support.h"

namespace velo::app {

ChangeMarks::ChangeMarks(std::vector<SaveChange> changes) : m_changes(std::move(changes)) {
  for (const SaveChange& change : m_changes) {
    if (change.kind == ChangeKind::Found) continue;  // no longer on the list
    // emplace keeps the first tip when a record has several changes.
    m_tips.emplace(change.record, ui::fromCp949(ChangeTip(change)));
  }
}

QString ChangeMarks::tip(int record) const {
  const auto found = m_tips.find(record);
  return found == m_tips.end() ? QString() : found->second;
}

QString ChangeMarks::summary() const { return ui::fromCp949(ChangeSummary(m_changes)); }

}  // namespace velo::app
