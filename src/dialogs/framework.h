// The thin layer over Qt that the windows share: code page 949 texts on
// screen, the application's message box, template fonts and dialog units.
#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

class QKeyEvent;
class QWidget;

namespace velo::ui {

// Decodes code page 949 bytes for display (bad bytes show as U+FFFD).
QString FromCp949(std::string_view bytes);
// UTF-8 literal to QString.
inline QString Tr(const char* utf8) { return QString::fromUtf8(utf8); }
// A name from outside (a path, an entry) made fit to show in a message: every
// control character (C0, DEL, C1) becomes U+FFFD, as in the export's tables.
QString Printable(const QString& text);
// A path as the file system spells it, decoded for display the same way
// (bytes that are not UTF-8 show as U+FFFD).
QString PrintablePath(const std::string& bytes);

// A modal message box with an OK button, captioned with the application title
// ("Velo 장수 탐색기"), over the active window.
void ShowMessage(const QString& text);

// The font a template asks for ("MS Sans Serif", "굴림", "Verdana"), falling back
// to an installed Korean font when the family is not there.
QFont TemplateFont(const QString& family, int pointSize);

// a * b / c rounded half away from zero, as the platform's MulDiv does
// (c == 0 gives -1).
int MulDiv(int a, int b, int c);

// Converts dialog units to pixels from a font's metrics, as dialog templates do:
// x units are quarters of the average character width, y units eighths of the height.
class DialogUnits {
public:
  explicit DialogUnits(const QFont& font);
  int X(int dluX) const;
  int Y(int dluY) const;
  QRect Rect(int x, int y, int w, int h) const;
  int BaseX() const { return m_baseX; }
  int BaseY() const { return m_baseY; }

private:
  int m_baseX;
  int m_baseY;
};

// A dialog laid out from a template: caption, font and size in dialog units;
// children are placed with Place(). Escape, Enter and the close box end it.
// Enter clicks the enabled default button, or accepts the dialog when there
// is none (a template without buttons ends with Accepted).
class TemplateDialog : public QDialog {
  Q_OBJECT
public:
  TemplateDialog(const QString& caption, const QString& fontFamily, int pointSize, int width, int height,
                 QWidget* parent = nullptr);
  const DialogUnits& Units() const { return m_units; }
  // Sets the child's geometry from template coordinates, which count from the
  // dialog's client area even when the child sits inside a group box.
  void Place(QWidget* child, int x, int y, int w, int h) const;
  // Place() for a control with a template id, found again with GetDlgItem().
  void PlaceControl(QWidget* child, int id, int x, int y, int w, int h) const;
  QWidget* GetDlgItem(int id) const;
  // The text a control shows: a label's or button's text, a group box's title,
  // an edit field's text; empty for other widgets or an unknown id.
  QString GetDlgItemText(int id) const;

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  DialogUnits m_units;
};

}  // namespace velo::ui
