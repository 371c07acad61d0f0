#!/bin/bash
# Runs every fuzz target for a given time, a few at a time, each on its own
# corpus folder that is kept from one campaign to the next (seeded, the
# first time, from the data files the build makes and the test scenarios).
# At the end it prints, per target, the runs per second, the total runs,
# the coverage reached and whether it crashed; it fails when one did.
#
# Usage: fuzz/run_all.sh [-t SECONDS] [-j JOBS] [-b FUZZ_BUILD] [-c CORPUS] [TARGET...]
#   -t  seconds per target (default 60)
#   -j  targets run at once (default: half the processors)
#   -b  the clang build with ALMADRIN_FUZZ=ON (default build-fuzz; configured
#       and built here when missing)
#   -c  the folder of the corpora (default fuzz-corpus)
# FUZZ_FLAGS adds libFuzzer options to every target (-entropic=0, say).
set -eu
cd "$(dirname "$0")/.."
SECONDS_EACH=60
JOBS=$(( $(nproc) / 2 ))
[ "$JOBS" -ge 1 ] || JOBS=1
BUILD=build-fuzz
CORPUS=fuzz-corpus
while getopts t:j:b:c: option; do
  case $option in
    t) SECONDS_EACH=$OPTARG ;;
    j) JOBS=$OPTARG ;;
    b) BUILD=$OPTARG ;;
    c) CORPUS=$OPTARG ;;
    *) sed -n '8,15p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
TARGETS=${*:-"settings_fuzz load_file_fuzz tree_fuzz printer_font_fuzz image_fuzz key_script_fuzz printer_render_fuzz
reglo_text_fuzz glyph_table_fuzz outline_fuzz keys_fuzz"}

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DALMADRIN_FUZZ=ON >/dev/null
fi
ninja -C "$BUILD" fuzz_targets >/dev/null

# Seeds: the files each loader reads, as the build and the tests have them.
seed() {
  folder=$CORPUS/$1
  shift
  [ -d "$folder" ] && return
  mkdir -p "$folder"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$folder/$(echo "$f" | tr / _)"; done
  return 0
}
# A tree input is its file's length in two bytes, then the file.
seedTree() {
  folder=$CORPUS/$1
  shift
  [ -d "$folder" ] && return
  mkdir -p "$folder"
  for f in "$@"; do
    [ -f "$f" ] || continue
    size=$(stat -c %s "$f")
    [ "$size" -lt 65536 ] || continue
    { printf "\\$(printf %03o $((size % 256)))\\$(printf %03o $((size / 256)))"; cat "$f"; } > "$folder/$(echo "$f" | tr / _)"
  done
}
seed settings_fuzz $(find tests/scenarios -name REGLAGE.VAR)
seed load_file_fuzz $(find tests/scenarios -path '*drives*' -iname '*.TXT')
seedTree tree_fuzz "$BUILD"/data/lexique.dic "$BUILD"/data/secours.aid $(find tests/scenarios -iname '*.PLN' -o -iname '*.DIC')
seedTree outline_fuzz $(find tests/scenarios -iname '*.PLN')
seed printer_font_fuzz "$BUILD"/data/*.FON $(find tests/scenarios -iname '*.FON')
seed image_fuzz "$BUILD"/data/*.img
seed key_script_fuzz $(find tests/scenarios -name keys | head -200)
seed printer_render_fuzz $(find tests/scenarios -name printer.bin)
seed reglo_text_fuzz fuzz/seeds/reglo_text.txt
seed glyph_table_fuzz
seed keys_fuzz

# The files the targets write go to memory when it can be had.
WORK=$(mktemp -d "${TMPDIR:-/tmp}/almadrin-fuzz-XXXXXX")
[ -d /dev/shm ] && export TMPDIR=/dev/shm
trap 'rm -rf "$WORK"' EXIT
echo "logs in $WORK while the targets run" >&2

# Inputs no longer than the files each loader takes (a text of up to 2 KiB:
# a longer one costs its square in byte moves and finds nothing more).
maxLength() {
  case $1 in
    settings_fuzz | load_file_fuzz | image_fuzz) echo 2048 ;;
    printer_font_fuzz) echo 8400 ;;
    *) echo 4096 ;;
  esac
}

run() {
  target=$1
  mkdir -p "$WORK/$target"
  # shellcheck disable=SC2086
  "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -max_len="$(maxLength "$target")" \
    -artifact_prefix="$WORK/$target/" \
    ${FUZZ_FLAGS:-} "$CORPUS/$target" >"$WORK/$target.log" 2>&1 || true
}
running=0
for target in $TARGETS; do
  run "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then
    wait -n 2>/dev/null || wait
    running=$((running - 1))
  fi
done
wait

failed=0
printf '%-20s %12s %14s %8s  %s\n' target runs/s runs coverage result
for target in $TARGETS; do
  log=$WORK/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  result=ok
  if ls "$WORK/$target"/crash-* "$WORK/$target"/leak-* "$WORK/$target"/timeout-* "$WORK/$target"/oom-* >/dev/null 2>&1 ||
     grep -q 'ERROR: \(libFuzzer\|AddressSanitizer\|UndefinedBehaviorSanitizer\)\|runtime error' "$log"; then
    result="CRASHED (see below)"
    failed=1
  fi
  printf '%-20s %12s %14s %8s  %s\n' "$target" "${rate:-?}" "${runs:-?}" "${cov:-?}" "$result"
done
if [ "$failed" -ne 0 ]; then
  for target in $TARGETS; do
    for f in "$WORK/$target"/crash-* "$WORK/$target"/leak-* "$WORK/$target"/timeout-* "$WORK/$target"/oom-*; do
      [ -f "$f" ] || continue
      mkdir -p fuzz-crashes
      cp "$f" "fuzz-crashes/$target-$(basename "$f")"
      echo "== $target: $f (kept in fuzz-crashes/)"
    done
    grep -A30 'ERROR: \|runtime error' "$WORK/$target.log" | head -40 || true
  done
fi
exit $failed
