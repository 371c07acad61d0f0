// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Tree images: loading a full dictionary (read, checked, references made),
// a title character typed and removed in a full outline (one move and one
// pass over the node table each), the word list scrolled by one entry, an
// entry added and removed in the outline editor's level of a full outline,
// and a full outline transferred into the document.
#include <benchmark/benchmark.h>

#include <fstream>

#include "files/area_loader.h"
#include "support/test_machine.h"
#include "tools/tree_source.h"
#include "trees/level_editing.h"
#include "trees/level_view.h"
#include "trees/outline_commands.h"
#include "trees/tree_file.h"
#include "trees/tree_nodes.h"
#include "trees/tree_texts.h"

namespace {

// As many words as fit below 10000 bytes, each with a short body, in
// groups of four.
std::string fullDictionary() {
  std::string source, file;
  for (int i = 0;; i += 4) {
    std::string block, group = "group";
    for (int k = 0; k < 4; ++k) {
      std::string word = "mot" + std::to_string(1000 + i + k);
      block += "entry " + word + "\n  Sens.\n";
      group += (k ? ", " : " ") + word;
    }
    try {
      file = treeFromSource(source + block + group + "\n", TreeKind::dictionary);
    } catch (const TreeSourceError&) {
      return file;
    }
    source += block + group + "\n";
  }
}

struct Fixture {
  Fixture() {
    bytes = fullDictionary();
    std::ofstream(*rig.c().m.dos.hostPath("A:FULL.DIC"), std::ios::binary) << bytes;
  }
  // The full dictionary loaded into an area.
  TreeImage loaded(TreeArea area) {
    TreeImage tree(rig.c(), area);
    loadTreeImage(rig.c(), placeName(rig.c(), "A:FULL.DIC"), tree);
    return tree;
  }
  // The root's children listed in a level window, an entry every rowStep
  // rows, on the first.
  void showLevel(const TreeImage& tree, uint16_t rowStep, Field frameColour) {
    enterLevelWindow(rig.c());
    LevelView v(rig.c());
    v.setRowStep(rowStep);
    v.listChildren(tree.root());
    v.draw(frameColour);
  }
  EngineRig rig;
  std::string bytes;
};

void BM_LoadFullDictionary(benchmark::State& state) {
  Fixture f;
  Context& c = f.rig.c();
  TreeImage tree(c, dictionaryTree(c));
  for (auto _ : state) loadTreeImage(c, placeName(c, "A:FULL.DIC"), tree);
  state.counters["bytes"] = double(f.bytes.size());
  state.counters["records"] = double(tree.poolStart() - tree.root()) / kNodeSize;
}
BENCHMARK(BM_LoadFullDictionary)->Unit(benchmark::kMicrosecond);

// A full dictionary loaded as an outline: the first word's title grows by a
// character and shrinks back.
void BM_TitleByteInFullTree(benchmark::State& state) {
  Fixture f;
  TreeImage tree = f.loaded(outlineTree(f.rig.c()));
  Pos word = tree.node(tree.root()).children();
  Pos at = tree.node(word).text();
  for (auto _ : state) {
    insertTitleByte(tree, word, at, 'x');
    deleteTitleByte(tree, word, at);
  }
}
BENCHMARK(BM_TitleByteInFullTree)->Unit(benchmark::kMicrosecond);

// Down at the last row of the word list: the list moves by one entry and
// is drawn again.
void BM_ScrollWordList(benchmark::State& state) {
  Fixture f;
  Context& c = f.rig.c();
  TreeImage tree = f.loaded(dictionaryTree(c));
  LevelView v(c);
  auto toLastRow = [&] {
    leaveLevelWindow(c);
    f.showLevel(tree, 1, Field::browserFrameColour);
    for (int i = 0; i < 15; ++i) v.moveDown();
  };
  enterLevelWindow(c);
  toLastRow();
  for (auto _ : state) {
    if (v.current() + kNodeSize >= v.runEnd()) {
      state.PauseTiming();
      toLastRow();
      state.ResumeTiming();
    }
    v.moveDown();
  }
}
BENCHMARK(BM_ScrollWordList)->Unit(benchmark::kMicrosecond);

// Enter at the first entry of the word list loaded as an outline, then
// Backspace on the new entry: a record inserted and removed, with the list
// drawn again each time.
void BM_EntryAddedAndRemovedInFullOutline(benchmark::State& state) {
  Fixture f;
  Context& c = f.rig.c();
  TreeImage tree = f.loaded(outlineTree(c));
  f.showLevel(tree, 2, Field::outlineFrameColour);
  LevelView v(c);
  v.setTitleColumn(1);
  for (auto _ : state) {
    insertEntry(tree, v);
    removeCurrentEntry(tree, v);
    v.setTitleColumn(1);
  }
}
BENCHMARK(BM_EntryAddedAndRemovedInFullOutline)->Unit(benchmark::kMicrosecond);

// "Transférer tout" of the full tree into an empty document: every byte
// goes in at the cursor.
void BM_TransferFullOutline(benchmark::State& state) {
  Fixture f;
  Context& c = f.rig.c();
  f.loaded(outlineTree(c));
  for (auto _ : state) {
    f.rig.setText("\r");
    transferOutline(c, OutlineParts::titlesAndBodies);
  }
  state.counters["bytes"] = double(c.doc().end() - c.doc().start());
}
BENCHMARK(BM_TransferFullOutline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
