#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
prepare
cd "$BUILD"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
dbus-run-session -- bash "$ROOT/scripts/with-keyring.sh" ctest --output-on-failure --parallel "$(nproc)"
