// The lock keys' state as the display server knows it. On X11 this is the
// keyboard indicator state, which exists also where no LED shows under
// /sys/class/leds (remote sessions, virtual machines, containers).
#pragma once

#include "lock_keys.h"

#include <optional>

namespace velo::app {

// Whether the lock is on, or nothing when the display server does not tell
// (no X11 connection, a build without X11, no XKB, no such indicator).
std::optional<bool> DisplayLockKeyState(LockKey key);

}  // namespace velo::app
