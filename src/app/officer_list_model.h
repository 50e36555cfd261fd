// The loaded officer list as a read-only item model: the rows of an
// OfficerList, decoded from code page 949 only when shown.
#pragma once

#include "officer_list.h"

#include <QAbstractTableModel>

namespace velo::app {

class OfficerListModel : public QAbstractTableModel {
  Q_OBJECT
public:
  // The list must outlive the model; the model never changes it.
  explicit OfficerListModel(const OfficerList& list, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // A load is about to replace the list's rows, and has replaced them: one
  // model reset between the two.
  void beginListReload();
  void endListReload();
  // The list was sorted: any cell may show another text, the row count is the same.
  void listSorted();

private:
  const OfficerList& m_list;
};

}  // namespace velo::app
