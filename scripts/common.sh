#!/usr/bin/env bash
# Shared steps of the two set-up commands: install, fetch pinned packages,
# unpack the content sources, configure and build. Safe to run again: each
# step skips what is already in place.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KALIMOR_BUILD_DIR:-$ROOT/build}"
SHARED="${KALIMOR_SHARED_DIR:-$ROOT/../shared}"

APT_PACKAGES=(
  build-essential cmake ninja-build pkg-config git xz-utils
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-shapes qml6-module-qtqml
  qml6-module-qtqml-workerscript qml6-module-qtquick-dialogs qml6-module-qtmultimedia
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgl-dev libegl-dev libxkbcommon-dev
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev qtkeychain-qt6-dev
  fonts-hosny-amiri qt6-translations-l10n
  dbus dbus-x11 gnome-keyring xvfb xauth ccache
)

install_packages() {
  local missing=()
  for p in "${APT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # Node.js may come from elsewhere on the machine; Debian's is the fallback.
  command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "== installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

install_npm() {
  mkdir -p "$BUILD/npm"
  if ! cmp -s "$ROOT/tools/npm/package-lock.json" "$BUILD/npm/package-lock.json" || [ ! -d "$BUILD/npm/node_modules" ]; then
    echo "== npm packages"
    cp "$ROOT/tools/npm/package.json" "$ROOT/tools/npm/package-lock.json" "$BUILD/npm/"
    (cd "$BUILD/npm" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  fi
}

# Unpacks each archive of the shared data folder once (again when it changed).
unpack_sources() {
  mkdir -p "$BUILD/sources"
  if [ ! -d "$SHARED/data" ]; then
    echo "== no content sources at $SHARED/data: the content builder uses the npm package alone"
    return 0
  fi
  for archive in "$SHARED"/data/*.tar.xz; do
    [ -e "$archive" ] || continue
    local name stamp
    name="$(basename "$archive" .tar.xz)"
    stamp="$BUILD/sources/.$name.unpacked"
    if [ ! -f "$stamp" ] || [ "$archive" -nt "$stamp" ]; then
      echo "== unpacking $name"
      rm -rf "${BUILD:?}/sources/$name"
      tar -xJf "$archive" -C "$BUILD/sources"
      touch "$stamp"
    fi
  done
}

configure_and_build() {
  echo "== building"
  # ccache keeps compiled objects across clean clones on the same machine.
  local launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
  # The precompiled header's defines and stamps would otherwise make every
  # object a ccache miss.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  # Paths below the checkout are hashed relative to it, and the working
  # folder is left out of the hash, so a fresh clone elsewhere (as CI makes)
  # hits the objects of an earlier one.
  export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=true
  cmake --build "$BUILD" --parallel
}

# Builds the content databases when they are missing or older than their sources.
build_content() {
  if [ -x "$BUILD/bin/kalimor-content" ]; then
    "$ROOT/scripts/build-content.sh" "$BUILD"
  fi
}

prepare() {
  install_packages
  install_npm
  unpack_sources
  configure_and_build
  build_content
}
