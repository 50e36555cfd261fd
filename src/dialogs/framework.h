// The thin layer over Qt that the windows share: code page 949 texts on
// screen, the application's message box, template fonts and dialog units.
#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace velo::ui {

// Decodes code page 949 bytes for display (bad bytes show as U+FFFD).
QString FromCp949(std::string_view bytes);
// UTF-8 literal to QString.
inline QString Tr(const char* utf8) { return QString::fromUtf8(utf8); }

// A modal message box with an OK button, captioned with the application title
// ("Velo 장수 탐색기"), over the active window.
void ShowMessage(const QString& text);

// The font a template asks for ("MS Sans Serif", "굴림", "Verdana"), falling back
// to an installed Korean font when the family is not there.
QFont TemplateFont(const QString& family, int pointSize);

// Converts dialog units to pixels from a font's metrics, as dialog templates do:
// x units are quarters of the average character width, y units eighths of the height.
class DialogUnits {
public:
  explicit DialogUnits(const QFont& font);
  int X(int dluX) const;
  int Y(int dluY) const;
  QRect Rect(int x, int y, int w, int h) const;

private:
  int m_baseX;
  int m_baseY;
};

// A dialog laid out from a template: caption, font and size in dialog units;
// children are placed with Place(). Escape, Enter and the close box end it.
class TemplateDialog : public QDialog {
public:
  TemplateDialog(const QString& caption, const QString& fontFamily, int pointSize, int width, int height,
                 QWidget* parent = nullptr);
  const DialogUnits& Units() const { return m_units; }
  void Place(QWidget* child, int x, int y, int w, int h) const;

private:
  DialogUnits m_units;
};

}  // namespace velo::ui
