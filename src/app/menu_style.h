// The style of the menu bar's menus: grey items can be highlighted, so the
// pointer and the arrow keys stop on them and their prompt shows in the
// status bar as an enabled item's does. Triggering a grey item still does
// nothing. Everything else is the application style's.
#pragma once

#include <QProxyStyle>

namespace velo::app {

class MenuStyle : public QProxyStyle {
  Q_OBJECT

public:
  // Wraps a new instance of the application's current style.
  explicit MenuStyle(QObject* parent);

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace velo::app
