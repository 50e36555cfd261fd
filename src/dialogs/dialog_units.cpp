/*
 * Turns dialog units into pixels from a font's average letter width and height, rounding the way
 * MulDiv does.
 */
#include "dialog_units.h"

#include <QFontMetrics>

#include <cstdlib>

namespace velo::ui {

int mulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const long long num = std::llabs(product);
  const long long den = std::llabs(static_cast<long long>(c));
  // Adding half the divisor rounds magnitudes half away from zero: mulDiv(7, 6, 4) is 44 / 4 = 11,
  // and mulDiv(-7, 6, 4) is -11.
  const long long q = (num + den / 2) / den;
  return static_cast<int>(negative ? -q : q);
}

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // width / 26 is twice the average, so adding 1 and then halving rounds it: a width of 364 gives
  // 14, then 7.
  m_baseX = (width / 26 + 1) / 2;  // average width of the 52 letters, rounded
  m_baseY = metrics.height();
  if (m_baseX < 1) m_baseX = 1;
  if (m_baseY < 1) m_baseY = 1;
}

int DialogUnits::x(int dluX) const { return mulDiv(dluX, m_baseX, 4); }
int DialogUnits::y(int dluY) const { return mulDiv(dluY, m_baseY, 8); }
QRect DialogUnits::rect(int x, int y, int w, int h) const {
  return QRect(this->x(x), this->y(y), this->x(w), this->y(h));
}

}  // namespace velo::ui
