#include "filter_field.h"

#include "messages.h"

#include <QKeyEvent>

namespace velo::app {

FilterField::FilterField(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("filterField"));
  setClearButtonEnabled(true);
  setPlaceholderText(QString::fromUtf8(msg::kFilterPlaceholder));
  setAccessibleName(QString::fromUtf8(msg::kFilterName));
  setToolTip(syntaxHelp());
  m_normalPalette = palette();
  connect(this, &QLineEdit::textChanged, this, &FilterField::reparse);
}

QString FilterField::syntaxHelp() { return QString::fromUtf8(kOfficerFilterHelp); }

void FilterField::reparse() {
  m_filter = OfficerFilter(text().toStdString());
  if (m_filter.isValid()) {
    setPalette(m_normalPalette);
    setToolTip(syntaxHelp());
    setAccessibleDescription(QString());
  } else {
    const QString reason = QString::fromStdString(m_filter.error());
    QPalette marked = m_normalPalette;
    // A red readable on the field's own background, light or dark.
    const bool darkField = m_normalPalette.color(QPalette::Base).lightness() < 128;
    marked.setColor(QPalette::Text, darkField ? QColor(0xff, 0x8a, 0x80) : QColor(0xb0, 0x00, 0x20));
    setPalette(marked);
    setToolTip(reason + QStringLiteral("\n\n") + syntaxHelp());
    setAccessibleDescription(reason);
  }
  emit filterChanged();
}

bool FilterField::event(QEvent* event) {
  // The line's own editing keys win over the window's commands on the same
  // keys (Ctrl+X 종료, Ctrl+A About) while the focus is here, whatever the
  // line holds: the key then comes as a key press.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    for (const QKeySequence::StandardKey edit : {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
                                                 QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo}) {
      if (key->matches(edit)) {
        key->accept();
        return true;
      }
    }
  }
  return QLineEdit::event(event);
}

void FilterField::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      if (!text().isEmpty()) {
        clear();
      } else {
        emit leaveRequested();
      }
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
      emit leaveRequested();
      event->accept();
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

}  // namespace velo::app
