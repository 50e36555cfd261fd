#include "lock_keys.h"

#include "display_lock_keys.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <QDir>
#include <QFile>
#include <QStringList>
#endif

namespace velo::app {

std::optional<bool> LockKeyState(LockKey key) {
  // The display server knows the keyboard the window gets its keys from,
  // also where the system shows no LEDs (remote sessions, virtual machines).
  if (const std::optional<bool> shown = DisplayLockKeyState(key)) return shown;
#if defined(Q_OS_WIN)
  const int vk = key == LockKey::Caps ? VK_CAPITAL : key == LockKey::Num ? VK_NUMLOCK : VK_SCROLL;
  return (GetKeyState(vk) & 1) != 0;
#elif defined(Q_OS_LINUX)
  // Every keyboard exposes its lock LEDs as inputN::capslock and so on; the
  // lock counts as on when any keyboard shows it lit.
  const char* suffix = key == LockKey::Caps ? "::capslock" : key == LockKey::Num ? "::numlock" : "::scrolllock";
  const QDir leds(QStringLiteral("/sys/class/leds"));
  const QStringList names = leds.entryList({QStringLiteral("*") + QLatin1String(suffix)}, QDir::Dirs | QDir::System);
  if (names.isEmpty()) return std::nullopt;
  bool any = false;
  bool lit = false;
  for (const QString& name : names) {
    QFile brightness(leds.filePath(name + QStringLiteral("/brightness")));
    if (!brightness.open(QIODevice::ReadOnly)) continue;
    any = true;
    if (brightness.readAll().trimmed().toInt() > 0) lit = true;
  }
  if (!any) return std::nullopt;
  return lit;
#else
  Q_UNUSED(key);
  return std::nullopt;
#endif
}

}  // namespace velo::app
