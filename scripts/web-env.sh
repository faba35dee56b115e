# Sourced by the browser build's scripts: where Debian's emscripten keeps its writable cache
# (its own configuration freezes the read-only one), and the Node modules it runs with.
cache="${PIGMORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pigmora-web}"
export EM_CACHE="$cache/emcache"
export EM_FROZEN_CACHE=""
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
mkdir -p "$EM_CACHE"
