#include "slot_chooser_dialog.h"

#include "dialog_support.h"
#include "messages.h"
#include "slots.h"

#include <QPushButton>

namespace velo::ui {
namespace {

// The buttons' top edges for slots 1 to 10 (dialog units).
constexpr int kButtonY[SLOT_COUNT] = {7, 23, 39, 55, 71, 86, 102, 118, 134, 150};

// A button shows its caption as it stands, without mnemonics.
QString ButtonText(const QString& text) {
  QString escaped = text;
  escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
  return escaped;
}

}  // namespace

SlotChooserDialog::SlotChooserDialog(QWidget* parent)
    : FixedLayoutDialog(fromUtf8("화일 읽기"), QStringLiteral("MS Sans Serif"), 10, 236, 173, parent) {
  QPushButton* firstEnabled = nullptr;
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
    auto* button = new QPushButton(this);
    place(button, 7, kButtonY[slot - 1], 222, 14);
    button->setAutoDefault(true);
    // Each slot file is opened only for the moment of reading its description.
    // Something there that cannot be read is not an unused slot: it says so.
    const SlotInfo info = ReadSlot(SlotFileName(slot));
    switch (info.state) {
      case SlotState::Used:
        button->setText(ButtonText(fromCp949(info.description)));
        if (!firstEnabled) firstEnabled = button;
        break;
      case SlotState::Unused:
        button->setText(fromUtf8(msg::kUnusedSlot));
        button->setEnabled(false);
        break;
      case SlotState::Unreadable:
        button->setText(fromUtf8(msg::kUnreadableSlot));
        button->setEnabled(false);
        break;
    }
    // The caption may be empty or repeat another slot's; the name tells them apart.
    button->setAccessibleDescription(QString::fromStdString(SlotFileName(slot)));
    connect(button, &QPushButton::clicked, this, [this, slot] { choose(slot); });
    m_slotButtons[slot - 1] = button;
  }
  if (firstEnabled) firstEnabled->setFocus(Qt::OtherFocusReason);
}

QPushButton* SlotChooserDialog::slotButton(int slot) const {
  if (slot < 1 || slot > SLOT_COUNT) return nullptr;
  return m_slotButtons[slot - 1];
}

void SlotChooserDialog::choose(int slot) {
  m_path = SlotFileName(slot);
  accept();
}

}  // namespace velo::ui
