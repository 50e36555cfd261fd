#include "dialog_support.h"

#include "codepage.h"
#include "messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

namespace velo::ui {
namespace {

// Installed fonts that hold Hangul, tried in this order after the family a
// dialog names.
const char* const kKoreanFallbacks[] = {
    "NanumGothic", "NanumBarunGothic", "Noto Sans CJK KR", "Noto Sans KR", "Source Han Sans KR",
    "UnDotum",     "Baekmuk Dotum",    "Malgun Gothic",    "Gulim",
};

}  // namespace

QString fromCp949(std::string_view bytes) { return QString::fromStdString(velo::Cp949ToUtf8(bytes)); }

QString printable(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    // Besides the control characters, the ones that reorder or break the text
    // around them: a name with U+202E would show another name, one with
    // U+2028 a second line.
    const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F);
    const bool direction = u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
                           (u >= 0x2066 && u <= 0x2069);
    const bool lineBreak = u == 0x2028 || u == 0x2029;
    if (control || direction || lineBreak) c = QChar(QChar::ReplacementCharacter);
  }
  return out;
}

QString printablePath(const std::string& bytes) {
  return printable(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void showMessage(const QString& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(fromUtf8(velo::msg::kAppTitle));
  box.setText(text);
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

bool askYesNo(const QString& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(fromUtf8(velo::msg::kAppTitle));
  box.setText(text);
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QMessageBox::Question);
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

QFont dialogFont(const QString& family, int pointSize) {
  QStringList families{family};
  // Verdana's digits (the farewell dialog) look best in the family drawn after it.
  if (family.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0) families << QStringLiteral("DejaVu Sans");
  for (const char* fallback : kKoreanFallbacks) {
    const QString name = QString::fromLatin1(fallback);
    if (!families.contains(name, Qt::CaseInsensitive)) families << name;
  }
  QFont font(family);
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(pointSize > 0 ? pointSize : 9);
  return font;
}

}  // namespace velo::ui
