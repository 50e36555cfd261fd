// The name search: an entry for the name, and the search it starts.
#pragma once

#include "fixed_layout_dialog.h"

#include <QString>

#include <string>

class QLineEdit;
class QPushButton;

namespace velo::ui {

// name() holds the entry after Accepted.
class NameSearchDialog : public FixedLayoutDialog {
  Q_OBJECT
public:
  explicit NameSearchDialog(QWidget* parent = nullptr);
  QString name() const { return m_name; }
  QLineEdit* nameEdit() const { return m_nameEdit; }
  QPushButton* executeButton() const { return m_executeButton; }

private:
  void execute();

  QString m_name;
  QLineEdit* m_nameEdit = nullptr;
  QPushButton* m_executeButton = nullptr;  // the default button
};

// The search after the entry was confirmed: converts the entry to code page
// 949, runs FindOfficer on the save at `path` with an officer card for each
// match (one after the other), and shows "%s은(는) 존재하지 않습니다." or
// "화일을 읽을수가 없습니다." as the case may be. Returns FindOfficer's result.
// An entry without a code page 949 form, or longer than 12 bytes in it,
// matches nothing (the whole table is still searched).
int runNameSearch(const QString& entry, const std::string& path, int year);

}  // namespace velo::ui
