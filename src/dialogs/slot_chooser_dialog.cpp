#include "slot_chooser_dialog.h"

#include "dialog_support.h"
#include "messages.h"
#include "slots.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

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
    : SlotChooserDialog(QFile::encodeName(QDir::currentPath()).toStdString(), parent) {}

SlotChooserDialog::SlotChooserDialog(const std::string& folder, QWidget* parent)
    : FixedLayoutDialog(fromUtf8(msg::kSlotChooserCaption), QStringLiteral("MS Sans Serif"), 10, 236, 187, parent) {
  QPushButton* firstEnabled = nullptr;
  bool anySlotFile = false;
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
    auto* button = new QPushButton(this);
    place(button, 7, kButtonY[slot - 1], 222, 14);
    button->setAutoDefault(true);
    // Each slot file is opened only for the moment of reading its description.
    // Something there that cannot be read is not an unused slot: it says so.
    const SlotInfo info = ReadSlot((std::filesystem::path(folder) / SlotFileName(slot)).string());
    switch (info.state) {
      case SlotState::Used:
        button->setText(ButtonText(fromCp949(info.description)));
        if (!firstEnabled) firstEnabled = button;
        anySlotFile = true;
        break;
      case SlotState::Unused:
        button->setText(fromUtf8(msg::kUnusedSlot));
        button->setEnabled(false);
        break;
      case SlotState::Unreadable:
        button->setText(fromUtf8(msg::kUnreadableSlot));
        button->setEnabled(false);
        anySlotFile = true;
        break;
    }
    // The caption may be empty or repeat another slot's; the name tells them apart.
    button->setAccessibleDescription(QString::fromStdString(SlotFileName(slot)));
    connect(button, &QPushButton::clicked, this, [this, slot] { choose(slot); });
    m_slotButtons[slot - 1] = button;
  }

  // Below the slots: the folder they are read from, whole in the tooltip and
  // selectable for copying; a long path shows its end, where the game's name is.
  auto* folderLabel = new QLabel(fromUtf8("폴더:"), this);
  place(folderLabel, 7, 169, 24, 12);
  m_folderLine = new QLineEdit(QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(folder))), this);
  m_folderLine->setReadOnly(true);
  m_folderLine->setCursorPosition(m_folderLine->text().size());
  m_folderLine->setToolTip(m_folderLine->text());
  m_folderLine->setAccessibleName(fromUtf8("게임 폴더"));
  folderLabel->setBuddy(m_folderLine);
  place(m_folderLine, 32, 168, 197, 13);

  if (!anySlotFile) {
    // Ten unused slots say less than this: the folder is not the game's.
    for (QPushButton* button : m_slotButtons) button->hide();
    auto* note = new QLabel(fromUtf8("이 폴더에는 세이브화일(Saveda01.s6 … Saveda10.s6)이 없습니다.\n"
                                     "게임이 저장하는 폴더를 고르세요."),
                            this);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    place(note, 7, 40, 222, 40);
    m_folderButton = new QPushButton(fromUtf8("게임 폴더 선택(&F)..."), this);
    m_folderButton->setAutoDefault(true);
    m_folderButton->setDefault(true);
    place(m_folderButton, 58, 90, 120, 14);
    connect(m_folderButton, &QPushButton::clicked, this, [this] { done(ChooseFolder); });
    m_folderButton->setFocus(Qt::OtherFocusReason);
    return;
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
