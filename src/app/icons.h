// The toolbar's button images and the program's icon, drawn at start-up.
#pragma once

#include "commands.h"

#include <QIcon>

namespace velo::app {

// The 16 by 15 pixel image of a toolbar command; a null icon for a command
// without a button.
QIcon CommandIcon(Command command);

}  // namespace velo::app
