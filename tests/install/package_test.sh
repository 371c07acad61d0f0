#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# The Debian package: built by cpack twice (the same bytes), its
# dependencies and files inspected with dpkg-deb and lintian, then unpacked
# and run from an empty folder.
# Usage: package_test.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail cpack; }
deb=$(ls "$work"/out/almadrin_*.deb)
sleep 1
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/again" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail cpack; }
cmp -s "$deb" "$work/again/$(basename "$deb")" || fail "two packages of one build differ"
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 ||
  { cat "$work/lintian"; fail "lintian"; }
dpkg-deb -e "$deb" "$work/control"
[ ! -e "$work/control/triggers" ] && [ ! -e "$work/control/postinst" ] || fail "the package runs ldconfig"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libsdl2-2.0-0 libncursesw6 libcairo2 zlib1g; do
  echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done
dpkg-deb -c "$deb" >"$work/files"
for file in ./usr/bin/editeur ./usr/bin/editeur101 ./usr/bin/utilitaires ./usr/libexec/almadrin/sdl.so \
            ./usr/share/almadrin/icones.img ./usr/share/man/man1/editeur.1.gz \
            ./usr/share/applications/almadrin-editeur.desktop ./usr/share/doc/almadrin/COPYING \
            ./usr/share/doc/almadrin/copyright ./usr/share/doc/almadrin/changelog.gz; do
  grep -q " $file\$" "$work/files" || fail "the package lacks $file"
done
dpkg-deb -x "$deb" "$work/root"
mkdir "$work/empty" && cd "$work/empty"
printf '{F9}{screen:help.txt}' >"$work/keys"
XDG_DATA_DIRS="$work/nowhere" "$work/root/usr/bin/editeur" --front=headless --keys="$work/keys" 2>"$work/err"
[ ! -s "$work/err" ] || fail "the unpacked editeur said: $(cat "$work/err")"
grep -q SECOURS help.txt || fail "the unpacked editeur shows no help"
echo "package test passed"
