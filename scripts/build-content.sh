#!/usr/bin/env bash
# Builds the four content databases into the assets folder when any is missing
# or older than the builder, the schema files, the Arabic normalisation and
# search tokenizer the builder links (they make the lookup keys and the
# full-text index), or the sources.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
OUT="$BUILD/assets/db"
STAMP="$OUT/.built"
DBS_PRESENT=1
for db in quran library tafsir dict; do [ -f "$OUT/$db.db" ] || DBS_PRESENT=0; done
if [ "$DBS_PRESENT" = 1 ] && [ -f "$STAMP" ] && [ -z "$(find "$BUILD/bin/kalimor-content" "$ROOT/app/data/schema" "$ROOT/app/data/arabic_normalize.cpp" "$ROOT/app/data/arabic_tokenizer.cpp" "$BUILD/sources" "$BUILD/npm/node_modules/quran-json" -newer "$STAMP" -print -quit 2>/dev/null)" ]; then
  exit 0
fi
echo "== building the content databases"
"$BUILD/bin/kalimor-content" --sources "$BUILD/sources" --npm "$BUILD/npm/node_modules" --out "$OUT"
touch "$STAMP"
