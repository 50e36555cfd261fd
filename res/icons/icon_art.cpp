/*
 * Builds the icon as an ordered list of filled shapes on the 256-unit canvas and turns that list
 * into SVG text. IconShapes pushes the shapes back to front (tile, handle, lens, helmet parts,
 * then ring and glint), so in the SVG each later path paints over the earlier ones. Plain and
 * Gradient fill in a Shape, and a Shape whose top equals its bottom counts as a plain fill.
 * IconSvg gives each gradient shape its own numbered linearGradient in defs and writes each path
 * through PathData and Num, whose fixed formatting keeps the text the same from run to run.
 */
#include "icon_art.h"

#include <QRectF>
#include <QTransform>

#include <cmath>

namespace velo::icons {
namespace {

Shape Plain(QPainterPath path, QColor color) {
  Shape s;
  s.path = std::move(path);
  s.top = color;
  s.bottom = color;
  return s;
}

Shape Gradient(QPainterPath path, QColor top, QColor bottom, double y0, double y1) {
  Shape s;
  s.path = std::move(path);
  s.top = top;
  s.bottom = bottom;
  s.gradientTop = y0;
  s.gradientBottom = y1;
  return s;
}

QPainterPath Circle(double cx, double cy, double r) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), r, r);
  return p;
}

QPainterPath RoundRect(double x, double y, double w, double h, double r) {
  QPainterPath p;
  p.addRoundedRect(QRectF(x, y, w, h), r, r);
  return p;
}

// Shortest decimal text of a coordinate, two places at most ("12", "12.5").
QString Num(double v) {
  // QString::number(-0.001, 'f', 2) gives "-0.00", which would be trimmed to "-0"; forcing tiny
  // values to 0 makes it "0".
  if (std::abs(v) < 0.005) v = 0;
  QString s = QString::number(v, 'f', 2);
  while (s.endsWith(u'0')) s.chop(1);
  // With 'f' and two places the text always has a point, so the zero loop stops there and never
  // eats integer zeros: "12.50" gives "12.5", and "10.00" gives "10." and then "10".
  if (s.endsWith(u'.')) s.chop(1);
  return s;
}

// Only #rrggbb is written, with no alpha; IconSvg writes alpha separately as fill-opacity.
QString Hex(const QColor& c) { return c.name(QColor::HexRgb); }

QString PathData(const QPainterPath& path) {
  QString d;
  bool open = false;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        // Each new MoveTo closes the subpath before it, so the ring's two ellipses become two
        // closed subpaths; the last one is closed after the loop.
        if (open) d += u'Z';
        d += QStringLiteral("M%1 %2").arg(Num(e.x), Num(e.y));
        open = true;
        break;
      case QPainterPath::LineToElement:
        d += QStringLiteral("L%1 %2").arg(Num(e.x), Num(e.y));
        break;
      case QPainterPath::CurveToElement: {
        // Qt stores a cubic as a CurveToElement holding the first control point, followed by two
        // CurveToDataElements holding the second control point and the end point.
        const QPainterPath::Element c2 = path.elementAt(i + 1);
        const QPainterPath::Element to = path.elementAt(i + 2);
        d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                 .arg(Num(e.x), Num(e.y), Num(c2.x), Num(c2.y), Num(to.x), Num(to.y));
        // Skips the two data elements just read, so the CurveToDataElement case below is only a
        // fallback.
        i += 2;
        break;
      }
      case QPainterPath::CurveToDataElement:
        break;  // consumed with its curve
    }
  }
  if (open) d += u'Z';
  return d;
}

}  // namespace

std::vector<Shape> IconShapes() {
  std::vector<Shape> shapes;

  // The tile.
  shapes.push_back(Gradient(RoundRect(16, 16, 224, 224, 44), QColor(0xc0, 0x2e, 0x37), QColor(0x6a, 0x11, 0x19),
                            16, 240));

  // The glass's handle, from the ring down to the lower right corner.
  {
    QPainterPath bar;
    // The bar runs 104 along the x axis from the origin and is centred on y = 0. Rotating it 45
    // degrees and then moving it to (158, 158) makes its far end reach about (231.5, 231.5),
    // inside the 150 to 236 gradient span.
    bar.addRoundedRect(QRectF(0, -16, 104, 32), 16, 16);
    QTransform t;
    t.translate(158, 158);
    t.rotate(45);
    // map bakes the transform into the points, so the Shape carries no transform and PathData
    // writes canvas coordinates directly.
    shapes.push_back(Gradient(t.map(bar), QColor(0xe8, 0xb0, 0x45), QColor(0x8f, 0x5e, 0x14), 150, 236));
  }

  // The lens.
  shapes.push_back(Gradient(Circle(112, 112, 66), QColor(0xfd, 0xf6, 0xe3), QColor(0xea, 0xd5, 0xa2), 46, 178));

  // The helmet: plume, spike, dome with its ridge, brim and neck guard.
  shapes.push_back(Plain(Circle(112, 62, 10), QColor(0xc6, 0x2b, 0x35)));
  shapes.push_back(Plain(RoundRect(108.5, 66, 7, 18, 2), QColor(0x2c, 0x3a, 0x4b)));
  {
    QPainterPath guard;
    guard.moveTo(84, 132);
    guard.lineTo(140, 132);
    guard.lineTo(152, 151);
    guard.cubicTo(140, 158, 84, 158, 72, 151);
    guard.closeSubpath();
    shapes.push_back(Gradient(guard, QColor(0x4d, 0x61, 0x78), QColor(0x2a, 0x37, 0x47), 132, 158));
  }
  {
    QPainterPath dome;
    dome.moveTo(74, 124);
    dome.cubicTo(74, 100, 92, 84, 112, 78);
    dome.cubicTo(132, 84, 150, 100, 150, 124);
    dome.closeSubpath();
    shapes.push_back(Gradient(dome, QColor(0x6a, 0x80, 0x99), QColor(0x2f, 0x3e, 0x50), 80, 124));
  }
  shapes.push_back(Plain(RoundRect(108.5, 84, 7, 40, 3), QColor(0x9d, 0xb1, 0xc6)));
  shapes.push_back(Plain(RoundRect(64, 119, 96, 15, 7.5), QColor(0x22, 0x2f, 0x3f)));

  // The ring around the lens, and a glint on the glass.
  {
    QPainterPath ring;
    // With two concentric circles of radius 77 and 63 and the even-odd rule, only the 14-unit band
    // between them fills, and the lens shows through the middle. The gradient stops at 35 and 189
    // are 112 ± 77.
    ring.addEllipse(QPointF(112, 112), 77, 77);
    ring.addEllipse(QPointF(112, 112), 63, 63);
    shapes.push_back(Gradient(ring, QColor(0xff, 0xdc, 0x78), QColor(0xc2, 0x85, 0x1c), 35, 189));
    shapes.back().evenOdd = true;
  }
  // An alpha of 210 makes IconSvg add fill-opacity 0.82 (210 / 255, trimmed by Num).
  shapes.push_back(Plain(Circle(80, 82, 7), QColor(255, 255, 255, 210)));

  return shapes;
}

QString IconSvg(const std::vector<Shape>& shapes) {
  QString defs;
  QString body;
  int gradients = 0;
  for (const Shape& s : shapes) {
    QString fill;
    // Colour inequality alone chooses a gradient; for plain shapes the gradient fields are
    // ignored.
    if (s.top != s.bottom) {
      // Ids g1, g2, ... follow shape order, so the output stays byte-stable.
      const QString id = QStringLiteral("g%1").arg(++gradients);
      defs += QStringLiteral(
                  "    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"%2\" x2=\"0\" "
                  "y2=\"%3\">\n"
                  "      <stop offset=\"0\" stop-color=\"%4\"/>\n"
                  "      <stop offset=\"1\" stop-color=\"%5\"/>\n"
                  "    </linearGradient>\n")
                  .arg(id, Num(s.gradientTop), Num(s.gradientBottom), Hex(s.top), Hex(s.bottom));
      fill = QStringLiteral("url(#%1)").arg(id);
    } else {
      fill = Hex(s.top);
    }
    QString attrs = QStringLiteral("fill=\"%1\"").arg(fill);
    // Only the top colour's alpha is checked; gradient stops are written by Hex without alpha.
    if (s.top.alpha() != 255) attrs += QStringLiteral(" fill-opacity=\"%1\"").arg(Num(s.top.alphaF()));
    if (s.evenOdd) attrs += QStringLiteral(" fill-rule=\"evenodd\"");
    body += QStringLiteral("  <path %1 d=\"%2\"/>\n").arg(attrs, PathData(s.path));
  }
  return QStringLiteral(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
             "  <defs>\n%1  </defs>\n%2</svg>\n")
      .arg(defs, body);
}

}  // namespace velo::icons
