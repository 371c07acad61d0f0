#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# Runs every fuzz target for a given time (or number of runs), a few at a
# time, each on its own corpus folder kept from one campaign to the next
# and topped up at every run with the seeds it lacks (the data files the
# build makes, the test scenarios). As each target ends, its line (runs per
# second, total runs, coverage reached, whether it crashed) is added to the
# summary file; at the end the whole summary is printed, and the script
# fails when a target crashed.
#
# Usage: fuzz/run_all.sh [-t SECONDS] [-n RUNS] [-j JOBS] [-b FUZZ_BUILD] [-c CORPUS] [-s SUMMARY] [TARGET...]
#   -t  seconds per target at most (default 60)
#   -n  runs per target at most (default: no bound but the time)
#   -j  targets run at once (default: half the processors)
#   -b  the clang build with ALMADRIN_FUZZ=ON (default build-fuzz; configured
#       and built here when missing)
#   -c  the folder of the corpora (default fuzz-corpus)
#   -s  the summary file (default fuzz-summary.txt); logs and crash inputs
#       are kept beside it, in SUMMARY.logs/
# FUZZ_FLAGS adds libFuzzer options to every target. Copy the script before
# editing it while it runs: bash reads it as it goes.
set -eu
cd "$(dirname "$0")/.."
SECONDS_EACH=60
RUNS=-1
JOBS=$(( $(nproc) / 2 ))
[ "$JOBS" -ge 1 ] || JOBS=1
BUILD=build-fuzz
CORPUS=fuzz-corpus
SUMMARY=fuzz-summary.txt
while getopts t:n:j:b:c:s: option; do
  case $option in
    t) SECONDS_EACH=$OPTARG ;;
    n) RUNS=$OPTARG ;;
    j) JOBS=$OPTARG ;;
    b) BUILD=$OPTARG ;;
    c) CORPUS=$OPTARG ;;
    s) SUMMARY=$OPTARG ;;
    *) sed -n '10,19p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
# The loaders first, then what follows a load, then the whole editor.
TARGETS=${*:-"settings_fuzz load_file_fuzz tree_outline_fuzz tree_dictionary_fuzz tree_help_fuzz printer_font_fuzz image_fuzz
key_script_fuzz printer_render_fuzz reglo_text_fuzz glyph_table_fuzz settings_session_fuzz text_session_fuzz tree_edit_fuzz printer_pdf_fuzz
outline_fuzz keys_fuzz"}

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DALMADRIN_FUZZ=ON >/dev/null
fi
ninja -C "$BUILD" fuzz_targets printer_fonts images trees >/dev/null

# Seeds: the files each loader reads, as the build and the tests have them.
seed() {
  folder=$CORPUS/$1
  shift
  mkdir -p "$folder"
  for f in "$@"; do
    to=$folder/$(echo "$f" | tr / _)
    [ -f "$f" ] && [ ! -e "$to" ] && cp "$f" "$to"
  done
  return 0
}
# A tree input is its file's length in two bytes, then the file.
seedTree() {
  folder=$CORPUS/$1
  shift
  mkdir -p "$folder"
  for f in "$@"; do
    [ -f "$f" ] || continue
    [ -f "$folder/$(echo "$f" | tr / _)" ] && continue
    size=$(stat -c %s "$f")
    [ "$size" -lt 65536 ] || continue
    { printf "\\$(printf %03o $((size % 256)))\\$(printf %03o $((size / 256)))"; cat "$f"; } > "$folder/$(echo "$f" | tr / _)"
  done
  return 0
}
DATA=$BUILD/share/almadrin
seed settings_fuzz $(find tests/scenarios -name REGLAGE.VAR)
seed settings_session_fuzz $(find tests/scenarios -name REGLAGE.VAR)
seed load_file_fuzz $(find tests/scenarios -path '*drives*' -iname '*.TXT')
seed text_session_fuzz $(find tests/scenarios -path '*drives*' -iname '*.TXT')
for area in outline dictionary help; do
  seed tree_${area}_fuzz "$DATA"/lexique.dic "$DATA"/secours.aid $(find tests/scenarios -iname '*.PLN' -o -iname '*.DIC')
done
seedTree tree_edit_fuzz $(find tests/scenarios -iname '*.PLN')
seedTree outline_fuzz $(find tests/scenarios -iname '*.PLN')
seed printer_font_fuzz "$DATA"/*.FON $(find tests/scenarios -iname '*.FON')
seed image_fuzz "$DATA"/*.img
seed key_script_fuzz $(find tests/scenarios -name keys | head -200)
seed printer_render_fuzz $(find tests/scenarios -name printer.bin)
seed printer_pdf_fuzz $(find tests/scenarios -name printer.bin | head -100)
seed reglo_text_fuzz fuzz/seeds/reglo_text.txt
seed glyph_table_fuzz
seed keys_fuzz

# The files the targets write go to memory when it can be had.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
WORK=$SUMMARY.logs
rm -rf "$WORK"
mkdir -p "$WORK"
printf '%-22s %10s %12s %8s  %s\n' target runs/s runs coverage result >"$SUMMARY"
echo "logs in $WORK, each target's line added to $SUMMARY as it ends" >&2

# Inputs no longer than the files each loader takes, or than finds more:
# a settings record, a text or an image of 2 KiB, a printer font, a
# printer job, key script or reglo text of 1 KiB.
maxLength() {
  case $1 in
    settings_fuzz | settings_session_fuzz | load_file_fuzz | text_session_fuzz | image_fuzz) echo 2048 ;;
    printer_font_fuzz) echo 8400 ;;
    key_script_fuzz | printer_render_fuzz | printer_pdf_fuzz | reglo_text_fuzz) echo 1024 ;;
    *) echo 4096 ;;
  esac
}

# The line of a target's summary, from its log.
summarise() {
  target=$1
  log=$WORK/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  result=ok
  if ls "$WORK/$target"/crash-* "$WORK/$target"/leak-* "$WORK/$target"/timeout-* "$WORK/$target"/oom-* >/dev/null 2>&1 ||
     grep -q 'ERROR: \(libFuzzer\|AddressSanitizer\|UndefinedBehaviorSanitizer\)\|runtime error' "$log"; then
    result=CRASHED
  fi
  printf '%-22s %10s %12s %8s  %s\n' "$target" "${rate:-?}" "${runs:-?}" "${cov:-?}" "$result"
}

# Value profiles and the entropic schedule off: they cost the loaders half
# their runs a second. A smaller quarantine of freed memory and shorter
# allocation stacks for the address sanitiser: with its defaults the
# kernel hands the process fresh pages at every input.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=2}
run() {
  target=$1
  mkdir -p "$WORK/$target"
  # shellcheck disable=SC2086
  "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" -runs="$RUNS" -print_final_stats=1 \
    -max_len="$(maxLength "$target")" -use_value_profile=0 -entropic=0 -artifact_prefix="$WORK/$target/" \
    ${FUZZ_FLAGS:-} "$CORPUS/$target" >"$WORK/$target.log" 2>&1 || true
  summarise "$target" >>"$SUMMARY"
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

cat "$SUMMARY"
grep -q CRASHED "$SUMMARY" || exit 0
for target in $TARGETS; do
  for f in "$WORK/$target"/crash-* "$WORK/$target"/leak-* "$WORK/$target"/timeout-* "$WORK/$target"/oom-*; do
    [ -f "$f" ] && echo "== $target: $f"
  done
  grep -A30 'ERROR: \|runtime error' "$WORK/$target.log" | head -40 || true
done
exit 1
