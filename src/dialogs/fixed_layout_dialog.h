// The base of every dialog: a fixed size and fixed places in dialog units,
// and the keys a dialog answers.
#pragma once

#include "dialog_units.h"

#include <QDialog>
#include <QString>

class QKeyEvent;

namespace velo::ui {

// Caption, font and size in dialog units; children are placed with place().
// Escape, Enter and the close box end it. Enter clicks the enabled default
// button, or accepts the dialog when there is none (a dialog without buttons
// ends with Accepted).
class FixedLayoutDialog : public QDialog {
  Q_OBJECT
public:
  FixedLayoutDialog(const QString& caption, const QString& fontFamily, int pointSize, int width, int height,
                    QWidget* parent = nullptr);
  const DialogUnits& units() const { return m_units; }
  // Sets the child's geometry from dialog-unit coordinates, which count from
  // the dialog's client area even when the child sits inside a group box.
  void place(QWidget* child, int x, int y, int w, int h) const;

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  DialogUnits m_units;
};

}  // namespace velo::ui
