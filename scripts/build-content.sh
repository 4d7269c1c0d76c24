#!/usr/bin/env bash
# Builds the four content databases into the assets folder when any is missing
# or older than the builder, the schema files or the sources.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
OUT="$BUILD/assets/db"
STAMP="$OUT/.built"
if [ -f "$STAMP" ] && [ -z "$(find "$BUILD/bin/kalimor-content" "$ROOT/app/data/schema" "$BUILD/sources" "$BUILD/npm/node_modules/quran-json" -newer "$STAMP" -print -quit 2>/dev/null)" ]; then
  exit 0
fi
echo "== building the content databases"
"$BUILD/bin/kalimor-content" --sources "$BUILD/sources" --npm "$BUILD/npm/node_modules" --out "$OUT"
touch "$STAMP"
