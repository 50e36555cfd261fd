#include "treasure_catalog_dialog.h"

#include "dialog_support.h"
#include "messages.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace velo::ui {

TreasureCatalogDialog::TreasureCatalogDialog(QWidget* parent)
    : FixedLayoutDialog(fromUtf8(msg::kTreasureCaption), QStringLiteral("MS Sans Serif"), 8, 164, 154, parent) {
  m_treasureList = new QTreeWidget(this);
  place(m_treasureList, 7, 7, 148, 140);
  m_treasureList->setAccessibleName(fromUtf8(msg::kTreasureListName));
  m_treasureList->setRootIsDecorated(false);
  m_treasureList->setItemsExpandable(false);
  m_treasureList->setUniformRowHeights(true);
  m_treasureList->setSortingEnabled(false);
  m_treasureList->setSelectionMode(QAbstractItemView::SingleSelection);
  m_treasureList->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_treasureList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_treasureList->header()->setSectionsClickable(false);
  m_treasureList->header()->setSectionsMovable(false);
  m_treasureList->header()->setStretchLastSection(false);
  m_treasureList->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // No columns until there are rows to show.
  m_treasureList->setColumnCount(0);
  m_treasureList->setHeaderHidden(true);
  m_treasureList->setFocus(Qt::OtherFocusReason);
}

void TreasureCatalogDialog::setRows(const std::vector<TreasureRow>& rows, const std::vector<std::string>& headers) {
  m_treasureList->clear();
  m_treasureList->setColumnCount(2);
  QStringList labels;
  for (const std::string& header : headers) labels << QString::fromStdString(header);
  m_treasureList->setHeaderLabels(labels);
  m_treasureList->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
  m_treasureList->headerItem()->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
  m_treasureList->setColumnWidth(0, 90);
  m_treasureList->setColumnWidth(1, 180);
  m_treasureList->setHeaderHidden(false);

  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<int>(rows.size()));
  for (const TreasureRow& row : rows) {
    auto* item = new QTreeWidgetItem({fromCp949(row.item), fromCp949(row.owner)});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
    items.append(item);
  }
  m_treasureList->addTopLevelItems(items);
}

int runTreasureCatalog(const TreasureCatalog& catalog) {
  TreasureCatalogDialog dialog;
  if (catalog.result.ok())
    dialog.setRows(catalog.rows, catalog.headers);
  else
    showMessage(QString::fromStdString(catalog.result.message));
  return dialog.exec();
}

}  // namespace velo::ui
