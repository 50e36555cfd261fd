// Writes the program's icons into a hicolor tree, or checks that a tree holds
// exactly what the drawing gives:
//   findvelo-render-icons [--check] DIR ICON_NAME
// DIR/hicolor/scalable/apps/ICON_NAME.svg and DIR/hicolor/NxN/apps/ICON_NAME.png
// for the usual sizes.
#include "icon_art.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// These sizes are both written and checked, each as DIR/hicolor/NxN/apps/NAME.png.
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Rasterisers may round an edge pixel differently; anything more is a change.
constexpr int kTolerance = 2;

QImage Render(const std::vector<velo::icons::Shape>& shapes, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // The image starts transparent, so the corners outside the rounded tile stay clear.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // The scale maps the 256-unit canvas onto the image, for example 0.0625 for 16 px, so one set of
  // coordinates serves every size.
  p.scale(size / double(velo::icons::kCanvas), size / double(velo::icons::kCanvas));
  for (const velo::icons::Shape& s : shapes) {
    if (s.top == s.bottom) {
      p.setBrush(s.top);
    } else {
      // The gradient stops are in canvas units and scale with the painter, matching the SVG's
      // userSpaceOnUse stops.
      QLinearGradient g(0, s.gradientTop, 0, s.gradientBottom);
      g.setColorAt(0, s.top);
      g.setColorAt(1, s.bottom);
      p.setBrush(g);
    }
    QPainterPath path = s.path;
    // The fill rule is set on a copy because the shapes are const.
    path.setFillRule(s.evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    p.drawPath(path);
  }
  p.end();
  // Converting to non-premultiplied ARGB32 gives plain colour values, the same format the check
  // converts a stored PNG into before comparing.
  return image.convertToFormat(QImage::Format_ARGB32);
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // Returns true only when the file opened and every byte was written.
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Largest difference of one channel between two images of the same size; -1
// when the sizes differ.
int MaxDifference(const QImage& a, const QImage& b) {
  // Returning -1 lets the caller tell a size mismatch apart from a pixel difference.
  if (a.size() != b.size()) return -1;
  int worst = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  // --check counts only with exactly DIR and NAME after it; argv[argc - 2] and argv[argc - 1] then
  // pick DIR and NAME in both forms.
  const bool check = argc == 4 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 3 && !check) {
    std::fprintf(stderr, "usage: %s [--check] DIR ICON_NAME\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);  // image plugins; nothing is shown
  const QString root = QString::fromLocal8Bit(argv[argc - 2]) + QStringLiteral("/hicolor");
  const QString name = QString::fromLocal8Bit(argv[argc - 1]);
  const auto shapes = velo::icons::IconShapes();
  int faults = 0;
  // Records and counts a fault without stopping, so every bad file is reported in one run.
  const auto fault = [&](const QString& path, const char* what) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QDir::toNativeSeparators(path)), what);
    ++faults;
  };

  const QString svgDir = root + QStringLiteral("/scalable/apps");
  const QString svgPath = svgDir + u'/' + name + QStringLiteral(".svg");
  const QByteArray svg = velo::icons::IconSvg(shapes).toUtf8();
  if (check) {
    QFile f(svgPath);
    if (!f.open(QIODevice::ReadOnly)) {
      fault(svgPath, "missing");
    } else if (f.readAll() != svg) {
      fault(svgPath, "differs from the drawing");
    }
  } else if (!QDir().mkpath(svgDir) || !Write(svgPath, svg)) {
    fault(svgPath, "cannot be written");
  }

  for (int size : kSizes) {
    // The second arg fills both %2 markers, for example root/32x32/apps.
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    const QImage image = Render(shapes, size);
    if (check) {
      const QImage stored(path);
      if (stored.isNull()) {
        fault(path, "missing or not a PNG");
      } else {
        const int diff = MaxDifference(stored.convertToFormat(QImage::Format_ARGB32), image);
        // Differences of up to kTolerance (2 levels per channel) pass.
        if (diff < 0) fault(path, "has the wrong size");
        else if (diff > kTolerance) fault(path, "differs from the drawing");
      }
    } else if (!QDir().mkpath(dir) || !image.save(path, "PNG")) {
      fault(path, "cannot be written");
    }
  }

  if (faults > 0 && check) {
    std::fprintf(stderr, "Regenerate the icons with: cmake --build BUILD --target update-icons\n");
  }
  return faults == 0 ? 0 : 1;
}
