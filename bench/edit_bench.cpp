// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Replacing through a whole text without confirmation: a text that fills
// up, one full from the start (each second letter refused with "PLUS DE
// PLACE"), and texts of several sizes, whose times are fitted to the size
// (linear: one run over the text, laid out once).
#include <benchmark/benchmark.h>

#include <string>

#include "app/startup.h"
#include "edit/search.h"
#include "frontends/headless/script_keyboard.h"
#include "platform/rom_font.h"
#include "screen/character_screen.h"
#include "text/edit_screen.h"
#include "text/line_layout.h"

namespace {

constexpr size_t kFullText = 16990;  // the main document's most bytes, final return included
const std::string kSentence = "Il a vu la mer et il a ri, car la vague a chante pour lui. ";

// Sentences in paragraphs of five, cut so that the text, with one more byte
// for each letter a, holds `total` bytes with its final return.
std::string textGrowingTo(size_t total) {
  std::string text;
  size_t grown = 1;  // the final return
  for (size_t i = 0;; ++i) {
    char ch = (i + 1) % (5 * kSentence.size()) == 0 ? '\r' : kSentence[i % kSentence.size()];
    size_t cost = ch == 'a' ? 2 : 1;
    if (grown + cost > total) break;
    text += ch, grown += cost;
  }
  return text + '\r';
}

struct Editor {
  Editor() : keyboard(KeyScript{}, kRomFont), machine(keyboard), c(machine, edition102()) {
    keyboard.attach(machine);
    installFontTable(c);
    c.s.writeBuiltIns(c.ed);
    setMode(c, 6);
    startDocument(c);
    enterEditScreen(c);
  }

  void load(const std::string& text) {
    TextBufferRef doc = c.doc();
    for (size_t i = 0; i < text.size(); ++i) c.d.setByte(doc.start() + uint32_t(i), uint8_t(text[i]));
    c.d.setByte(doc.start() + uint32_t(text.size()), 0);
    doc.setEnd(Pos(doc.start() + text.size()));
    relayoutAll(c);
    c.s.setText(Field::searchText, "a");
    c.s.setText(Field::replaceText, "ai");
    c.s.setWord(Field::replaceWithoutAsking, 1);
    c.s.setWord(Field::selectionAnchor, doc.cursor());  // the pass start
    c.s.setWord(Field::passWrapped, 0);
  }

  ScriptKeyboard keyboard;
  Machine machine;
  Context c;
};

void replaceThrough(benchmark::State& state, const std::string& text) {
  Editor editor;
  for (auto _ : state) {
    state.PauseTiming();
    editor.load(text);
    state.ResumeTiming();
    replaceThroughText(editor.c);
  }
  state.counters["bytes before"] = double(text.size());
  state.counters["bytes after"] = double(editor.c.doc().end() - editor.c.doc().start());
}

// Every replacement fits: the text ends at 16990 bytes.
void BM_ReplaceOneLetterByTwoFillingTheText(benchmark::State& state) {
  replaceThrough(state, textGrowingTo(kFullText));
}

// The text is full from the start: each second letter is refused with
// "PLUS DE PLACE" and dropped.
void BM_ReplaceOneLetterByTwoInAFullText(benchmark::State& state) {
  std::string text = textGrowingTo(2 * kFullText);
  text.resize(kFullText - 1);
  replaceThrough(state, text + '\r');
}

// A text of state.range(0) bytes before the replacements.
void BM_ReplaceOneLetterByTwoBySize(benchmark::State& state) {
  std::string text = textGrowingTo(2 * kFullText);
  text.resize(size_t(state.range(0)) - 1);
  replaceThrough(state, text + '\r');
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ReplaceOneLetterByTwoBySize)->RangeMultiplier(2)->Range(1 << 10, 1 << 13)->Arg(15000)->Complexity();
BENCHMARK(BM_ReplaceOneLetterByTwoFillingTheText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceOneLetterByTwoInAFullText)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
