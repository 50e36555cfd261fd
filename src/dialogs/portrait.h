// Pictures drawn in code: the officer card's portrait.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace velo::ui {

// A helmeted warrior, 77 x 120 pixels, the same for every officer.
QPixmap DrawPortrait();

}  // namespace velo::ui
