// The shown part of the officer list: the rows that pass the filter, in the
// order the list holds them. It never sorts; the list's own header-click sort
// orders all rows, and the shown ones keep that order.
#pragma once

#include "officer_filter.h"
#include "text_store.h"

#include <QSortFilterProxyModel>

namespace velo::app {

class OfficerFilterProxy : public QSortFilterProxyModel {
  Q_OBJECT
public:
  // `rows` are the texts behind the source model's rows (row for row); they
  // must outlive the proxy.
  OfficerFilterProxy(const TextStore& rows, QObject* parent = nullptr);

  // Shows the rows that pass `filter` (all rows for an empty or invalid one).
  void setFilter(const OfficerFilter& filter);
  const OfficerFilter& filter() const { return m_filter; }

  // Rows of the source (the list) for shown rows, and back: -1 for none.
  int listRow(int shownRow) const;
  int shownRow(int listRow) const;

protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
  const TextStore& m_rows;
  OfficerFilter m_filter;
};

}  // namespace velo::app
