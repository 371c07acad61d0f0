// The cost of a keystroke in the worst place: the start of a full text of
// 999 lines, where the whole tail moves and every line entry is adjusted.
#include <benchmark/benchmark.h>

#include "screen/key_table.h"
#include "support/test_machine.h"
#include "text/cursor.h"
#include "text/text_buffer.h"
#include "text/text_display.h"

namespace {

// 998 paragraphs of 16 letters and a last one: 16 980 bytes in 999 lines,
// so that one more letter still fits.
std::string fullText() {
  std::string text;
  for (int i = 0; i < 998; ++i) text += "abcdefgh ijklmno\r";
  return text + "abcdefghi\r";
}

void BM_KeyAtStartOfFullText(benchmark::State& state) {
  EngineRig f;
  Context& c = f.c();
  f.setText(fullText());
  redrawWindow(c);
  for (auto _ : state) {
    typeChar(c, 'x');  // insert, re-layout, redraw the row
    cursorLeft(c);     // and take it back out, as Backspace does
    deleteAtCursor(c);
  }
  state.SetLabel("one insertion and one deletion per iteration");
}
BENCHMARK(BM_KeyAtStartOfFullText)->Unit(benchmark::kMicrosecond);

void BM_RedrawWindow(benchmark::State& state) {
  EngineRig f;
  f.setText(fullText());
  for (auto _ : state) redrawWindow(f.c());
}
BENCHMARK(BM_RedrawWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
