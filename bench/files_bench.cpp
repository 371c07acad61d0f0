// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Loading and saving a full text: 16 989 bytes read into an empty document
// (16 990 bytes with its final carriage return), inserted byte by byte, and
// written back through the atomic replace (write beside, flush, rename).
// The DOS names of folders of long host names ("fichier long numero N.txt")
// at several sizes, fitted to the size (n log n).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "files/area_loader.h"
#include "files/file_access.h"
#include "platform/dos_names.h"
#include "support/test_machine.h"
#include "text/edit_screen.h"
#include "word_paragraphs.h"

namespace {

constexpr size_t kFileBytes = 16989;

std::string fullText() { return wordParagraphs(kFileBytes); }

struct Fixture {
  Fixture() { run.driveA().write("FULL.TXT", fullText()); }
  Pos name() { return placeName(run.c(), "A:FULL.TXT"); }
  EditorRun run{""};
};

// With `redraw`, what the user waits for after choosing the file: the
// load, then the editing screen laid out and drawn again.
void BM_LoadFullText(benchmark::State& state, bool redraw) {
  Fixture f;
  Context& c = f.run.c();
  for (auto _ : state) {
    state.PauseTiming();
    startDocument(c);
    state.ResumeTiming();
    loadTextFile(c, f.name());
    if (redraw) enterEditScreen(c);
  }
  if (c.doc().end() - c.doc().start() != kFileBytes + 1) state.SkipWithError("the text was not loaded whole");
}
BENCHMARK_CAPTURE(BM_LoadFullText, alone, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFullText, thenRedraw, true)->Unit(benchmark::kMillisecond);

void BM_SaveFullText(benchmark::State& state) {
  Fixture f;
  Context& c = f.run.c();
  startDocument(c);
  loadTextFile(c, f.name());
  Pos name = placeName(c, "A:SAVED.TXT");
  std::filesystem::path saved = f.run.driveA().path() / "SAVED.TXT";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(saved);  // a new file: no question to answer
    state.ResumeTiming();
    writeFile(c, name, c.doc().start(), Pos(c.doc().end() - 1));
  }
  if (std::filesystem::file_size(saved) != kFileBytes) state.SkipWithError("the text was not saved whole");
}
BENCHMARK(BM_SaveFullText)->Unit(benchmark::kMillisecond);

// The folder's names as it lists them, worked out from them.
void BM_ShortNamesOfLongHostNames(benchmark::State& state) {
  TempFolder folder;
  for (int64_t n = 0; n < state.range(0); ++n) folder.write("fichier long numero " + std::to_string(n) + ".txt", "");
  std::vector<ListedName> names = listedNames(folder.path());
  for (auto _ : state) benchmark::DoNotOptimize(hostEntries(folder.path(), names));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ShortNamesOfLongHostNames)
    ->RangeMultiplier(2)
    ->Range(1250, 20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
