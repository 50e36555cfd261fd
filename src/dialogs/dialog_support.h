// What the windows share: code page 949 texts on screen, the application's
// message box and the fonts the dialogs ask for.
#pragma once

#include <QFont>
#include <QString>

#include <string_view>

namespace velo::ui {

// Decodes code page 949 bytes for display (bad bytes show as U+FFFD).
QString fromCp949(std::string_view bytes);
// A text of the program, written in UTF-8 in the source.
inline QString fromUtf8(const char* utf8) { return QString::fromUtf8(utf8); }

// A modal message box with an OK button, captioned with the application title
// ("Velo 장수 탐색기"), over the active window.
void showMessage(const QString& text);

// The font a dialog asks for ("MS Sans Serif", "굴림", "Verdana"), falling back
// to an installed Korean font when the family is not there.
QFont dialogFont(const QString& family, int pointSize);

}  // namespace velo::ui
