// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Justification and compression of a text that fills the document area,
// at page width 78.
#include <benchmark/benchmark.h>

#include <string>

#include "support/test_machine.h"
#include "text/page_layout.h"

namespace {

// Paragraphs of 3 to 9 lines of words of varied lengths, with double
// spaces after the sentences, cut to `size` bytes with the final return.
std::string paragraphs(size_t size) {
  const char* words[] = {"le",  "traitement", "de", "texte", "en",      "mode", "graphique", "a",
                         "ses", "usages.",    "Et", "ses",   "raisons", "que",  "l'on",      "connait."};
  std::string s;
  for (int p = 0; s.size() < size; ++p) {
    int n = 40 + 13 * p % 70;
    for (int w = 0; w < n; ++w) {
      std::string word = words[(w * 7 + p) % 16];
      s += word + (w + 1 == n ? "" : word.back() == '.' ? "  " : " ");
    }
    s += '\r';
  }
  s.resize(size - 1);
  return s + '\r';
}

void run(benchmark::State& state, const std::string& text, void (*command)(Context&)) {
  EngineRig rig;
  for (auto _ : state) {
    state.PauseTiming();
    rig.setText(text);
    state.ResumeTiming();
    command(rig.c());
  }
  state.counters["bytes after"] = double(rig.text().size());
}

// Full: every space justification would insert is refused ("PLUS DE PLACE").
void BM_JustifyFullText(benchmark::State& state) { run(state, paragraphs(16990), justifyText); }
// Room left for every insertion: the text grows to nearly full.
void BM_JustifyTextWithRoom(benchmark::State& state) { run(state, paragraphs(15500), justifyText); }
void BM_CompressFullText(benchmark::State& state) { run(state, paragraphs(16990), compressSpaces); }

BENCHMARK(BM_JustifyFullText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JustifyTextWithRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressFullText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
