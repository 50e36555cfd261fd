#include "window_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

QRect FitClientWithin(const QRect& client, const QMargins& margins, const QRect& area) {
  if (area.isEmpty()) return client;
  const QRect frame = client.marginsAdded(margins);
  const QRect fitted = FitWithin(frame, area);
  if (fitted == frame) return client;
  return fitted.marginsRemoved(margins);
}

QMargins EstimatedFrameMargins() {
  // Window managers' title bars run from about 24 to 38 pixels, their
  // borders from none to a few: the larger end, so that the status bar is on
  // the screen whichever it is.
  return {4, 38, 4, 4};
}

namespace {

bool Framed(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle != nullptr && handle->isVisible() && window->testAttribute(Qt::WA_WState_Created);
}

}  // namespace

void FitToScreen(QWidget* window) {
  if (window == nullptr || window->isMaximized() || window->isFullScreen()) return;
  const QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
  if (screen == nullptr) screen = window->screen();
  if (screen == nullptr) return;
  const QRect inner = window->geometry();
  const QRect frame = window->frameGeometry();
  const QMargins margins = Framed(window) ? QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                                     frame.right() - inner.right(), frame.bottom() - inner.bottom())
                                         : EstimatedFrameMargins();
  const QRect fitted = FitClientWithin(inner, margins, screen->availableGeometry());
  if (fitted != inner) window->setGeometry(fitted);
}

FrameFitter::FrameFitter(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

bool FrameFitter::eventFilter(QObject* watched, QEvent* event) {
  if (m_done || watched != m_window) return false;
  const QEvent::Type type = event->type();
  if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) && m_window->isVisible() &&
      m_window->frameGeometry() != m_window->geometry()) {
    m_done = true;
    FitToScreen(m_window);
  }
  return false;
}

}  // namespace velo::app
