// The name search: an entry for the name, and the cards the search found.
#pragma once

#include "fixed_layout_dialog.h"
#include "viewing_session.h"

#include <QString>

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

// The cards a search found, each modal, one after the other; then, when it
// found none or could not read the save, its message (control characters
// shown as such).
void showFoundCards(const FoundCards& found);

}  // namespace velo::ui
