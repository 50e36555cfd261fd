/*
 * Implements the fixed-size modal base dialog. The constructor builds m_units from the requested
 * font and sizes the window through it. place() turns dialog-unit rectangles into pixel geometry
 * for children, and keyPressEvent sends Enter to a usable default button or otherwise accepts.
 */
#include "fixed_layout_dialog.h"

#include "dialog_support.h"

#include <QKeyEvent>
#include <QPushButton>

namespace velo::ui {

FixedLayoutDialog::FixedLayoutDialog(const QString& caption, const QString& fontFamily, int pointSize, int width,
                                     int height, QWidget* parent)
    : QDialog(parent), m_units(dialogFont(fontFamily, pointSize)) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(caption);
  setFont(dialogFont(fontFamily, pointSize));
  // m_units was built from the same family and size, so the fixed pixel size follows that font's
  // metrics.
  setFixedSize(m_units.x(width), m_units.y(height));
  setModal(true);
  setSizeGripEnabled(false);
}

void FixedLayoutDialog::place(QWidget* child, int x, int y, int w, int h) const {
  if (!child) return;
  QRect rect = m_units.rect(x, y, w, h);
  QWidget* parent = child->parentWidget();
  // Dialog-unit coordinates count from the dialog, but setGeometry is relative to the child's
  // parent, so a parent's offset inside the dialog is subtracted; e.g. a box at (10,8) and a child
  // at (24,34) gives (14,26).
  if (parent && parent != this && isAncestorOf(parent)) rect.translate(-parent->mapTo(this, QPoint(0, 0)));
  child->setGeometry(rect);
}

void FixedLayoutDialog::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers();
  // Only a bare Return/Enter counts, or keypad Enter carrying just the keypad modifier;
  // Shift+Enter and the like go to QDialog.
  const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) &&
                     (mods == Qt::NoModifier || (mods == Qt::KeypadModifier && key == Qt::Key_Enter));
  if (!enter) {
    QDialog::keyPressEvent(event);
    return;
  }
  // Enter goes to the default button; without a usable one the dialog ends
  // as with OK.
  const auto buttons = findChildren<QPushButton*>();
  for (QPushButton* button : buttons) {
    if (button->isDefault() && button->isVisible() && button->isEnabled()) {
      button->click();
      return;
    }
  }
  accept();
}

}  // namespace velo::ui
