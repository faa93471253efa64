#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-3.0-or-later
# Installs a build tree into an empty prefix, then checks what a user of that prefix gets: only
# the public headers, a consumer project that builds and runs against libglintar found through
# its CMake package and through pkg-config, and programs and the Designer plugin that find the
# installed library. Run by root and by a user alike (tests/CMakeLists.txt runs both).
#   check-install.sh <build-dir> <scratch-dir>
# CONSUMER_FLAGS (environment) is passed to the consumer's compiler and linker, so a sanitized
# build is checked with a sanitized consumer.
set -euo pipefail
build=$1
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
flags=${CONSUMER_FLAGS:-}

rm -rf "$scratch"
mkdir -p "$scratch"
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "check-install: $*" >&2; exit 1; }

lib=$(find "$prefix" -name 'libglintar.so.1' -print -quit)
[ -n "$lib" ] || fail "no libglintar.so.1 under $prefix"
libdir=$(dirname "$lib")

headers=$(cd "$prefix/include/Glintar" && ls | tr '\n' ' ')
[ "$headers" = "ControlRegistry.h Glintar.h PropertyBag.h glintar_export.h " ] ||
  fail "installed headers are: $headers"
# The headers are the library's own: nothing in them names the program it was made for.
! grep -il 'orvane' "$prefix/include/Glintar/"* || fail "the public headers above name Orvane"

consumer() { # <name> <extra cmake arguments...>
  local dir="$scratch/$1"
  shift
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" "$@" >/dev/null
  cmake --build "$dir" >/dev/null
}

consumer by-package -DCMAKE_PREFIX_PATH="$prefix"
QT_QPA_PLATFORM=offscreen "$scratch/by-package/glintar_consumer"

PKG_CONFIG_PATH="$libdir/pkgconfig" consumer by-pkg-config -DCONSUMER_USE_PKG_CONFIG=ON
QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$libdir" "$scratch/by-pkg-config/glintar_consumer"

# The installed programs and the Designer plugin load the installed library through their run
# path, with nothing set in the environment.
[ -x "$prefix/bin/orvane" ] || fail "no orvane under $prefix/bin"
plugin=$(find "$prefix" -name 'libglintar_designer_plugin.so' -print -quit)
[ -n "$plugin" ] || fail "no Designer plugin under $prefix"
for program in "$prefix"/bin/* "$plugin"; do
  ldd "$program" | grep -q 'libglintar' || continue
  resolved=$(env -u LD_LIBRARY_PATH ldd "$program" | awk '/libglintar/ { print $3 }')
  [ "$resolved" -ef "$lib" ] || fail "$(basename "$program") loads libglintar from '$resolved'"
done
# The style designer is installed as a program a user can ask about.
designer="$prefix/bin/glintar-style-designer"
[ "$("$designer" --version)" = "glintar-style-designer 1.0.0" ] || fail "designer --version"
"$designer" --help | grep -q -- '--gallery' || fail "designer --help lists no --gallery"

echo "check-install: the installed Glintar is usable from $prefix"
