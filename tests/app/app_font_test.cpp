// The warning about a missing Hangul font, on a machine with such a font and
// on one without any font (an empty font configuration, set up before the
// application starts when FINDVELO_TEST_NO_FONTS=1).
#include "window_test_support.h"

#include <QTest>

#include <cstdlib>

using namespace velo::app;
using velo::test::FixtureFolder;
using velo::test::WindowDriver;

namespace {
bool WithoutFonts() { return qEnvironmentVariable("FINDVELO_TEST_NO_FONTS") == QLatin1String("1"); }
}  // namespace

class AppFontTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() {
    QVERIFY(m_profile.isValid());
    velo::test::UseTemporaryProfile(m_profile.path());
  }

  void decision() { QCOMPARE(HangulFontInstalled(), !WithoutFonts()); }

  // One message at the first start that names the package to install; the
  // window is there all the same. Nothing at all where a font has Hangul.
  void messageAtStartOnce() {
    FixtureFolder folder;
    QStringList texts;
    WindowDriver driver([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) texts << box->text();
      velo::test::CloseModal(w);
    });
    for (int start = 0; start < 2; ++start) {
      Application app;
      QVERIFY(app.start(QString()));
      QVERIFY(app.mainWindow()->isVisible());
      app.mainWindow()->setShowFarewell(false);
    }
    if (WithoutFonts()) {
      QCOMPARE(texts.size(), 1);
      QVERIFY2(texts[0].contains(QLatin1String(kHangulFontPackage)), qPrintable(texts[0]));
      QCOMPARE(QString::fromLatin1(kHangulFontPackage), QStringLiteral("fonts-nanum"));
      // Readable without Hangul: the text is plain ASCII.
      for (const QChar c : texts[0]) QVERIFY(c.unicode() < 0x80);
    } else {
      QCOMPARE(texts, QStringList());
    }
  }

private:
  QTemporaryDir m_profile;
};

int main(int argc, char** argv) {
  // Must be in place before the first font lookup.
  QTemporaryDir fontConfig;
  if (WithoutFonts()) {
    const QString path = fontConfig.filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
               "<fontconfig><cachedir>" + fontConfig.path().toUtf8() + "</cachedir></fontconfig>\n");
    file.close();
    qputenv("FONTCONFIG_FILE", path.toUtf8());
  }
  QApplication app(argc, argv);
  AppFontTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_font_test.moc"
