// The window's texts are Hangul: without a font that has Hangul, every menu,
// header and cell shows as boxes. The start of the window says so, once.
#pragma once

#include <QString>

namespace velo::app {

// The Debian package that gives the smallest font with Hangul.
inline constexpr char kHangulFontPackage[] = "fonts-nanum";

// Whether an installed font can show Hangul (the syllable 가, U+AC00).
// Needs a QGuiApplication.
bool HangulFontInstalled();

// The text shown when HangulFontInstalled() is false. In English, so that it
// can be read where Hangul cannot; it names the package to install.
QString MissingHangulFontText();

// At window start: when no font has Hangul, a message box with
// MissingHangulFontText() (the first call in a process only). True when it
// was shown.
bool WarnIfNoHangulFont();

}  // namespace velo::app
