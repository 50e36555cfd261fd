#include "name_search_dialog.h"

#include "dialog_support.h"
#include "messages.h"
#include "officer_card_dialog.h"
#include "officer_search.h"
#include "viewing_session.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace velo::ui {

NameSearchDialog::NameSearchDialog(QWidget* parent)
    : FixedLayoutDialog(fromUtf8("장수찾기"), fromUtf8("굴림"), 9, 99, 45, parent) {
  auto* box = new QGroupBox(fromUtf8("찾을 장수이름"), this);
  place(box, 7, 6, 83, 32);

  m_nameEdit = new QLineEdit(box);
  place(m_nameEdit, 14, 17, 34, 14);
  m_nameEdit->setAccessibleName(fromUtf8("찾을 장수이름"));

  m_executeButton = new QPushButton(fromUtf8("실  행"), box);
  place(m_executeButton, 56, 17, 26, 14);
  m_executeButton->setDefault(true);
  m_executeButton->setAutoDefault(true);
  connect(m_executeButton, &QPushButton::clicked, this, &NameSearchDialog::execute);

  m_nameEdit->setFocus(Qt::OtherFocusReason);
}

void NameSearchDialog::execute() {
  m_name = m_nameEdit->text();
  accept();
}

int runNameSearch(const QString& entry, const std::string& path, int year) {
  // The entry as the save stores names, as the export searches for it.
  const QByteArray utf8 = entry.toUtf8();
  const std::string name = NameSearchKey(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));

  int matches = 0;
  const int result = FindOfficer(
      path, name, year, GetDDay(),
      [](const OfficerCard& card) {
        OfficerCardDialog dialog;
        dialog.setCard(card);
        dialog.exec();
      },
      &matches);

  if (result == FIND_CANNOT_OPEN)
    showMessage(fromUtf8(msg::kCannotReadFile));
  else if (matches == 0)
    showMessage(printable(entry) + fromUtf8(msg::kNotFoundSuffix));
  return result;
}

}  // namespace velo::ui
