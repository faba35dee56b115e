#!/usr/bin/env bash
# Everything the browser build and its test need, from the package registries only:
#   - Debian's emscripten, chromium and dpkg-dev (for apt-get source), with the native
#     packages of scripts/install-deps.sh (the header-only libraries are copied from them);
#   - SDL2, SDL2_ttf, FreeType, SDL2_image, SDL2_mixer and Box2D built for emscripten from
#     Debian's source packages with cmake/web-deps/, once, into a cache folder outside the
#     clone keyed by their versions and the recipe (rebuilt only when that folder is missing);
#   - the browser test's client (tests/web/package-lock.json) into tests/web/node_modules.
# Prints the prefix of the built libraries on its last line.
#
# PIGMORA_WEB_CACHE sets the cache folder (default ~/.cache/pigmora-web); JOBS the parallel
# compiles.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

# Source package versions of Debian bookworm: the cache key, and what apt-get source fetches.
sources=(
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-mixer=2.6.2+dfsg-2
  freetype=2.12.1+dfsg-5+deb12u4
  box2d=2.4.1-3
)

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else sudo="need-root"; fi
fi
as_root() {
  if [ "$sudo" = need-root ]; then
    echo "error: need root or sudo to run: $*" >&2
    exit 1
  fi
  $sudo "$@"
}

bash "$root/scripts/install-deps.sh" >&2

packages=(emscripten chromium dpkg-dev)
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The test client, as locked.
if [ ! -f "$root/tests/web/node_modules/.package-lock.json" ] ||
   [ "$root/tests/web/package-lock.json" -nt "$root/tests/web/node_modules/.package-lock.json" ]; then
  echo "Installing the browser test client (npm ci in tests/web)" >&2
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error >&2)
fi

key="$( { printf '%s\n' "${sources[@]}"; emcc --version 2>/dev/null | head -1;
          cat "$root"/cmake/web-deps/CMakeLists.txt "$root"/cmake/web-deps/*/*; } | sha256sum | cut -c1-16)"
source "$root/scripts/web-env.sh"
prefix="$cache/deps-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# Debian's source packages need a deb-src line.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
  echo "Adding a deb-src line for bookworm (/etc/apt/sources.list.d/pigmora-web-src.sources)" >&2
  printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm" "Components: main" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
    as_root tee /etc/apt/sources.list.d/pigmora-web-src.sources >/dev/null
  as_root apt-get update -qq
fi

work="$(mktemp -d "$cache/build-XXXXXX")"
trap 'rm -rf "$work"' EXIT
echo "Building the browser build's libraries once into $prefix" >&2
start=$(date +%s)
mkdir -p "$work/src"
(cd "$work/src" && apt-get source -qq "${sources[@]}" >/dev/null 2>"$work/apt-source.log") || {
  cat "$work/apt-source.log" >&2
  echo "error: apt-get source failed" >&2
  exit 1
}
# Folder names the recipe looks for.
for pair in libsdl2-ttf:SDL2_TTF libsdl2-image:SDL2_IMAGE libsdl2-mixer:SDL2_MIXER libsdl2:SDL2 freetype:FREETYPE box2d:BOX2D; do
  from="${pair%%:*}"
  to="${pair##*:}"
  dir=$(find "$work/src" -maxdepth 1 -type d -name "$from-[0-9]*" | head -1)
  [ -n "$dir" ] || { echo "error: no unpacked $from in $work/src" >&2; exit 1; }
  mv "$dir" "$work/src/$to-${dir##*/$from-}"
done
emcmake cmake -S "$root/cmake/web-deps" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DWEB_SOURCES="$work/src" \
  -DCMAKE_INSTALL_PREFIX="$work/prefix" >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || { tail -50 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
# Header-only libraries from the host's packages.
cp -r /usr/include/nlohmann /usr/include/tweeny /usr/include/CLI "$work/prefix/include/"
touch "$work/prefix/.complete"
rm -rf "$prefix"
mv "$work/prefix" "$prefix"
echo "Built in $(($(date +%s) - start)) s" >&2
echo "$prefix"
