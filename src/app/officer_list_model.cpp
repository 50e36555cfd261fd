#include "officer_list_model.h"

#include "dialog_support.h"

namespace velo::app {

OfficerListModel::OfficerListModel(const OfficerList& list, QObject* parent)
    : QAbstractTableModel(parent), m_list(list) {}

int OfficerListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_list.rowCount(); }

int OfficerListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : COLUMN_COUNT; }

QVariant OfficerListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_list.rowCount() || index.column() >= COLUMN_COUNT) return {};
  switch (role) {
    case Qt::DisplayRole: return ui::fromCp949(m_list.rows().GetCell(index.row(), index.column()));
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default: return {};
  }
}

QVariant OfficerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= COLUMN_COUNT) return {};
    if (role == Qt::DisplayRole) return ui::fromCp949(ColumnHeaders()[section]);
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

void OfficerListModel::beginListReload() { beginResetModel(); }
void OfficerListModel::endListReload() { endResetModel(); }

void OfficerListModel::listSorted() {
  if (m_list.rowCount() == 0) return;
  emit dataChanged(index(0, 0), index(m_list.rowCount() - 1, COLUMN_COUNT - 1), {Qt::DisplayRole});
}

}  // namespace velo::app
