// Keeps the main window on the screen: a remembered or default window is
// shrunk to the screen's available area (the desktop's panels left out) and
// moved inside it, frame included, so that no part of the window, the title
// bar and the status bar included, starts beyond the screen's edge.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace velo::app {

// `frame` moved (and, where it is larger, shrunk) to lie within `area`. A
// frame that already fits is returned as it is; an empty area changes nothing.
QRect FitWithin(const QRect& frame, const QRect& area);

// The window's own geometry (`client`, without the frame) that puts it,
// together with a frame of `margins` around it, within `area`.
QRect FitClientWithin(const QRect& client, const QMargins& margins, const QRect& area);

// The frame a window manager adds, guessed while it is not known yet (before
// the window is first shown): a title bar and thin borders.
QMargins EstimatedFrameMargins();

// Fits a top-level window into the available area of its screen: with the
// frame the window manager reported once the window is shown, with the
// estimate before. A maximized or full-screen window is left alone.
void FitToScreen(QWidget* window);

// Fits a window again, once, as soon as the window manager has framed it
// after it was first shown (the frame arrives some time after the show).
class FrameFitter : public QObject {
  Q_OBJECT
public:
  explicit FrameFitter(QWidget* window);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* m_window;
  bool m_done = false;
};

}  // namespace velo::app
