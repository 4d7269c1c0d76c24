#!/usr/bin/env bash
# Installs what is needed, builds the application and its content, and starts it.
# Without a display it starts under Xvfb; without a D-Bus session it gets a
# private one with its own Secret Service, so the keychain works there too.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
prepare
cmd=("$BUILD/bin/kalimor" "$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cmd=(xvfb-run -a -s "-screen 0 1600x1000x24" "${cmd[@]}")
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  cmd=(dbus-run-session -- bash "$ROOT/scripts/with-keyring.sh" "${cmd[@]}")
fi
exec "${cmd[@]}"
