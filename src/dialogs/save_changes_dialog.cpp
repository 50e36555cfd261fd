#include "save_changes_dialog.h"

#include "dialog_support.h"
#include "messages.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velo::ui {

SaveChangesDialog::SaveChangesDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("saveChangesDialog"));
  setWindowTitle(fromUtf8(msg::kChangesCaption));
  auto* layout = new QVBoxLayout(this);

  m_summary = new QLabel(this);
  m_summary->setObjectName(QStringLiteral("changeSummary"));
  m_summary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  layout->addWidget(m_summary);

  m_list = new QTreeWidget(this);
  m_list->setObjectName(QStringLiteral("changeList"));
  m_list->setAccessibleName(fromUtf8("바뀐 장수 목록"));
  m_list->setRootIsDecorated(false);
  m_list->setItemsExpandable(false);
  m_list->setUniformRowHeights(true);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->header()->setSectionsMovable(false);
  QStringList headers;
  for (const std::string& header : ChangeColumnHeaders()) headers << fromCp949(header);
  m_list->setHeaderLabels(headers);
  m_summary->setBuddy(m_list);
  layout->addWidget(m_list, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(fromUtf8(msg::kClose));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(560, 360);
}

void SaveChangesDialog::setChanges(const std::vector<SaveChange>& changes) {
  const std::string summary = ChangeSummary(changes);
  m_summary->setText(summary.empty() ? fromUtf8(msg::kNoChangesSinceLast) : fromCp949(summary));
  m_list->clear();
  QList<QTreeWidgetItem*> items;
  for (const SaveChange& change : ChangesByKind(changes)) {
    QStringList texts;
    for (const std::string& text : ChangeRowTexts(change)) texts << fromCp949(text);
    auto* item = new QTreeWidgetItem(texts);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
    const QString tip = fromCp949(ChangeTip(change));
    if (!tip.isEmpty()) item->setToolTip(0, tip);
    items.append(item);
  }
  m_list->addTopLevelItems(items);
  for (int column = 0; column < m_list->columnCount(); ++column) m_list->resizeColumnToContents(column);
  if (!items.isEmpty()) m_list->setCurrentItem(items.first());
  m_list->setFocus(Qt::OtherFocusReason);
}

}  // namespace velo::ui
