// Keeps the main window on the screen: a remembered or default frame is
// shrunk to the screen's available area (the desktop's panels left out) and
// moved inside it, so that no part of the window, the status bar included,
// starts beyond the screen's edge.
#pragma once

#include <QRect>

namespace velo::app {

// `frame` moved (and, where it is larger, shrunk) to lie within `area`. A
// frame that already fits is returned as it is; an empty area changes nothing.
QRect FitWithin(const QRect& frame, const QRect& area);

}  // namespace velo::app
