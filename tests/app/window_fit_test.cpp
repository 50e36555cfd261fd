// The window kept on the screen with the frame the window manager adds: the
// fitting of a window's own geometry with its frame's margins, and the main
// window on a small screen before it is shown.
#include "window_test_support.h"

#include "settings.h"
#include "window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

using namespace velo::app;

class WindowFitTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
  }

  // `client` is the window without its frame; the frame with it lies in the area.
  void fitClientWithin_data() {
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");
    const QMargins frame(4, 30, 4, 4);
    const QRect small(0, 0, 800, 570);  // 800x600 less a 30-pixel panel
    // 1920x1080 at QT_SCALE_FACTOR=2, less a 27-pixel panel (in the window's pixels).
    const QRect scaled(0, 0, 960, 513);
    QTest::newRow("800x600: the default 600 rows tall window") << QRect(0, 0, 780, 600) << frame << small
                                                               << QRect(4, 30, 780, 536);
    QTest::newRow("800x600: wider and taller than the screen") << QRect(50, 40, 1024, 768) << frame << small
                                                               << QRect(4, 30, 792, 536);
    QTest::newRow("scale 2 on 1920x1080: the remembered size") << QRect(100, 100, 900, 600) << frame << scaled
                                                               << QRect(56, 30, 900, 479);
    QTest::newRow("scale 2: beyond the bottom edge only") << QRect(10, 300, 600, 300) << frame << scaled
                                                          << QRect(10, 209, 600, 300);
    QTest::newRow("frame and window fit already") << QRect(20, 60, 640, 400) << frame << small
                                                  << QRect(20, 60, 640, 400);
    QTest::newRow("title bar above the screen's top") << QRect(20, 10, 640, 400) << frame << small
                                                      << QRect(20, 30, 640, 400);
    QTest::newRow("no frame") << QRect(0, 0, 780, 600) << QMargins() << small << QRect(0, 0, 780, 570);
    QTest::newRow("no area") << QRect(5, 5, 100, 100) << frame << QRect() << QRect(5, 5, 100, 100);
  }
  void fitClientWithin() {
    QFETCH(QRect, client);
    QFETCH(QMargins, margins);
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(FitClientWithin(client, margins, area), fitted);
    if (!area.isEmpty()) QVERIFY(area.contains(FitClientWithin(client, margins, area).marginsAdded(margins)));
  }

  // Before the window manager has framed the window, the window is fitted
  // with room for a frame: on the test's 800x600 screen the default window,
  // 600 rows tall, leaves the title bar and the status bar on the screen.
  void mainWindowLeavesRoomForItsFrame_data() {
    QTest::addColumn<bool>("remembered");
    QTest::newRow("the default size") << false;
    QTest::newRow("a remembered size larger than the screen") << true;
  }
  void mainWindowLeavesRoomForItsFrame() {
    QFETCH(bool, remembered);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    velo::test::FixtureFolder folder;
    if (remembered) {
      MainWindow big;
      big.setShowFarewell(false);
      big.setGeometry(area.left(), area.top(), area.width() + 300, area.height() + 200);
      settings::setWindowGeometry(big.saveGeometry());
    } else {
      settings::setWindowGeometry(QByteArray());
    }
    MainWindow frame;
    frame.setShowFarewell(false);
    frame.applyRememberedSettings();
    const QRect framed = frame.geometry().marginsAdded(EstimatedFrameMargins());
    QVERIFY2(area.contains(framed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(framed.x())
                                                   .arg(framed.y())
                                                   .arg(framed.width())
                                                   .arg(framed.height())));
  }

private:
  QTemporaryDir m_profile;
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
