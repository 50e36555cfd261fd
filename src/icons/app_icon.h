// The program's icon and desktop identity, as installed for the desktop: the
// same pictures as the hicolor icons, built into the program as resources.
#pragma once

#include <QIcon>
#include <QString>

namespace velo::res {

// The desktop entry's name without ".desktop", also the icon's theme name:
// what QGuiApplication::setDesktopFileName wants, so that docks and task
// bars match the window to its launcher.
QString DesktopId();

// Every size of the icon (16 to 256 pixels), so that QIcon picks a sharp
// one at any scale.
QIcon AppIcon();

}  // namespace velo::res
