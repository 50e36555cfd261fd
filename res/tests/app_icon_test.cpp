// The icon built into the program: every size is there (the resources of a
// static library reach the program), and a scaled screen gets a sharp image
// drawn for its size rather than an enlarged small one.
#include "app_icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Largest difference of one channel between two images of the same size, in
// premultiplied form: Qt's conversions round semi-transparent pixels through
// SIMD code that differs by CPU, one level either way, and comparing
// premultiplied values keeps a nearly clear pixel from magnifying that.
int MaxChannelDifference(const QImage& a, const QImage& b) {
  const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (p.size() != q.size()) return 256;
  int worst = 0;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const QRgb u = p.pixel(x, y);
      const QRgb v = q.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                        std::abs(qBlue(u) - qBlue(v)), std::abs(qAlpha(u) - qAlpha(v))});
    }
  }
  return worst;
}

// A rounding difference; an enlarged smaller image differs by far more.
constexpr int kTolerance = 2;

}  // namespace

class AppIconTest : public QObject {
  Q_OBJECT

private slots:
  void desktopIdNamesTheInstalledEntry() { QCOMPARE(velo::res::DesktopId(), QStringLiteral(FINDVELO_APP_ID)); }

  void everySizeIsBuiltIn() {
    const QList<QSize> sizes = velo::res::AppIcon().availableSizes();
    for (int s : {16, 24, 32, 48, 64, 128, 256}) {
      QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QStringLiteral("no %1 px image").arg(s)));
    }
  }

  void scaledScreensGetTheirOwnImage_data() {
    QTest::addColumn<int>("logical");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("source");  // the drawn size that must be used as it is
    QTest::newRow("16 at 1x") << 16 << qreal(1) << 16;
    QTest::newRow("16 at 2x") << 16 << qreal(2) << 32;
    QTest::newRow("24 at 2x") << 24 << qreal(2) << 48;
    QTest::newRow("32 at 2x") << 32 << qreal(2) << 64;
    QTest::newRow("64 at 2x") << 64 << qreal(2) << 128;
    QTest::newRow("128 at 2x") << 128 << qreal(2) << 256;
  }

  void scaledScreensGetTheirOwnImage() {
    QFETCH(int, logical);
    QFETCH(qreal, scale);
    QFETCH(int, source);
    const QPixmap pixmap = velo::res::AppIcon().pixmap(QSize(logical, logical), scale);
    QCOMPARE(pixmap.size(), QSize(source, source));
    QCOMPARE(pixmap.devicePixelRatio(), scale);
    const QImage drawn(QStringLiteral(":/findvelo/icons/%1x%1/apps/" FINDVELO_APP_ID ".png").arg(source));
    QVERIFY(!drawn.isNull());
    QImage shown = pixmap.toImage();
    shown.setDevicePixelRatio(1);
    const int difference = MaxChannelDifference(shown, drawn);
    QVERIFY2(difference <= kTolerance, qPrintable(QStringLiteral("differs by %1 levels").arg(difference)));
  }
};

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
