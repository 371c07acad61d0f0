#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# The Debian source package as a maintainer builds it: dpkg-buildpackage in
# two folders from the same files gives the same packages (the programs
# and their debug symbols), lintian finds no error or warning, the programs
# are hardened, and the package installs, runs and purges cleanly.
# Usage: debian_source_test.sh SOURCE_DIR
set -eu
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
for copy in a b; do
  mkdir -p "$work/$copy/almadrin-$version"
  git -C "$source" ls-files -z | (cd "$source" && tar --null -T - -c) | tar -x -C "$work/$copy/almadrin-$version"
done
(cd "$work/a/almadrin-$version" && dpkg-buildpackage -us -uc -b >"$work/a.log" 2>&1) &
first=$!
(cd "$work/b/almadrin-$version" && dpkg-buildpackage -us -uc -b >"$work/b.log" 2>&1) || { tail -30 "$work/b.log"; fail "dpkg-buildpackage"; }
wait $first || { tail -30 "$work/a.log"; fail "dpkg-buildpackage"; }

deb="$work/a/almadrin_${version}_amd64.deb"
[ -f "$deb" ] && [ -f "$work/a/almadrin-dbgsym_${version}_amd64.deb" ] || fail "no package and debug symbols: $(ls "$work/a")"
for package in "$work"/a/*.deb; do
  cmp -s "$package" "$work/b/$(basename "$package")" || fail "$(basename "$package") differs between two builds"
done

lintian --fail-on error,warning "$work"/a/*.changes >"$work/lintian" 2>&1 ||
  { cat "$work/lintian"; fail "lintian"; }
cat "$work/lintian"

dpkg-deb -x "$deb" "$work/root"
for program in editeur editeur101 utilitaires reglo glyphor almadrin-convert almadrin-print; do
  readelf -d "$work/root/usr/bin/$program" | grep -q 'FLAGS.*BIND_NOW' || fail "$program is not bound at once"
  readelf -W --dyn-syms "$work/root/usr/bin/$program" | grep -q '__stack_chk_fail' || fail "$program has no stack protector"
done
readelf -W --dyn-syms "$work/root/usr/bin/editeur" | grep -q '_chk@' || fail "editeur uses no checked functions"

# Installed and purged as a user's package manager does (root only).
[ "$(id -u)" = 0 ] || { echo "not root: the install and purge are not tried"; exit 0; }
dpkg -i "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "dpkg -i"; }
/usr/bin/editeur --version | grep -q "$version" || fail "the installed editeur gives no version"
dpkg --purge almadrin >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "dpkg --purge"; }
[ ! -e /usr/bin/editeur ] && [ ! -e /usr/share/doc/almadrin ] || fail "files left after the purge"
echo "Debian source package test passed"
