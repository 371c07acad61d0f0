// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Reading a full editing screen back as text, in the 80-column mode 6 and
// the 40-column mode 4 (what every scenario and screen capture does).
#include <benchmark/benchmark.h>

#include "frontends/host/screen_text.h"
#include "platform/rom_font.h"
#include "support/test_machine.h"
#include "text/text_display.h"

namespace {

void BM_ScreenText(benchmark::State& state, const Edition& edition) {
  EngineRig f(edition);
  std::string text;
  for (int i = 0; i < 30; ++i) text += "Le texte remplit la fen\x88tre.\r";
  f.setText(text);
  redrawWindow(f.c());
  for (auto _ : state) benchmark::DoNotOptimize(screenText(f.machine().display, kRomFont));
}
BENCHMARK_CAPTURE(BM_ScreenText, mode6, edition102())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScreenText, mode4, edition101())->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
