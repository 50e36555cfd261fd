// The officer list as an item model: rows of 24 code page 949 texts held in a
// velo::TextStore, decoded only when shown.
#pragma once

#include "text_store.h"

#include <QAbstractTableModel>

namespace velo::app {

class OfficerListModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit OfficerListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The rows as the list holds them (code page 949).
  const TextStore& Store() const { return m_store; }
  // Direct access for operations that change cell texts in place (the sort);
  // call TextsChanged() after them.
  TextStore& MutableStore() { return m_store; }

  // Takes a freshly loaded set of rows: one model reset.
  void Replace(TextStore&& rows);
  // Tells the views that any cell may show another text (row count unchanged).
  void TextsChanged();

private:
  TextStore m_store;
};

}  // namespace velo::app
