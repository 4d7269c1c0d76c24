#!/usr/bin/env bash
# Runs a command against a private, unlocked Secret Service, so that tests of
# the protected credential storage use the real thing without touching the
# user's own keyrings. Call it inside a private D-Bus session:
#   dbus-run-session -- bash scripts/with-keyring.sh COMMAND...
set -euo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  echo "with-keyring.sh: no D-Bus session; run it under dbus-run-session" >&2
  exit 2
fi

KEYRING_HOME="$(mktemp -d)"
trap 'rm -rf "$KEYRING_HOME"' EXIT
mkdir -p "$KEYRING_HOME/data" "$KEYRING_HOME/cache"

# A random password creates and unlocks a throw-away login keyring, which
# becomes the default collection (an empty password would create none, and
# writes would wait for a prompt nobody can answer). The daemon lives as long
# as the D-Bus session.
head -c 18 /dev/urandom | base64 | tr -d '\n' | XDG_DATA_HOME="$KEYRING_HOME/data" XDG_CACHE_HOME="$KEYRING_HOME/cache" \
  gnome-keyring-daemon --unlock --components=secrets >/dev/null

# Wait until the Secret Service answers on the bus.
for _ in $(seq 1 50); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
       org.freedesktop.DBus.ListNames 2>/dev/null | grep -q '"org.freedesktop.secrets"'; then
    break
  fi
  sleep 0.1
done

"$@"
