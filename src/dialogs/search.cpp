#include "dialogs.h"

#include "codepage.h"
#include "messages.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace velo::ui {

CSearch::CSearch(QWidget* parent) : TemplateDialog(Tr("장수찾기"), Tr("굴림"), 9, 99, 45, parent) {
  auto* box = new QGroupBox(Tr("찾을 장수이름"), this);
  Place(box, 7, 6, 83, 32);

  m_edName = new QLineEdit(box);
  PlaceControl(m_edName, 1020, 14, 17, 34, 14);
  m_edName->setAccessibleName(Tr("찾을 장수이름"));

  m_btnExecute = new QPushButton(Tr("실  행"), box);
  PlaceControl(m_btnExecute, 1021, 56, 17, 26, 14);
  m_btnExecute->setDefault(true);
  m_btnExecute->setAutoDefault(true);
  connect(m_btnExecute, &QPushButton::clicked, this, &CSearch::OnExecute);

  m_edName->setFocus(Qt::OtherFocusReason);
}

void CSearch::OnExecute() {
  m_strName = m_edName->text();
  accept();
}

int RunSearch(OfficerReader& reader, const QString& entry, const std::string& path, int year) {
  // The entry as the save stores names. One without a code page 949 form can
  // equal no name: a name one byte longer than any stored one stands in for
  // it, so the table is still searched in full.
  std::string name;
  const QByteArray utf8 = entry.toUtf8();
  if (!Utf8ToCp949(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), name) ||
      name.find('\0') != std::string::npos)
    name.assign(SEARCH_NAME_MAX + 1, '?');

  int matches = 0;
  const int result = FindOfficer(
      reader, path, name, year, GetDDay(),
      [](const PersonCard& card) {
        CPersonDlg dialog;
        static_cast<PersonCard&>(dialog) = card;
        dialog.exec();
      },
      &matches);

  if (result == FIND_CANNOT_OPEN)
    ShowMessage(Tr(msg::kCannotReadFile));
  else if (matches == 0)
    ShowMessage(Printable(entry) + Tr(msg::kNotFoundSuffix));
  return result;
}

}  // namespace velo::ui
