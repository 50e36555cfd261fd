/*
 * Builds the About box on FixedLayoutDialog: two group boxes holding the program's title, version
 * and usage text, a line for the original version, and the application icon, each set at fixed
 * coordinates by place().
 */
#include "about_dialog.h"

#include "app_icon.h"
#include "dialog_support.h"
#include "messages.h"

#include <QGroupBox>
#include <QLabel>

namespace velo::ui {
namespace {

// Plain text format keeps the message texts from being read as rich text.
QLabel* MakeLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : FixedLayoutDialog(QString::fromStdString(msg::AboutCaption()), fromUtf8("굴림"), 9, 196, 199, parent) {
  auto* versionBox = new QGroupBox(fromUtf8(msg::kWindowTitle), this);
  place(versionBox, 7, 5, 180, 59);
  place(MakeLabel(versionBox, fromUtf8(msg::kAppTitle)), 16, 20, 164, 10);
  place(MakeLabel(versionBox, fromUtf8(msg::kVersionText)), 16, 36, 164, 10);

  auto* usage = new QGroupBox(fromUtf8(msg::kAboutUsageTitle), this);
  place(usage, 7, 73, 181, 36);
  QLabel* how = MakeLabel(usage, fromUtf8(msg::kAboutUsage));
  how->setWordWrap(true);
  place(how, 13, 85, 168, 19);

  place(MakeLabel(this, fromUtf8(msg::kOriginalVersion)), 14, 169, 135, 8);

  // An icon control takes the icon's size.
  m_icon = new QLabel(this);
  m_icon->setPixmap(res::AppIcon().pixmap(32, 32));
  m_icon->setAccessibleName(fromUtf8("Velo 장수 탐색기 아이콘"));
  place(m_icon, 162, 169, 0, 0);
  // Resizing after place() gives the icon label its 32 by 32 pixel size, which the zero size
  // passed to place() does not.
  m_icon->resize(32, 32);
}

}  // namespace velo::ui
