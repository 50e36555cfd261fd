// What the windows share: code page 949 texts on screen, the application's
// message box and the fonts the dialogs ask for.
#pragma once

#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace velo::ui {

// Decodes code page 949 bytes for display (bad bytes show as U+FFFD).
QString fromCp949(std::string_view bytes);
// A text of the program, written in UTF-8 in the source.
inline QString fromUtf8(const char* utf8) { return QString::fromUtf8(utf8); }
// A name from outside (a path, an entry) made fit to show in a message: every
// control character (C0, DEL, C1) becomes U+FFFD, as in the export's tables,
// and so do the direction marks and overrides (U+061C, U+200E, U+200F,
// U+202A-U+202E, U+2066-U+2069) and the line and paragraph separators
// (U+2028, U+2029).
QString printable(const QString& text);
// A path as the file system spells it, decoded for display the same way
// (bytes that are not UTF-8 show as U+FFFD).
QString printablePath(const std::string& bytes);

// A modal message box with an OK button, captioned with the application title
// ("Velo 장수 탐색기"), over the active window.
void showMessage(const QString& text);
// The same box asking a question with 예 and 아니요; 아니요 is the default and
// Escape's answer. True for 예.
bool askYesNo(const QString& text);

// The font a dialog asks for ("MS Sans Serif", "굴림", "Verdana"), falling back
// to an installed Korean font when the family is not there.
QFont dialogFont(const QString& family, int pointSize);

}  // namespace velo::ui
