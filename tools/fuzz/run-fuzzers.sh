#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs them over their seed corpora.
#   tools/fuzz/run-fuzzers.sh [seconds] [target]    (default: 60 seconds each, every target)
# Targets are the folders of tools/fuzz/corpus/. Up to JOBS (default 4) run side by side; each
# writes build-fuzz/logs/<target>.log. New inputs collect in build-fuzz/corpus/<target>, and a
# failing input is kept as build-fuzz/findings/<target>/crash-* (or leak-*, timeout-*, oom-*).
# The build goes to build-fuzz/ (BUILD_DIR overrides). Exit status 1 when any target failed.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build-fuzz}
SECONDS_TO_RUN=${1:-60}
ONLY=${2:-}
JOBS=${JOBS:-4}
CXX=${FUZZ_CXX:-clang++-14}

if [ -n "$ONLY" ] && [ ! -d "$HERE/corpus/$ONLY" ]; then
  echo "no fuzz target '$ONLY'; targets: $(ls "$HERE/corpus" | tr '\n' ' ')" >&2
  exit 2
fi
TARGETS=${ONLY:-$(ls "$HERE/corpus")}

cmake -S "$HERE" -B "$BUILD" -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
programs=()
for t in $TARGETS; do programs+=("$t-fuzzer"); done
cmake --build "$BUILD" -j "$JOBS" --target "${programs[@]}" >/dev/null

run_one() {
  t=$1
  mkdir -p "$BUILD/corpus/$t" "$BUILD/findings/$t" "$BUILD/logs"
  dict=""
  [ -f "$HERE/dict/$t.dict" ] && dict="-dict=$HERE/dict/$t.dict"
  (cd "$BUILD/findings/$t" && ASAN_OPTIONS=detect_leaks=1 "$BUILD/$t-fuzzer" -max_total_time="$SECONDS_TO_RUN" \
     -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 ${dict:+"$dict"} \
     "$BUILD/corpus/$t" "$HERE/corpus/$t") >"$BUILD/logs/$t.log" 2>&1
}

failed=0
running=0
for t in $TARGETS; do
  run_one "$t" || true &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then wait -n || true; running=$((running - 1)); fi
done
wait

for t in $TARGETS; do
  log="$BUILD/logs/$t.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if grep -q "^==[0-9]*==ERROR\|check failed\|^SUMMARY: \|deadly signal\|ERROR: libFuzzer" "$log"; then
    failed=1
    echo "$t: FAILED after ${runs:-?} runs; see $log and $BUILD/findings/$t/"
  else
    echo "$t: ${runs:-?} runs, no findings"
  fi
done
exit $failed
