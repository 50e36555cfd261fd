// The slot chooser: ten buttons, one per slot file of the game folder, and
// the folder they come from. A folder without any slot file gets the folder
// choice instead of ten unused slots.
#pragma once

#include "fixed_layout_dialog.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velo::ui {

// exec() gives Accepted when a slot was chosen (or Enter with every button
// disabled, which leaves the path empty), Rejected on Escape or close, and
// ChooseFolder when the player asked for another folder.
class SlotChooserDialog : public FixedLayoutDialog {
  Q_OBJECT
public:
  static constexpr int ChooseFolder = 2;

  // The slots of the current folder.
  explicit SlotChooserDialog(QWidget* parent = nullptr);
  // The slots of `folder` (the file system's bytes).
  explicit SlotChooserDialog(const std::string& folder, QWidget* parent = nullptr);
  // The chosen slot's file name (in the folder read).
  std::string path() const { return m_path; }
  // The button of slot 1..10 (nullptr for another number).
  QPushButton* slotButton(int slot) const;
  // Whether the folder holds no slot file at all: the ten buttons are hidden
  // and the folder choice is offered.
  bool offersFolderChoice() const { return m_folderButton != nullptr; }
  // The button that asks for another folder (nullptr while slots are shown).
  QPushButton* folderButton() const { return m_folderButton; }
  // The line that shows the folder the slots are read from.
  QLineEdit* folderLine() const { return m_folderLine; }

private:
  void choose(int slot);

  std::string m_path;
  QPushButton* m_slotButtons[10] = {};
  QPushButton* m_folderButton = nullptr;
  QLineEdit* m_folderLine = nullptr;
};

}  // namespace velo::ui
