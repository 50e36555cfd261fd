/*
 * Builds CAboutDlg, the About box of template 100, on TemplateDialog with the same layout as
 * AboutDialog: version and usage group boxes, the original version line and the icon.
 */
#include "dialogs.h"

#include "app_icon.h"
#include "messages.h"

#include <QGroupBox>
#include <QLabel>

namespace velo::ui {
namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : TemplateDialog(Tr("Ver1104+4에 대하여"), Tr("굴림"), 9, 196, 199, parent) {
  auto* version = new QGroupBox(QStringLiteral("Ver1104+4"), this);
  Place(version, 7, 5, 180, 59);
  Place(MakeLabel(version, Tr(msg::kAppTitle)), 16, 20, 164, 10);
  Place(MakeLabel(version, Tr(msg::kVersionText)), 16, 36, 164, 10);

  auto* usage = new QGroupBox(Tr("사용방법"), this);
  Place(usage, 7, 73, 181, 36);
  QLabel* how = MakeLabel(usage, Tr("게임중 저장을 하고, 저장된 화일을 찾아서 불러오고, 맘에드는 장수를 싹쓸이 한다."));
  how->setWordWrap(true);
  Place(how, 13, 85, 168, 19);

  Place(MakeLabel(this, QStringLiteral("Original Version : Ver1.34")), 14, 169, 135, 8);

  // An icon control takes the icon's size.
  auto* icon = new QLabel(this);
  icon->setPixmap(res::AppIcon().pixmap(32, 32));
  icon->setAccessibleName(Tr("Velo 장수 탐색기 아이콘"));
  // Id 137 lets GetDlgItem(137) find the icon, and the resize after placing sets its pixel size,
  // which the zero size given here does not.
  PlaceControl(icon, 137, 162, 169, 0, 0);
  icon->resize(32, 32);
}

}  // namespace velo::ui
