// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The cost of a keystroke with its redraw, in the worst place (the start of
// a full text of 999 lines, where the whole tail moves and every line entry
// is adjusted), at the end of a text, and where it re-wraps a paragraph; and
// the cost of redrawing the whole text window. "per_key" is the time of one
// key: each iteration types a letter and takes it back out.
#include <benchmark/benchmark.h>

#include "support/test_machine.h"
#include "text/cursor.h"
#include "text/text_buffer.h"
#include "text/text_display.h"
#include "word_paragraphs.h"

namespace {

// 998 paragraphs of 16 letters and a last one: 16 980 bytes in 999 lines,
// so that one more letter still fits.
std::string fullText() {
  std::string text;
  for (int i = 0; i < 998; ++i) text += "abcdefgh ijklmno\r";
  return text + "abcdefghi\r";
}

void perKey(benchmark::State& state) {
  state.counters["per_key"] =
      benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Types a letter at the cursor and takes it back out, as Backspace does.
void typeAndTakeBack(benchmark::State& state, Context& c) {
  for (auto _ : state) {
    typeChar(c, 'x');
    cursorLeft(c);
    deleteAtCursor(c);
  }
  perKey(state);
}

void BM_KeyAtStartOfFullText(benchmark::State& state) {
  EngineRig f;
  f.setText(fullText());
  redrawWindow(f.c());
  typeAndTakeBack(state, f.c());
}
BENCHMARK(BM_KeyAtStartOfFullText)->Unit(benchmark::kMicrosecond);

void BM_KeyAtEndOfText(benchmark::State& state) {
  EngineRig f;
  f.setText(wordParagraphs(2000) + "\r");
  Context& c = f.c();
  redrawWindow(c);
  cursorEnd(c);
  typeAndTakeBack(state, c);
}
BENCHMARK(BM_KeyAtEndOfText)->Unit(benchmark::kMicrosecond);

// Paragraphs of words that fill their lines, so that a letter at the start
// pushes a word down on every line of the first paragraph.
void BM_KeyRewrapsParagraph(benchmark::State& state) {
  EngineRig f;
  f.setText(wordParagraphs(16000) + "\r");
  Context& c = f.c();
  redrawWindow(c);
  Pos second = c.lines.entry(1);
  typeChar(c, 'x');
  if (c.lines.entry(1) == second + 1) state.SkipWithError("the letter did not re-wrap the paragraph");
  cursorLeft(c);
  deleteAtCursor(c);
  typeAndTakeBack(state, c);
}
BENCHMARK(BM_KeyRewrapsParagraph)->Unit(benchmark::kMicrosecond);

void BM_RedrawWindow(benchmark::State& state) {
  EngineRig f;
  f.setText(fullText());
  for (auto _ : state) redrawWindow(f.c());
}
BENCHMARK(BM_RedrawWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
