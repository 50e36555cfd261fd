#include "display_lock_keys.h"

#if defined(FINDVELO_HAVE_X11)
#include <QGuiApplication>
// Xlib's macros (None, Bool, Status) clash with Qt's names: its headers come last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace velo::app {

std::optional<bool> DisplayLockKeyState(LockKey key) {
#if defined(FINDVELO_HAVE_X11)
  if (qGuiApp == nullptr) return std::nullopt;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr) return std::nullopt;
  Display* display = x11->display();
  // The indicators by their XKB names; their numbers differ between keymaps.
  const char* name = key == LockKey::Caps ? "Caps Lock" : key == LockKey::Num ? "Num Lock" : "Scroll Lock";
  const Atom atom = XInternAtom(display, name, True);
  if (atom == 0) return std::nullopt;
  int index = 0;
  Bool on = False;
  XkbIndicatorMapRec map{};
  Bool real = False;
  if (!XkbGetNamedIndicator(display, atom, &index, &on, &map, &real)) return std::nullopt;
  return on != False;
#else
  static_cast<void>(key);
  return std::nullopt;
#endif
}

}  // namespace velo::app
