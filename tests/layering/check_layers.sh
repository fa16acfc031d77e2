#!/usr/bin/env bash
# Fails when a Qt-free folder includes a Qt header (Q*, qt*/ or <Qt...>).
set -u
root=$1
qt_free=(src/engine src/views3d src/flat src/shell src/library src/market src/guides
         src/platform/math src/platform/files src/platform/texture src/platform/runtime src/platform/scene
         src/platform/input src/platform/prefs src/platform/web app/skintool)
hits=$(cd "$root" && grep -rnE '^\s*#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/|q[a-z]+\.h)' "${qt_free[@]}" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "Qt headers in Qt-free folders:"
  echo "$hits"
  exit 1
fi
echo "no Qt header in ${#qt_free[@]} Qt-free folders"
