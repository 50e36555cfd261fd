/*
 * Keeps a centred note and a folder button over a list's viewport while no save is open. The
 * widget is a child of the viewport and filters that viewport's resize events, so its geometry
 * follows the visible area. showFor fills the label, hides or shows the hint, and copies the note
 * into the list's accessible description, clearing it again when hidden. The button's click is
 * passed on unchanged as folderRequested.
 */
#include "empty_list_hint.h"

#include "dialog_support.h"
#include "messages.h"
#include "start_folder.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velo::app {

// Parenting to the viewport puts the hint inside the area the rows use, not over the scroll bars.
EmptyListHint::EmptyListHint(QAbstractScrollArea* list) : QWidget(list->viewport()), m_list(list) {
  setObjectName(QStringLiteral("EmptyListHint"));
  m_label = new QLabel(this);
  m_label->setObjectName(QStringLiteral("EmptyListText"));
  m_label->setAlignment(Qt::AlignCenter);
  m_label->setWordWrap(true);
  // Plain text, so a folder name with markup characters shows as it is.
  m_label->setTextFormat(Qt::PlainText);
  m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_folderButton = new QPushButton(ui::fromUtf8(msg::kChooseFolderButton), this);
  m_folderButton->setObjectName(QStringLiteral("EmptyListFolderButton"));
  connect(m_folderButton, &QPushButton::clicked, this, &EmptyListHint::folderRequested);

  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  layout->addWidget(m_label);
  layout->addWidget(m_folderButton, 0, Qt::AlignHCenter);
  layout->addStretch(1);

  // The filter only catches later resizes, so the geometry is also set once here from the
  // viewport's current size.
  list->viewport()->installEventFilter(this);
  setGeometry(list->viewport()->rect());
  hide();
}

QString EmptyListHint::text() const { return m_label->text(); }

void EmptyListHint::showFor(bool noSave, const std::string& folderBytes) {
  if (noSave) {
    const QString folder = QFile::decodeName(QByteArray::fromStdString(folderBytes));
    // Chooses the second line: the folder the chooser will read when it holds a slot file, else a
    // note that none of the slot files is there.
    const bool holdsSlot = FolderHoldsSlotFile(folderBytes);
    const QString where = holdsSlot ? QStringLiteral("세이브화일을 읽을 폴더: %1")
                                    : QStringLiteral("이 폴더에는 세이브화일(Saveda01.s6 … Saveda10.s6)이 없습니다: %1");
    m_label->setText(ui::fromUtf8(msg::kNoSaveOpen) + QLatin1Char('\n') +
                     where.arg(ui::printable(QDir::toNativeSeparators(folder))));
    setGeometry(m_list->viewport()->rect());
  }
  // Hiding when a save is open leaves the label's old text in place; only the accessible
  // description below is cleared.
  setVisible(noSave);
  // Screen readers read the note with the list; the count beside stays "0 / 0명".
  m_list->setAccessibleDescription(noSave ? m_label->text() : QString());
}

bool EmptyListHint::eventFilter(QObject* watched, QEvent* event) {
  // Returns the base result, so the resize still reaches the viewport; the hint only copies its
  // new rect.
  if (watched == m_list->viewport() && event->type() == QEvent::Resize) setGeometry(m_list->viewport()->rect());
  return QWidget::eventFilter(watched, event);
}

}  // namespace velo::app
