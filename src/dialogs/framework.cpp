/*
 * Implements the shared Qt layer: decoding and masking text for display, the message box, template
 * fonts with fallback families, integer MulDiv, and DialogUnits, which scales dialog units from a
 * font's metrics. TemplateDialog sizes itself through DialogUnits and places children. It names
 * each child by id with ControlName, so GetDlgItem and GetDlgItemText can find it again. It also
 * routes Enter like FixedLayoutDialog.
 */
#include "framework.h"

#include "codepage.h"
#include "messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <cstdlib>

namespace velo::ui {
namespace {

// Installed fonts that hold Hangul, tried in this order after the family a
// template names.
const char* const kKoreanFallbacks[] = {
    "NanumGothic", "NanumBarunGothic", "Noto Sans CJK KR", "Noto Sans KR",
    "Source Han Sans KR", "UnDotum", "Baekmuk Dotum", "Malgun Gothic", "Gulim",
};

// PlaceControl and GetDlgItem both go through this name; two controls given the same id share a
// name, and GetDlgItem returns only one of them.
QString ControlName(int id) { return QStringLiteral("ctl%1").arg(id); }

}  // namespace

QString FromCp949(std::string_view bytes) { return QString::fromStdString(velo::Cp949ToUtf8(bytes)); }

QString Printable(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) c = QChar(QChar::ReplacementCharacter);
  }
  return out;
}

QString PrintablePath(const std::string& bytes) {
  return Printable(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void ShowMessage(const QString& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(Tr(velo::msg::kAppTitle));
  box.setText(text);
  // Plain text, so markup inside a shown name is not rendered.
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  // Escape and the close box end the box as OK too.
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

QFont TemplateFont(const QString& family, int pointSize) {
  // The requested family comes first, then each fallback not already listed (compared
  // case-insensitively), so no family appears twice.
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
  // A point size of zero or below falls back to 9.
  font.setPointSize(pointSize > 0 ? pointSize : 9);
  return font;
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  // The product is taken in 64 bits so that two large ints cannot overflow. Rounding then works on
  // magnitudes with the sign restored: MulDiv(5,7,4) gives (35+2)/4 = 9, and MulDiv(-3,1,2) gives
  // -((3+1)/2) = -2.
  const long long product = static_cast<long long>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const long long num = std::llabs(product);
  const long long den = std::llabs(static_cast<long long>(c));
  const long long q = (num + den / 2) / den;
  return static_cast<int>(negative ? -q : q);
}

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The 52 letters' width over 26 is twice the average width, and (x+1)/2 rounds it; e.g. a width
  // of 312 gives 12, then 6.
  m_baseX = (width / 26 + 1) / 2;  // average width of the 52 letters, rounded
  m_baseY = metrics.height();
  // Clamped so a degenerate font still gives a nonzero scale.
  if (m_baseX < 1) m_baseX = 1;
  if (m_baseY < 1) m_baseY = 1;
}

// With m_baseX 6, 99 units give 594/4 = 148.5, rounded to 149 pixels; with m_baseY 13, 45 units
// give 585/8, rounded to 73.
int DialogUnits::X(int dluX) const { return MulDiv(dluX, m_baseX, 4); }
int DialogUnits::Y(int dluY) const { return MulDiv(dluY, m_baseY, 8); }
QRect DialogUnits::Rect(int x, int y, int w, int h) const { return QRect(X(x), Y(y), X(w), Y(h)); }

TemplateDialog::TemplateDialog(const QString& caption, const QString& fontFamily, int pointSize, int width,
                               int height, QWidget* parent)
    : QDialog(parent), m_units(TemplateFont(fontFamily, pointSize)) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(caption);
  setFont(TemplateFont(fontFamily, pointSize));
  setFixedSize(m_units.X(width), m_units.Y(height));
  setModal(true);
  setSizeGripEnabled(false);
}

void TemplateDialog::Place(QWidget* child, int x, int y, int w, int h) const {
  if (!child) return;
  QRect rect = m_units.Rect(x, y, w, h);
  QWidget* parent = child->parentWidget();
  // Same parent-offset correction as FixedLayoutDialog::place, for children inside group boxes.
  if (parent && parent != this && isAncestorOf(parent)) rect.translate(-parent->mapTo(this, QPoint(0, 0)));
  child->setGeometry(rect);
}

void TemplateDialog::PlaceControl(QWidget* child, int id, int x, int y, int w, int h) const {
  if (!child) return;
  // The name is set so that GetDlgItem(id) can find the control later.
  child->setObjectName(ControlName(id));
  Place(child, x, y, w, h);
}

QWidget* TemplateDialog::GetDlgItem(int id) const { return findChild<QWidget*>(ControlName(id)); }

QString TemplateDialog::GetDlgItemText(int id) const {
  // An unknown id gives nullptr, which each qobject_cast passes through, ending in an empty
  // string.
  QWidget* control = GetDlgItem(id);
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* box = qobject_cast<QGroupBox*>(control)) return box->title();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  return QString();
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) &&
                     (mods == Qt::NoModifier || (mods == Qt::KeypadModifier && key == Qt::Key_Enter));
  if (!enter) {
    QDialog::keyPressEvent(event);
    return;
  }
  // A template's Enter goes to its default button; without a usable one the
  // dialog ends as with OK.
  const auto buttons = findChildren<QPushButton*>();
  for (QPushButton* button : buttons) {
    if (button->isDefault() && button->isVisible() && button->isEnabled()) {
      button->click();
      return;
    }
  }
  accept();
}

}  // namespace velo::ui
