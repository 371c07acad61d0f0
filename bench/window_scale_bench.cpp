// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The window's picture of a full editing screen scaled to the sizes a
// desktop asks for, as every redraw of the window does: 640x480 (whole
// across), 1000x750, 1440x1080 (full HD) and 2880x2160 (a 4K desktop).
#include <benchmark/benchmark.h>

#include "frontends/host/framebuffer_image.h"
#include "frontends/host/sharp_bilinear.h"
#include "support/test_machine.h"
#include "text/text_display.h"

namespace {

void BM_SharpBilinear(benchmark::State& state) {
  EngineRig f;
  std::string text;
  for (int i = 0; i < 30; ++i) text += "Le texte remplit la fen\x88tre.\r";
  f.setText(text);
  redrawWindow(f.c());
  const Display& display = f.machine().display;
  Picture screen{display.pixelWidth(), Display::kPixelRows, framebufferPixels(display)};
  int width = int(state.range(0)), height = width * 3 / 4;
  for (auto _ : state) benchmark::DoNotOptimize(sharpBilinear(screen, width, height));
}
BENCHMARK(BM_SharpBilinear)->Arg(640)->Arg(1000)->Arg(1440)->Arg(2880)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
