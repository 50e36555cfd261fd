/*
 * Paints a fixed 77×120 portrait of a helmeted, armoured figure into a pixmap. DrawPortrait calls
 * the helpers from back to front: backdrop, armour, head, helmet, then a one-pixel frame. Each
 * helper sets its own pen and brush, and later layers paint over earlier ones. The drawing
 * coordinates are absolute pixels centred on x = 38.5, so they do not rescale with the size
 * constants.
 */
#include "portrait.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace velo::ui {
namespace {

constexpr int kPortraitWidth = 77;
// These set the pixmap and backdrop size only; every shape below uses hard-coded pixel coordinates
// that assume 77×120.
constexpr int kPortraitHeight = 120;

void DrawBackdrop(QPainter& p) {
  // A vertical gradient running from the top edge to the bottom edge.
  QLinearGradient sky(0, 0, 0, kPortraitHeight);
  sky.setColorAt(0.0, QColor(222, 209, 178));
  sky.setColorAt(1.0, QColor(168, 146, 112));
  p.fillRect(QRect(0, 0, kPortraitWidth, kPortraitHeight), sky);
}

void DrawArmour(QPainter& p) {
  // Torso in red lacquered lamellar.
  QPainterPath body;
  // The torso spans y 80 to 120, so its base sits on the pixmap's bottom edge.
  body.moveTo(2, 120);
  body.lineTo(7, 95);
  body.cubicTo(10, 86, 20, 82, 29, 80);
  body.lineTo(48, 80);
  body.cubicTo(57, 82, 67, 86, 70, 95);
  body.lineTo(75, 120);
  body.closeSubpath();
  QLinearGradient red(0, 80, 0, 120);
  red.setColorAt(0.0, QColor(150, 36, 32));
  red.setColorAt(1.0, QColor(92, 20, 20));
  p.setPen(QPen(QColor(50, 12, 12), 1));
  p.setBrush(red);
  p.drawPath(body);

  // Rows of scales.
  p.save();
  // The full-width rows of scale arcs are clipped to the torso path; save/restore drops the clip
  // before the guards are drawn.
  p.setClipPath(body);
  p.setPen(QPen(QColor(196, 150, 64), 0.8));
  p.setBrush(Qt::NoBrush);
  for (int row = 0; row < 6; ++row) {
    // Rows fall at y 88, 94, … 118, and odd rows shift by 3 (half the 6-pixel pitch) to stagger
    // the scales. Qt arc angles are in sixteenths of a degree, so each arc starts at 180° and
    // sweeps 180°, the lower half of its circle.
    const double y = 88 + row * 6;
    const double shift = (row % 2) * 3.0;
    for (double x = -3 + shift; x < kPortraitWidth; x += 6) p.drawArc(QRectF(x, y - 3, 6, 6), 180 * 16, 180 * 16);
  }
  p.restore();

  // Shoulder guards.
  QLinearGradient steel(0, 84, 0, 104);
  steel.setColorAt(0.0, QColor(176, 184, 194));
  steel.setColorAt(1.0, QColor(82, 90, 104));
  p.setPen(QPen(QColor(40, 44, 52), 1));
  p.setBrush(steel);
  // Drawn after the torso so the guards cover it; they mirror about x = 38.5 (3 + 22 + 52 = 77).
  p.drawEllipse(QRectF(3, 85, 22, 17));
  p.drawEllipse(QRectF(52, 85, 22, 17));

  // Breast mirror.
  QRadialGradient gold(QPointF(36, 102), 8);
  gold.setColorAt(0.0, QColor(255, 232, 150));
  gold.setColorAt(1.0, QColor(170, 124, 40));
  p.setPen(QPen(QColor(96, 64, 16), 1));
  p.setBrush(gold);
  // The gradient centre (36,102) lies up and left of the disc centre (38.5,104), which puts the
  // highlight off centre.
  p.drawEllipse(QPointF(38.5, 104), 7.5, 7.5);

  // Collar.
  p.setBrush(QColor(200, 160, 70));
  p.drawRoundedRect(QRectF(26, 78, 25, 5), 2, 2);
}

void DrawHead(QPainter& p) {
  const QColor skin(226, 186, 142);
  const QColor hair(46, 30, 22);

  // Neck and face.
  p.setPen(QPen(QColor(120, 84, 56), 1));
  p.setBrush(skin);
  // The neck goes first so the face ellipse, centred on x = 38.5, covers its top.
  p.drawRect(QRectF(32, 70, 13, 9));
  p.drawEllipse(QRectF(24.5, 42, 28, 33));

  // Brows, eyes, nose, mouth.
  p.setPen(QPen(hair, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(29, 52), QPointF(35.5, 54.5));
  p.drawLine(QPointF(41.5, 54.5), QPointF(48, 52));
  // No outline for the eye whites and pupils.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 246, 236));
  p.drawEllipse(QRectF(30, 56, 6, 3.2));
  p.drawEllipse(QRectF(41, 56, 6, 3.2));
  p.setBrush(hair);
  p.drawEllipse(QRectF(32, 56.2, 2.6, 2.8));
  p.drawEllipse(QRectF(43, 56.2, 2.6, 2.8));
  p.setPen(QPen(QColor(150, 100, 70), 1.1, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(38.5, 57), QPointF(37.2, 63.5));
  p.drawLine(QPointF(37.2, 63.5), QPointF(40, 63.5));

  // Moustache and long beard.
  QPainterPath beard;
  beard.moveTo(30, 66);
  beard.cubicTo(33, 63.5, 36, 64.5, 38.5, 66);
  beard.cubicTo(41, 64.5, 44, 63.5, 47, 66);
  beard.cubicTo(48, 70, 46, 74, 44, 76);
  beard.cubicTo(42, 82, 40, 88, 38.5, 92);
  beard.cubicTo(37, 88, 35, 82, 33, 76);
  beard.cubicTo(31, 74, 29, 70, 30, 66);
  p.setPen(QPen(QColor(26, 16, 10), 0.8));
  p.setBrush(hair);
  p.drawPath(beard);
  // The mouth is drawn after the beard so it stays visible on top of it.
  p.setPen(QPen(QColor(170, 70, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(35.5, 68.5), QPointF(41.5, 68.5));
}

void DrawHelmet(QPainter& p) {
  const QColor outline(34, 38, 48);

  // Neck and cheek guards hanging from the brim.
  QLinearGradient guard(0, 44, 0, 74);
  // The cheek guards are drawn before the dome and brim, which then cover their top edges; left
  // and right mirror about x = 38.5 (17+60, 26+51 and 14+63 all make 77).
  guard.setColorAt(0.0, QColor(120, 130, 144));
  guard.setColorAt(1.0, QColor(60, 66, 80));
  p.setPen(QPen(outline, 1));
  p.setBrush(guard);
  QPainterPath left;
  left.moveTo(17, 43);
  left.lineTo(25, 43);
  left.lineTo(26, 66);
  left.lineTo(14, 74);
  left.closeSubpath();
  QPainterPath right;
  right.moveTo(52, 43);
  right.lineTo(60, 43);
  right.lineTo(63, 74);
  right.lineTo(51, 66);
  right.closeSubpath();
  p.drawPath(left);
  p.drawPath(right);
  p.setPen(QPen(QColor(34, 38, 48, 160), 0.7));
  // Plate lines at y 50, 55, 60, 65 and 70 on both guards.
  for (double y = 50; y < 72; y += 5) {
    p.drawLine(QPointF(17, y), QPointF(25.5, y - 0.5));
    p.drawLine(QPointF(51.5, y - 0.5), QPointF(60.5, y));
  }

  // Plume of red horsehair above the spike.
  QPainterPath plume;
  // The plume goes in before the dome, whose top at y = 20 hides the plume's base.
  plume.moveTo(38.5, 20);
  plume.cubicTo(30, 14, 28, 6, 33, 1);
  plume.cubicTo(36, 6, 41, 6, 44, 1);
  plume.cubicTo(49, 6, 47, 14, 38.5, 20);
  QLinearGradient red(0, 0, 0, 20);
  red.setColorAt(0.0, QColor(230, 60, 48));
  red.setColorAt(1.0, QColor(140, 20, 20));
  p.setPen(QPen(QColor(90, 10, 10), 0.8));
  p.setBrush(red);
  p.drawPath(plume);

  // Dome.
  QPainterPath dome;
  dome.moveTo(16, 45);
  dome.cubicTo(15, 30, 25, 20, 38.5, 20);
  dome.cubicTo(52, 20, 62, 30, 61, 45);
  dome.closeSubpath();
  QLinearGradient metal(20, 20, 56, 45);
  metal.setColorAt(0.0, QColor(214, 222, 230));
  metal.setColorAt(0.5, QColor(140, 150, 164));
  metal.setColorAt(1.0, QColor(66, 74, 90));
  p.setPen(QPen(outline, 1));
  p.setBrush(metal);
  p.drawPath(dome);

  // Ridge, spike and brass brim.
  p.setPen(QPen(QColor(190, 150, 60), 1.6));
  p.drawLine(QPointF(38.5, 21), QPointF(38.5, 40));
  p.setPen(QPen(QColor(96, 64, 16), 0.8));
  p.setBrush(QColor(222, 180, 72));
  p.drawRect(QRectF(36, 16, 5, 5));
  // Spike (36–41), ridge and brim (14–63) all centre on x = 38.5, matching the face.
  p.drawRoundedRect(QRectF(14, 40, 49, 5.5), 2, 2);
  p.setBrush(QColor(255, 226, 120));
  p.drawEllipse(QPointF(38.5, 42.7), 2.2, 2.2);
}

}  // namespace

QPixmap DrawPortrait() {
  QPixmap pixmap(kPortraitWidth, kPortraitHeight);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  // Antialiasing is on because most coordinates fall on half or fractional pixels.
  painter.setRenderHint(QPainter::Antialiasing, true);
  DrawBackdrop(painter);
  DrawArmour(painter);
  DrawHead(painter);
  DrawHelmet(painter);
  painter.setPen(QPen(QColor(70, 56, 40), 1));
  painter.setBrush(Qt::NoBrush);
  // The 0.5 offset centres the 1-pixel pen on the outermost pixel rows and columns, so the frame
  // lies wholly inside the pixmap.
  painter.drawRect(QRectF(0.5, 0.5, kPortraitWidth - 1, kPortraitHeight - 1));
  return pixmap;
}

}  // namespace velo::ui
