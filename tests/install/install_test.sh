#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# The installed package as a user meets it: installed into a prefix that is
# then moved, run from an empty folder, its data found beside it or through
# XDG_DATA_DIRS (and said when missing), its command line, its modules
# (a headless run links only the C and C++ runtime), its manual pages and
# desktop entries. Usage: install_test.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/prefix"
p="$work/prefix"
mkdir "$work/empty"
cd "$work/empty"

# Icons, start-up picture and help, found beside the moved programs.
printf '{screen:start.txt}{F9}{screen:help.txt}' >"$work/keys"
"$p/bin/editeur" --front=headless --keys="$work/keys" 2>"$work/err" || fail "editeur exit $?"
[ ! -s "$work/err" ] || fail "editeur said: $(cat "$work/err")"
grep -q "L'ALMADRIN" start.txt || fail "no title line at start"
tail -n 4 start.txt | grep -q P || fail "no icons painted at start"
grep -q SECOURS help.txt || fail "F9 shows no help"
[ -z "$(ls -A | grep -v '^start.txt$\|^help.txt$')" ] || fail "files left in the working folder: $(ls -A)"

# The data through XDG_DATA_DIRS, and missing data said once.
mkdir -p "$work/bare"
cp -r "$p/bin" "$p/libexec" "$work/bare/"
XDG_DATA_DIRS="$p/share" "$work/bare/bin/editeur" --front=headless --keys="$work/keys" 2>"$work/err"
[ ! -s "$work/err" ] || fail "with XDG_DATA_DIRS editeur said: $(cat "$work/err")"
XDG_DATA_DIRS="$work/nowhere" "$work/bare/bin/editeur" --front=headless --keys="$work/keys" 2>"$work/err"
[ "$(grep -c 'found neither' "$work/err")" = 1 ] || fail "missing data not said once: $(cat "$work/err")"
grep -q 'icones.img' "$work/err" || fail "the missing icons are not named"

# editeur FILE, as Ramener un fichier: the name in the frame, the text.
printf 'Cher ami,\r' >"$work/LETTRE.TXT"
printf '' >"$work/nokeys"
"$p/bin/editeur" --front=headless --keys="$work/nokeys" --screen=file.txt "$work/LETTRE.TXT"
sed -n 2p file.txt | grep -q 'LETTRE' || fail "LETTRE not in the frame"
sed -n 3p file.txt | grep -q 'Cher ami,' || fail "the text of LETTRE not shown"

# The command line: --version everywhere; bad options named, exit 2.
for program in editeur editeur101 utilitaires reglo glyphor almadrin-convert almadrin-print; do
  "$p/bin/$program" --version | grep -q "^$program (Almadrin) " || fail "$program --version"
done
expect_2() {
  set +e
  "$@" >/dev/null 2>"$work/err"
  status=$?
  set -e
  [ "$status" = 2 ] || fail "$* gave exit $status"
}
expect_2 "$p/bin/editeur" --bogus
grep -q -- "'--bogus'" "$work/err" || fail "the unknown option is not named"
expect_2 "$p/bin/editeur" --scale=9
grep -q -- "--scale" "$work/err" || fail "the bad value's option is not named"
expect_2 "$p/bin/editeur" --front=headless
grep -q -- "--keys" "$work/err" || fail "headless without --keys is not explained"
expect_2 "$p/bin/utilitaires" LETTRE.TXT

# A headless program needs no library beyond the C and C++ runtime (the
# dynamic loader is the C library's own: position-independent code reaches
# thread-local storage through it); the modules load into every program
# that may use them.
for program in editeur editeur101 utilitaires reglo glyphor; do
  needed=$(readelf -d "$p/bin/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
  for library in $needed; do
    case $library in
      libc.so.6 | ld-linux*.so.* | libgcc_s.so.1 | libm.so.6 | libstdc++.so.6) ;;
      *) fail "$program needs $library" ;;
    esac
  done
  "$p/bin/$program" --front=terminal --keys="$work/nokeys" </dev/null 2>"$work/err" || true
  grep -q "needs a terminal" "$work/err" || fail "$program: terminal module: $(cat "$work/err")"
done
"$p/bin/editeur" --front=headless --keys="$work/nokeys" --shot=shot.png
[ "$(head -c 4 shot.png | tail -c 3)" = PNG ] || fail "no PNG through the cairo module"
# zlib, loaded at the first PDF, compresses its pages.
printf 'Lettre{F7}{Down}{Enter}' >"$work/print"
"$p/bin/editeur" --front=headless --keys="$work/print" --printer=pdf:"$work/pdf" 2>/dev/null
grep -aq FlateDecode "$work/pdf/texte-1.pdf" || fail "the PDF pages are not compressed"

# Manual pages render; desktop entries and software centres' metainfo are
# valid.
for page in "$p"/share/man/man1/*.1.gz; do
  out=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man $page"
  [ -z "$out" ] || fail "man $page warns: $out"
done
[ "$(ls "$p"/share/man/man1 | wc -l)" = 7 ] || fail "not every manual page is installed"
desktop-file-validate "$p"/share/applications/*.desktop || fail "desktop entries"
[ "$(ls "$p"/share/metainfo/*.metainfo.xml | wc -l)" = 2 ] || fail "not every metainfo file is installed"
appstreamcli validate --pedantic --no-net "$p"/share/metainfo/*.metainfo.xml || fail "metainfo"
[ -f "$p/share/icons/hicolor/48x48/apps/almadrin.png" ] || fail "no application icon"
[ -f "$p/share/doc/almadrin/COPYING" ] || fail "no licence"
for page in fr en; do
  [ -f "$p/share/doc/almadrin/guide/$page.html" ] || fail "no guide in $page"
done
[ -f "$p/share/doc/almadrin/guide/lettre.png" ] || fail "the guide has no pictures"
echo "install test passed"
