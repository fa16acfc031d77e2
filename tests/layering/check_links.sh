#!/usr/bin/env bash
# Fails when a program built only on Qt-free libraries loads a Qt library: a Qt dependency that
# came in through a link rather than an include.
set -u
status=0
for program in "$@"; do
  if ! libs=$(ldd "$program" 2>&1); then
    echo "cannot list the libraries of $program: $libs"
    status=1
  elif qt=$(grep -E 'libQt[0-9A-Za-z]*' <<<"$libs"); then
    echo "$program loads Qt:"
    echo "$qt"
    status=1
  fi
done
[ $status -eq 0 ] && echo "no Qt library in $# Qt-free programs"
exit $status
