// The program's icon as a list of filled shapes on a 256 x 256 canvas: a
// helmet seen through a magnifying glass on a crimson tile. The same shapes
// give the scalable SVG and the PNG sizes, so the two cannot drift apart.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <vector>

namespace velo::icons {

struct Shape {
  QPainterPath path;
  QColor top;             // fill colour, or the top stop of a vertical gradient
  QColor bottom;          // bottom stop; equal to `top` for a plain fill
  double gradientTop = 0; // canvas y of the gradient's stops
  double gradientBottom = 256;
  bool evenOdd = false;   // fill rule: even-odd (a ring) or non-zero
};

constexpr int kCanvas = 256;

std::vector<Shape> IconShapes();

// The SVG text of the shapes (viewBox 0 0 256 256), stable byte for byte.
QString IconSvg(const std::vector<Shape>& shapes);

}  // namespace velo::icons
