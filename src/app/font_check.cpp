#include "font_check.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>

namespace velo::app {

bool HangulFontInstalled() {
  if (!QFontDatabase::families(QFontDatabase::Korean).isEmpty()) return true;
  // A font the database does not file under Korean may still have the
  // syllables; the font the widgets use, with its fallbacks, decides.
  return QFontMetrics(QApplication::font()).inFontUcs4(0xAC00);
}

QString MissingHangulFontText() {
  return QStringLiteral(
             "No installed font has Hangul (Korean) letters, so the texts of this window show as boxes.\n\n"
             "Install a Korean font, for example the package %1:\n"
             "    sudo apt install %1\n"
             "then start findvelo again.")
      .arg(QLatin1String(kHangulFontPackage));
}

bool WarnIfNoHangulFont() {
  static bool checked = false;
  if (checked) return false;
  checked = true;
  if (HangulFontInstalled()) return false;
  QMessageBox box(QApplication::activeWindow());
  box.setObjectName(QStringLiteral("MissingFontMessage"));
  box.setWindowTitle(QStringLiteral("findvelo"));
  box.setText(MissingHangulFontText());
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QMessageBox::Warning);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return true;
}

}  // namespace velo::app
