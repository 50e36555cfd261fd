#include "officer_filter_proxy.h"

namespace velo::app {

OfficerFilterProxy::OfficerFilterProxy(const TextStore& rows, QObject* parent)
    : QSortFilterProxyModel(parent), m_rows(rows) {
  // The list changes only by a reload (a reset) or a sort (all texts change);
  // both filter again. Sorting here would break the list's own order.
  setDynamicSortFilter(true);
}

void OfficerFilterProxy::setFilter(const OfficerFilter& filter) {
  m_filter = filter;
  invalidateRowsFilter();
}

bool OfficerFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (sourceParent.isValid()) return false;
  return m_filter.matches(m_rows, sourceRow);
}

int OfficerFilterProxy::listRow(int shownRow) const {
  const QModelIndex source = mapToSource(index(shownRow, 0));
  return source.isValid() ? source.row() : -1;
}

int OfficerFilterProxy::shownRow(int listRow) const {
  if (sourceModel() == nullptr) return -1;
  const QModelIndex shown = mapFromSource(sourceModel()->index(listRow, 0));
  return shown.isValid() ? shown.row() : -1;
}

}  // namespace velo::app
