#!/bin/sh
# Builds the save-file fuzzer with clang and libFuzzer and runs it over the seed corpus.
#   tools/fuzz/run-save-fuzzer.sh [seconds]      (default 60)
# The build goes to build-fuzz/ (BUILD_DIR overrides); new inputs the fuzzer finds collect in
# build-fuzz/corpus, and a failing input is written to build-fuzz/ as crash-* or leak-*.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build-fuzz}
SECONDS_TO_RUN=${1:-60}
CXX=${FUZZ_CXX:-clang++-14}

cmake -S "$HERE" -B "$BUILD" -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "${JOBS:-4}"
mkdir -p "$BUILD/corpus"
cd "$BUILD"
exec ./save-fuzzer -max_total_time="$SECONDS_TO_RUN" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -dict="$HERE/save.dict" -print_final_stats=1 "$BUILD/corpus" "$HERE/corpus/save"
