// The slot chooser: ten buttons, one per slot file of the current folder.
#pragma once

#include "fixed_layout_dialog.h"

#include <string>

class QPushButton;

namespace velo::ui {

// exec() gives Accepted when a slot was chosen (or Enter with every button
// disabled, which leaves the path empty), Rejected on Escape or close.
class SlotChooserDialog : public FixedLayoutDialog {
  Q_OBJECT
public:
  explicit SlotChooserDialog(QWidget* parent = nullptr);
  // The chosen slot's file name.
  std::string path() const { return m_path; }
  // The button of slot 1..10 (nullptr for another number).
  QPushButton* slotButton(int slot) const;

private:
  void choose(int slot);

  std::string m_path;
  QPushButton* m_slotButtons[10] = {};
};

}  // namespace velo::ui
