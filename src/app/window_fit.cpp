#include "window_fit.h"

#include <algorithm>

namespace velo::app {

QRect FitWithin(const QRect& frame, const QRect& area) {
  if (area.isEmpty()) return frame;
  QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
  // Move right and down first, then back left and up: the top-left corner,
  // where the title bar is, wins when both edges stick out.
  fitted.moveLeft(std::min(fitted.left(), area.right() - fitted.width() + 1));
  fitted.moveTop(std::min(fitted.top(), area.bottom() - fitted.height() + 1));
  fitted.moveLeft(std::max(fitted.left(), area.left()));
  fitted.moveTop(std::max(fitted.top(), area.top()));
  return fitted;
}

}  // namespace velo::app
