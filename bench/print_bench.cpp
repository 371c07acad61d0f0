// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Printing a full text: 16 990 bytes (its final carriage return included)
// of paragraphs, every page once, as plain characters and as dot graphics
// with a single-size printer font.
#include <benchmark/benchmark.h>

#include "platform/rom_font.h"
#include "print/print_commands.h"
#include "print/printer_font.h"
#include "support/test_machine.h"
#include "text/line_layout.h"
#include "word_paragraphs.h"

namespace {

constexpr size_t kTextBytes = 16990;

// Paragraphs of words ending with the text's final carriage return.
std::string fullText() { return wordParagraphs(kTextBytes - 1) + "\r"; }

// The full text with every page in the print range and the glyph table as
// the printer font.
struct Fixture {
  Fixture() {
    rig.setText(fullText());
    Context& c = rig.c();
    c.s.setWord(Field::messageShown, 0);  // as the menu's key read leaves it
    c.s.setWord(Field::firstPrintPage, 1);
    c.s.setWord(Field::lastPrintPage, uint16_t((lineCount(c) + 1) / c.doc().pageLength() + 1));
    Pos font = c.s.word(Field::fontArea);
    c.d.setByte(font + printer_font::heightOffset, 8);
    for (uint16_t i = 0; i < 2048; ++i) c.d.setByte(font + printer_font::headerSize + i, kRomFont[i]);
  }
  EngineRig rig;
};

void BM_PrintFullText(benchmark::State& state, bool special) {
  Fixture f;
  std::vector<uint8_t>& sent = f.rig.machine().printer.bytes;
  for (auto _ : state) {
    sent.clear();
    if (special)
      f.rig.run("N", specialPrint);  // keep the font
    else
      f.rig.run("", printText);
  }
  if (sent.empty()) state.SkipWithError("nothing was printed");
  state.counters["printerBytes"] = double(sent.size());
}
BENCHMARK_CAPTURE(BM_PrintFullText, normal, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintFullText, special, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
