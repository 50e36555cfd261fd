// The state of the keyboard's lock keys for the status bar's CAP/NUM/SCRL panes.
#pragma once

#include <optional>

namespace velo::app {

enum class LockKey { Caps, Num, Scroll };

// Whether the lock is on, or nothing when the platform does not tell.
// The display server's keyboard indicators where it tells them (X11);
// otherwise Linux: the keyboards' LEDs under /sys/class/leds; Windows: GetKeyState.
std::optional<bool> LockKeyState(LockKey key);

}  // namespace velo::app
