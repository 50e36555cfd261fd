/*
 * Builds the name search dialog: a group box holding an edit field and the default run button.
 * Clicking the button, or pressing Enter through the base class, copies the entry into m_name and
 * accepts. showFoundCards shows each found card modally in turn, then the search's message if
 * there is one.
 */
#include "name_search_dialog.h"

#include "dialog_support.h"
#include "messages.h"
#include "officer_card_dialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace velo::ui {

NameSearchDialog::NameSearchDialog(QWidget* parent)
    : FixedLayoutDialog(fromUtf8(msg::kSearchCaption), fromUtf8("굴림"), 9, 99, 45, parent) {
  auto* box = new QGroupBox(fromUtf8(msg::kSearchNameLabel), this);
  place(box, 7, 6, 83, 32);

  m_nameEdit = new QLineEdit(box);
  // These are children of the box, but place() takes dialog-wide coordinates and subtracts the
  // box's offset.
  place(m_nameEdit, 14, 17, 34, 14);
  m_nameEdit->setAccessibleName(fromUtf8(msg::kSearchNameLabel));

  m_executeButton = new QPushButton(fromUtf8(msg::kSearchRun), box);
  place(m_executeButton, 56, 17, 26, 14);
  m_executeButton->setDefault(true);
  m_executeButton->setAutoDefault(true);
  connect(m_executeButton, &QPushButton::clicked, this, &NameSearchDialog::execute);

  m_nameEdit->setFocus(Qt::OtherFocusReason);
}

void NameSearchDialog::execute() {
  // m_name is filled only here, so ending with Escape or the close box leaves it as it was.
  m_name = m_nameEdit->text();
  accept();
}

void showFoundCards(const FoundCards& found) {
  for (const OfficerCard& card : found.cards) {
    OfficerCardDialog dialog;
    dialog.setCard(card);
    dialog.exec();
  }
  // The message passes through printable() so control characters in it show as U+FFFD.
  if (!found.result.message.empty()) showMessage(printable(QString::fromStdString(found.result.message)));
}

}  // namespace velo::ui
