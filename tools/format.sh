#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# Formats the C++ sources the repository holds with .clang-format (Debian's
# clang-format). With --check it rewrites nothing: it names the files that
# differ from the format and fails when there is one.
# Usage: tools/format.sh [--check]
set -eu
cd "$(dirname "$0")/.."
case ${1:-} in
  --check)
    differ=$(git ls-files -z '*.cpp' '*.h' |
      xargs -0 -n 16 -P "$(nproc)" sh -c 'for f; do clang-format "$f" | cmp -s - "$f" || echo "$f"; done' sh)
    if [ -n "$differ" ]; then
      echo "$differ"
      echo "$(echo "$differ" | wc -l) files differ from .clang-format: tools/format.sh rewrites them"
      exit 1
    fi
    echo "every source is formatted" ;;
  "") git ls-files -z '*.cpp' '*.h' | xargs -0 -n 16 -P "$(nproc)" clang-format -i ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
