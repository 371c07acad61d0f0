#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# The host boundary: every engine source (the files given) ends its
# includes with app/no_host.h, which poisons the host's services for the
# rest of the file. Any other source of src/ that includes it does so last
# too, and no header includes it (it would poison the files that include
# that header). Tables included for their X macros (.def) may follow it.
# Usage: tools/check_host_boundary.sh ENGINE_SOURCE...
set -eu
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || { echo "usage: $0 ENGINE_SOURCE..." >&2; exit 2; }

# The file's last #include of a header, without its spaces.
lastInclude() {
  grep -E '^[[:space:]]*#[[:space:]]*include' "$1" | grep -v '\.def"' | tail -n 1 | tr -d '[:space:]'
}
bad=0
endsWithNoHost() {
  [ "$(lastInclude "$1")" = '#include"app/no_host.h"' ] && return 0
  echo "$1: its last include is not app/no_host.h"
  bad=1
}
for f in "$@"; do endsWithNoHost "$f"; done
for f in $(grep -rlE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"app/no_host\.h"' src); do
  case $f in
    *.h) echo "$f: a header includes app/no_host.h"; bad=1 ;;
    *) endsWithNoHost "$f" ;;
  esac
done
[ "$bad" -eq 0 ] && echo "$# engine sources and every other includer end with app/no_host.h"
exit "$bad"
