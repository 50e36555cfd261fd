// Dialog units: the dialogs keep the sizes and places the program always had,
// measured in fractions of their font's average character.
#pragma once

#include <QFont>
#include <QRect>

namespace velo::ui {

// a * b / c rounded half away from zero, as the Windows MulDiv that the
// measurements were first made with (c == 0 gives -1).
int mulDiv(int a, int b, int c);

// Converts dialog units to pixels from a font's metrics: x units are quarters
// of the average character width, y units eighths of the height.
class DialogUnits {
public:
  explicit DialogUnits(const QFont& font);
  int x(int dluX) const;
  int y(int dluY) const;
  QRect rect(int x, int y, int w, int h) const;
  int baseX() const { return m_baseX; }
  int baseY() const { return m_baseY; }

private:
  int m_baseX;
  int m_baseY;
};

}  // namespace velo::ui
