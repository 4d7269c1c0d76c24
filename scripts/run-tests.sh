#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
prepare
cd "$BUILD"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
# The search figures on the real content (medians), printed before the tests.
if [ -f "$BUILD/assets/db/quran.db" ]; then
  echo "== search benchmark on the built content"
  KALIMOR_BENCH_DB_DIR="$BUILD/assets/db" "$BUILD/bin/search_bench" --benchmark_min_time=0.05 \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>&1 \
    | grep -E '^(Benchmark|BM_.*_median|search tab )' || true
fi
# The UI thread's cost of 1,000 saved-cell changes, and of one write of the record.
echo "== persistence benchmark"
"$BUILD/bin/persistence_bench" --benchmark_min_time=0.05 --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>&1 | grep -E '^(Benchmark|BM_.*_median)' || true
# The tafsir tab's load of surah 2 (an English and an Arabic commentary).
if [ -f "$BUILD/assets/db/tafsir.db" ]; then
  echo "== tafsir benchmark on the built content"
  KALIMOR_BENCH_DB_DIR="$BUILD/assets/db" "$BUILD/bin/tafsir_bench" --benchmark_min_time=0.05 \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>&1 | grep -E '^(Benchmark|BM_.*_median)' || true
fi
# The Quran reader on the built content: opening, far jumps, scroll frame
# times beside a plain list, and the memory of a pass through the whole Quran.
if [ -f "$BUILD/assets/db/quran.db" ]; then
  echo "== reader benchmark on the built content"
  "$BUILD/bin/reader_bench" "$BUILD/assets" 2>&1 | grep -E '^(reader|far jump|memory|tafsir tab|  \(whole)' \
    || echo "reader benchmark: did not finish cleanly"
  # The root study of the most frequent root: opening it and one filter keystroke.
  echo "== root study benchmark on the built content"
  "$BUILD/bin/roots_bench" "$BUILD/assets" 2>&1 | grep -E '^root study' \
    || echo "root study benchmark: did not finish cleanly"
  # The library readers: opening the Sira to its first frame and one in-book
  # search keystroke.
  echo "== readers benchmark on the built content"
  "$BUILD/bin/readers_bench" "$BUILD/assets" 2>&1 | grep -E '^readers' \
    || echo "readers benchmark: did not finish cleanly"
  # The command palette per keystroke while words are typed: its hit list
  # alone, and from the key to the painted list in the assembled program.
  echo "== command palette benchmark on the built content"
  "$BUILD/bin/palette_bench" "$BUILD/assets/db" 2>&1 | grep -E '^palette' \
    || echo "palette benchmark: did not finish cleanly"
  # Far jumps in the assembled program, from the key or click to the painted verse.
  echo "== far jump benchmark on the built content"
  "$BUILD/bin/far_jump_bench" 2>&1 | grep -E '^far jump' \
    || echo "far jump benchmark: did not finish cleanly"
fi
# Process start to the first painted frame of the restored workspace (its
# Quran tab shown, with 1, 3 and 5 saved tabs) beside a minimal Qt Quick
# window, the ratios and the spread over the tab counts with their goals, the
# peak memories, and a first start's content copy on its own.
if [ -f "$BUILD/assets/db/quran.db" ]; then
  echo "== start-up benchmark on the built content"
  "$BUILD/bin/startup_bench" 2>&1 | grep -E '^startup' || echo "start-up benchmark: did not finish cleanly"
fi
dbus-run-session -- bash "$ROOT/scripts/with-keyring.sh" ctest --output-on-failure --parallel "$(nproc)"
