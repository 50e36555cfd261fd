/*
 * Wraps the application's current style and overrides one hint so disabled menu items can be
 * highlighted; every other hint comes from the wrapped style.
 */
#include "menu_style.h"

#include <QApplication>
#include <QStyle>

namespace velo::app {

MenuStyle::MenuStyle(QObject* parent) : QProxyStyle(QApplication::style()->name()) { setParent(parent); }

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace velo::app
