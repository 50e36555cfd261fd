// Pictures drawn in code: the officer card's portrait and the program's icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace velo::ui {

// Bitmap 131: a helmeted warrior, 77 x 120 pixels, the same for every officer.
QPixmap DrawPortrait();
// Icon 137 (and the application's icon): a helmet under a magnifying glass,
// drawn at `size` pixels square.
QPixmap DrawAppIconPixmap(int size = 32);
// The same picture at the usual icon sizes.
QIcon AppIcon();

}  // namespace velo::ui
