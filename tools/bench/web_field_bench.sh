#!/bin/bash
# The liquid surface's field in the browser's WebAssembly, with and without its vector lanes,
# against the native build, on one core: tools/bench/web_field_bench.cpp built three ways and
# run ROUNDS times each in turn (node for the WebAssembly), printing each build's quickest.
#
#   tools/bench/web_field_bench.sh [rounds]     (5; run under taskset -c N for one core)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
ROUNDS=${1:-5}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
SOURCES=("$ROOT/tools/bench/web_field_bench.cpp" "$ROOT/engine/render/MetaballField.cpp" "$ROOT/engine/runtime/ParallelFor.cpp")
FLAGS=(-std=c++20 -O3 -fno-trapping-math -fno-math-errno -DNDEBUG -I"$ROOT")
g++ "${FLAGS[@]}" "${SOURCES[@]}" -o "$WORK/native" -lpthread
# shellcheck source=/dev/null
. "$ROOT/scripts/web-env.sh" >/dev/null
em++ "${FLAGS[@]}" -I"$ROOT/web/shims" -sENVIRONMENT=node "${SOURCES[@]}" -o "$WORK/scalar.js" 2>/dev/null
em++ "${FLAGS[@]}" -I"$ROOT/web/shims" -sENVIRONMENT=node -msimd128 -mnontrapping-fptoint "${SOURCES[@]}" \
  -o "$WORK/lanes.js" 2>/dev/null
# This emscripten's loader fetches its .wasm through node's fetch when there is one, which
# takes no file paths.
run() { case $1 in native) "$WORK/native" ;; *) node --no-experimental-fetch "$WORK/$1.js" ;; esac; }
for ((r = 0; r < ROUNDS; ++r)); do
  for build in native scalar lanes; do echo "$build $(run $build)"; done
done | awk '{ ms = $(NF - 5) + 0; if (!($1 in best) || ms < best[$1]) { best[$1] = ms; line[$1] = $0 } }
            END { for (b in line) print line[b] }' | sort
