#!/bin/sh
# Runs a window test as a screen reader would see the window: on a private
# X server, with a private session bus and the accessibility bus on it, and
# Qt's bridge to screen readers switched on. Exits 77 (skipped) when the X
# server, the session bus or the accessibility bus launcher is not installed.
#   with_accessibility_bus.sh TEST [ARGS...]
launcher=/usr/libexec/at-spi-bus-launcher
if [ -z "$FINDVELO_INSIDE_SESSION_BUS" ]; then
  command -v dbus-run-session >/dev/null 2>&1 || exit 77
  command -v xvfb-run >/dev/null 2>&1 || exit 77
  [ -x "$launcher" ] || exit 77
  FINDVELO_INSIDE_SESSION_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi
"$launcher" --launch-immediately &
bus=$!
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q true; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$bus" 2>/dev/null; then
    kill "$bus" 2>/dev/null
    exit 77
  fi
  sleep 0.1
done
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 FINDVELO_TEST_ACCESSIBILITY_BUS=1 xvfb-run -a "$@"
status=$?
kill "$bus" 2>/dev/null
exit "$status"
