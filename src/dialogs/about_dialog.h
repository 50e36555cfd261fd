// The About box: program name, version, how to use it, and the icon.
#pragma once

#include "fixed_layout_dialog.h"

class QLabel;

namespace velo::ui {

class AboutDialog : public FixedLayoutDialog {
  Q_OBJECT
public:
  explicit AboutDialog(QWidget* parent = nullptr);
  QLabel* iconLabel() const { return m_icon; }

private:
  QLabel* m_icon = nullptr;
};

}  // namespace velo::ui
