#include "officer_list_model.h"

#include "cells.h"
#include "framework.h"

namespace velo::app {

OfficerListModel::OfficerListModel(QObject* parent) : QAbstractTableModel(parent) {}

int OfficerListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_store.RowCount();
}

int OfficerListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant OfficerListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_store.RowCount() || index.column() >= COLUMN_COUNT) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ui::FromCp949(m_store.GetCell(index.row(), index.column()));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
      return {};
  }
}

QVariant OfficerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= COLUMN_COUNT) return {};
    if (role == Qt::DisplayRole) return ui::FromCp949(ColumnHeaders[section]);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
  }
  if (role == Qt::DisplayRole) return section + 1;
  return {};
}

Qt::ItemFlags OfficerListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void OfficerListModel::Replace(TextStore&& rows) {
  beginResetModel();
  m_store = std::move(rows);
  endResetModel();
}

void OfficerListModel::TextsChanged() {
  if (m_store.RowCount() == 0) return;
  emit dataChanged(index(0, 0), index(m_store.RowCount() - 1, COLUMN_COUNT - 1), {Qt::DisplayRole});
}

}  // namespace velo::app
