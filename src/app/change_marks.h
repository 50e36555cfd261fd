// What the last automatic reload found changed in the shown save: every
// change, for the list of changes, and the moved and appeared officers, whose
// rows the list marks, each with its tip ("소재: 낙양 → 장안"). Officers are
// known by their record index, which the list's rows carry through sorts and
// filters.
#pragma once

#include "save_changes.h"

#include <QString>

#include <unordered_map>
#include <vector>

namespace velo::app {

class ChangeMarks {
public:
  ChangeMarks() = default;
  explicit ChangeMarks(std::vector<SaveChange> changes);

  // Every change, in record order.
  const std::vector<SaveChange>& changes() const { return m_changes; }
  bool isEmpty() const { return m_changes.empty(); }
  // Whether the record's row is marked (its officer moved or appeared).
  bool isMarked(int record) const { return m_tips.count(record) != 0; }
  // The marked row's tip; empty for a row that is not marked.
  QString tip(int record) const;
  // "발견 N명, 이동 M명, 등장 K명" without the parts that are zero; empty when
  // nothing changed.
  QString summary() const;

private:
  std::vector<SaveChange> m_changes;
  std::unordered_map<int, QString> m_tips;
};

}  // namespace velo::app
