/*
 * Paints the toolbar icons with QPainter instead of loading image files. Each shape function draws
 * in a 16 by 15 unit box, and Draw replays it at every integer scale up to the one asked for,
 * adding each pixmap to one QIcon so Qt can pick the sharpest size for the screen. CommandIcon
 * maps a command to its shape; commands without a picture get a null icon.
 */
#include "icons.h"

#include "commands.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <functional>

namespace velo::app {

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

// With scale 2, two pixmaps come out, 16×15 and 32×30, both from the same drawing calls because
// the painter is scaled.
QIcon Draw(int scale, const std::function<void(QPainter&)>& paint) {
  QIcon icon;
  for (int s = 1; s <= scale; ++s) {
    QPixmap pixmap(kWidth * s, kHeight * s);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling before paint lets every shape function use unit coordinates only.
    p.scale(s, s);
    paint(p);
    // The painter is ended before addPixmap, so the pixmap is no longer being painted on when the
    // icon takes it.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void Folder(QPainter& p) {
  p.setPen(QPen(QColor(120, 90, 10), 1));
  p.setBrush(QColor(240, 200, 80));
  // Half-unit offsets put 1-pixel lines on pixel centres, so they stay sharp at scale 1.
  p.drawRect(QRectF(1.5, 3.5, 12, 9));
  p.setBrush(QColor(250, 225, 120));
  p.drawPolygon(QPolygonF({{1.5, 12.5}, {4.5, 6.5}, {15.5, 6.5}, {13.5, 12.5}}));
}

// Mirroring flips x around the width: the tip at x=14 lands at 2, so the left arrow points left.
void Arrow(QPainter& p, bool right) {
  p.setPen(QPen(QColor(0, 70, 0), 1));
  p.setBrush(QColor(40, 160, 60));
  QPolygonF shape({{2, 5.5}, {8, 5.5}, {8, 2}, {14, 7.5}, {8, 13}, {8, 9.5}, {2, 9.5}});
  if (!right) {
    for (QPointF& point : shape) point.setX(kWidth - point.x());
  }
  p.drawPolygon(shape);
}

void Reload(QPainter& p) {
  p.setPen(QPen(QColor(20, 80, 160), 2));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree: the arc starts at 60° and runs 280°, leaving a 20° gap
  // where the arrowhead sits.
  p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 80, 160));
  p.drawPolygon(QPolygonF({{9, 0.5}, {13.5, 3.5}, {9, 6.5}}));
}

void Magnifier(QPainter& p) {
  p.setPen(QPen(QColor(40, 40, 40), 1.5));
  p.setBrush(QColor(200, 230, 255));
  p.drawEllipse(QRectF(1.5, 1.5, 8, 8));
  p.setPen(QPen(QColor(90, 60, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9, 9), QPointF(14, 13.5));
}

void Question(QPainter& p) {
  p.setPen(QPen(QColor(130, 30, 130), 1));
  p.setBrush(QColor(250, 235, 250));
  p.drawEllipse(QRectF(0.5, 0.5, 14, 14));
  // A pixel size is in the painter's units, so the question mark scales with the icon like the
  // shapes do.
  QFont font;
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(0.5, 0.5, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
}

void Treasure(QPainter& p) {
  p.setPen(QPen(QColor(100, 60, 10), 1));
  p.setBrush(QColor(170, 110, 40));
  p.drawRect(QRectF(1.5, 6.5, 13, 7));
  p.setBrush(QColor(200, 140, 60));
  QPainterPath lid;
  lid.moveTo(1.5, 6.5);
  // The control points rise to y=1.5, rounding the lid over the chest; closeSubpath adds its
  // straight bottom edge.
  lid.cubicTo(1.5, 1.5, 14.5, 1.5, 14.5, 6.5);
  lid.closeSubpath();
  p.drawPath(lid);
  p.setBrush(QColor(250, 210, 40));
  p.drawRect(QRectF(6.5, 5.5, 3, 4));
}

void Info(QPainter& p) {
  p.setPen(QPen(QColor(10, 50, 120), 1));
  p.setBrush(QColor(60, 120, 210));
  p.drawEllipse(QRectF(0.5, 0.5, 14, 14));
  p.setPen(Qt::NoPen);
  // A white dot above a white bar form the letter i on the blue disc.
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(6.5, 2.5, 2.5, 2.5));
  p.drawRect(QRectF(6.5, 6, 2.5, 6.5));
}

}  // namespace

QIcon CommandIcon(Command command) {
  switch (command) {
    case Command::Open: return Draw(2, Folder);
    // The lambdas adapt Arrow to Draw's one-argument callback.
    case Command::OpenPrevious: return Draw(2, [](QPainter& p) { Arrow(p, false); });
    case Command::Reload: return Draw(2, Reload);
    case Command::OpenNext: return Draw(2, [](QPainter& p) { Arrow(p, true); });
    case Command::ShowSearch: return Draw(2, Magnifier);
    case Command::ShowQuiz: return Draw(2, Question);
    case Command::ShowTreasures: return Draw(2, Treasure);
    case Command::ShowAbout: return Draw(2, Info);
    // Any command not listed gets a null QIcon.
    default: return {};
  }
}

}  // namespace velo::app
