#!/usr/bin/env bash
# Installs what is needed, builds the application and its content, and starts it.
# Without a display it starts under Xvfb.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
prepare
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$BUILD/bin/kalimor" "$@"
fi
exec "$BUILD/bin/kalimor" "$@"
