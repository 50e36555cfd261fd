#!/bin/sh
# Runs a test program as the unprivileged user 65534, so that the cases that
# need file permissions to bind are real when the tests run as root (as in CI).
# Exits 77 (skipped) when that cannot be done.
prog=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  echo "not running as root: the permission cases already ran in the main test run"
  exit 77
fi
if ! command -v setpriv >/dev/null 2>&1; then
  echo "setpriv is not available"
  exit 77
fi
as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
if ! $as_user test -x "$prog"; then
  echo "user 65534 cannot run $prog (a folder on its path is closed to it)"
  exit 77
fi
exec $as_user "$prog" "$@"
