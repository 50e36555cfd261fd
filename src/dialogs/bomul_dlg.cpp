/*
 * Shows the treasure catalog of a save. The constructor sets up a read-only, unsorted,
 * single-selection list with no columns, and exec() calls OnInitDialog before running the dialog.
 * OnInitDialog reads rows with LoadTreasureRows and fills two columns, item and location (owner),
 * decoding each cell from code page 949.
 */
#include "dialogs.h"

#include "messages.h"
#include "treasures.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <vector>

namespace velo::ui {

CBomulDlg::CBomulDlg(const std::string& path, QWidget* parent)
    : TemplateDialog(Tr("보물도감"), QStringLiteral("MS Sans Serif"), 8, 164, 154, parent), m_strPath(path) {
  m_lcTreasure = new QTreeWidget(this);
  PlaceControl(m_lcTreasure, 1031, 7, 7, 148, 140);
  m_lcTreasure->setAccessibleName(Tr("보물 목록"));
  m_lcTreasure->setRootIsDecorated(false);
  m_lcTreasure->setItemsExpandable(false);
  m_lcTreasure->setUniformRowHeights(true);
  m_lcTreasure->setSortingEnabled(false);
  m_lcTreasure->setSelectionMode(QAbstractItemView::SingleSelection);
  m_lcTreasure->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_lcTreasure->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Unclickable headers with sorting off keep the rows in the order LoadTreasureRows gives.
  m_lcTreasure->header()->setSectionsClickable(false);
  m_lcTreasure->header()->setSectionsMovable(false);
  m_lcTreasure->header()->setStretchLastSection(false);
  m_lcTreasure->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // No columns until the save has been read.
  m_lcTreasure->setColumnCount(0);
  m_lcTreasure->setHeaderHidden(true);
  m_lcTreasure->setFocus(Qt::OtherFocusReason);
}

bool CBomulDlg::OnInitDialog() {
  // Clearing first means a second call does not add the rows again, and a failed read leaves the
  // list empty and without a header.
  m_lcTreasure->clear();
  m_lcTreasure->setColumnCount(0);
  m_lcTreasure->setHeaderHidden(true);

  std::vector<TreasureRow> rows;
  if (!LoadTreasureRows(m_strPath, rows)) {
    ShowMessage(Tr(msg::kCannotReadData));
    return false;
  }

  m_lcTreasure->setColumnCount(2);
  m_lcTreasure->setHeaderLabels({Tr("아이템"), Tr("소재(소유자)")});
  m_lcTreasure->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
  m_lcTreasure->headerItem()->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
  m_lcTreasure->setColumnWidth(0, 90);
  m_lcTreasure->setColumnWidth(1, 180);
  m_lcTreasure->setHeaderHidden(false);

  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<int>(rows.size()));
  for (const TreasureRow& row : rows) {
    auto* item = new QTreeWidgetItem({FromCp949(row.item), FromCp949(row.owner)});
    // There is no editable flag, so cells cannot be changed.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
    items.append(item);
  }
  m_lcTreasure->addTopLevelItems(items);
  return true;
}

int CBomulDlg::exec() {
  // The result is not checked, so after a failed read the dialog still opens with its empty list.
  OnInitDialog();
  return TemplateDialog::exec();
}

}  // namespace velo::ui
