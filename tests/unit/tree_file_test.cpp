// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Tree files: loading well-formed images exactly, damaged or hostile ones
// without ever leaving the image (a table of bad files), files longer than
// their area, saving under a typed name, and the help and dictionary the
// editor ships.
#include "trees/tree_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "files/area_loader.h"
#include "files/file_names.h"
#include "support/test_machine.h"
#include "support/tree_invariants.h"
#include "tools/tree_source.h"

namespace {

// Little-endian words, for node tables.
std::string words(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += char(v & 0xFF), s += char(v >> 8);
  return s;
}

// Root (text 18, children A and B at 6), A and B, then the pool:
// the root's text at 18, A's at 21, B's at 25; 29 bytes in all.
std::string file(int rootChildren = 6, int rootCount = 2, int aText = 21, int aChildren = 0, int aCount = 0,
                 int bText = 25) {
  return words({18, rootChildren, rootCount, aText, aChildren, aCount, bText, 0, 0}) +
         std::string("R\0\0A\0a\0B\0b\0", 11);
}

class TreeFileTest : public testing::Test {
 protected:
  Context& c() { return rig.c(); }

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(*c().m.dos.hostPath("A:" + name), std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) {
    std::ifstream in(*c().m.dos.hostPath("A:" + name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  bool load(const TreeImage& tree, const std::string& bytes) {
    write("TREE.DIC", bytes);
    return loadTreeImage(c(), placeName(c(), "A:TREE.DIC"), tree);
  }

  void expectSound(const TreeImage& tree) {
    EXPECT_EQ(checkTreeImage(tree), "");
    EXPECT_EQ(c().d.faults(), 0u);
  }

  // The image as its file holds it: bytes 0 to poolEnd with offsets.
  std::string asFile(const TreeImage& tree, uint32_t end) {
    tree.toOffsets();
    std::string s(reinterpret_cast<const char*>(c().d.view(tree.root(), end - tree.root())), end - tree.root());
    tree.toReferences();
    return s;
  }

  EngineRig rig;
  TreeImage outline{rig.c(), outlineTree(rig.c())};
  TreeImage dictionary{rig.c(), dictionaryTree(rig.c())};
};

TEST_F(TreeFileTest, AWellFormedFileLoadsExactly) {
  std::string bytes =
      treeFromSource("entry chat\n  Un animal.\nentry chaton\ngroup chat, chaton\n", TreeKind::dictionary);
  ASSERT_TRUE(load(dictionary, bytes));
  EXPECT_EQ(treeShape(dictionary, dictionary.root()), "chat(chat,chaton),chaton(chat,chaton)");
  EXPECT_EQ(dictionary.poolStart(), dictionary.root() + uint8_t(bytes[0]) + 256 * uint8_t(bytes[1]));
  EXPECT_EQ(asFile(dictionary, dictionary.root() + uint32_t(bytes.size())), bytes);
  EXPECT_EQ(c().d.byte(dictionary.root() + uint32_t(bytes.size())), 0);
  expectSound(dictionary);
}

TEST_F(TreeFileTest, ARootAloneIsATreeWithoutEntries) {
  ASSERT_TRUE(load(outline, words({6, 0, 0}) + std::string("DICO    \0\0", 10)));
  EXPECT_EQ(titleOf(outline, outline.root()), "DICO    ");
  EXPECT_EQ(outline.node(outline.root()).count(), 0);
  EXPECT_EQ(outline.poolEnd(), outline.root() + 16);
  expectSound(outline);
}

TEST_F(TreeFileTest, AMissingFileChangesNothing) {
  ASSERT_TRUE(load(outline, file()));
  EXPECT_FALSE(loadTreeImage(c(), placeName(c(), "A:NONE.DIC"), outline));
  EXPECT_EQ(treeShape(outline, outline.root()), "A,B");
}

// Bytes that are no tree leave the empty tree: a root without text or
// children, the pool starting at 6, the area zero.
TEST_F(TreeFileTest, BytesThatAreNoTreeLeaveTheEmptyTree) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"an empty file", ""},
      {"less than a record", std::string("\x06\0\0\0\0", 5)},
      {"a first word that is no multiple of 6", words({7, 0, 0}) + std::string("R\0\0", 3)},
      {"a first word of 0", words({0, 6, 1, 0, 0, 0}) + std::string("R\0\0", 3)},
      {"a file cut inside its node table", file().substr(0, 14)},
      {"a root text without its NULs", words({6, 0, 0}) + "DICO"},
  };
  for (const auto& k : cases) {
    ASSERT_TRUE(load(outline, file())) << k.what;
    ASSERT_TRUE(load(outline, k.bytes)) << k.what;
    EXPECT_EQ(outline.node(outline.root()).text(), 0) << k.what;
    EXPECT_EQ(outline.node(outline.root()).count(), 0) << k.what;
    EXPECT_EQ(outline.poolStart(), outline.root() + 6) << k.what;
    EXPECT_EQ(outline.poolEnd(), outline.root() + 6) << k.what;
    EXPECT_EQ(c().d.view(outline.root(), 32)[20], 0) << k.what;
    expectSound(outline);
  }
}

// A damaged image keeps what is sound; every reference that could lead out
// of it, into another text or round a cycle is cut.
TEST_F(TreeFileTest, DamagedReferencesAreCut) {
  std::string pool = std::string("R\0\0A\0a\0B\0b\0Y\0\0Z\0\0", 17);
  const struct {
    const char* what;
    std::string bytes;
    std::string outlineShape, dictionaryShape;
  } cases[] = {
      {"a text beyond the bytes read", file(6, 2, 200), "-,B", "-,B"},
      {"a text inside the node table", file(6, 2, 6), "-,B", "-,B"},
      {"a text inside another text", file(6, 2, 27), "-,B", "-,B"},
      {"a file cut inside the last text", file().substr(0, 27), "A,-", "A,-"},
      {"a run past the node table", file(6, 5), "", ""},
      {"a run not on a record", file(7, 1), "", ""},
      {"a count without a run", file(0, 2), "", ""},
      {"a run on its own parent's run", file(6, 2, 21, 6, 1), "A,B", "A,B"},
      {"a run partly over another", file(6, 2, 21, 12, 1), "A,B", "A,B"},
      // root -> [A]; A -> [B]; B -> [A] again, the root's run.
      {"a cycle through a shared run", words({18, 6, 1, 21, 12, 1, 25, 6, 1}) + pool.substr(0, 11), "A(B)", "A(B)"},
      // root -> [A]; Y -> [Z] and Z -> [Y], out of the root's reach.
      {"a cycle out of reach",
       words({24, 6, 1, 27, 0, 0, 31, 18, 1, 34, 12, 1}) + pool.substr(0, 3) + pool.substr(3, 4) + pool.substr(11, 6),
       "A", "A"},
      // root -> [A, B]; A and B both -> [Y, Z].
      {"a run with two parents", words({30, 6, 2, 33, 18, 2, 37, 18, 2, 41, 0, 0, 44, 0, 0}) + pool, "A(Y,Z),B",
       "A(Y,Z),B(Y,Z)"},
  };
  for (const auto& k : cases) {
    for (const TreeImage* tree : {&outline, &dictionary}) {
      bool shares = tree->area().sharedRuns;
      ASSERT_TRUE(load(*tree, k.bytes)) << k.what;
      EXPECT_EQ(titleOf(*tree, tree->root()), "R") << k.what;
      EXPECT_EQ(treeShape(*tree, tree->root()), shares ? k.dictionaryShape : k.outlineShape) << k.what;
      EXPECT_EQ(checkTreeImage(*tree), "") << k.what << (shares ? " (dictionary)" : " (outline)");
      EXPECT_EQ(c().d.faults(), 0u) << k.what;
    }
  }
}

TEST_F(TreeFileTest, AFileLongerThanItsAreaIsCutInside) {
  TreeImage help(c(), helpTree(c()));
  uint32_t after = help.areaEnd();
  c().d.setByte(after, 0x55);  // the first byte of the next area
  std::string bytes = treeFromSource("entry sujet\n  " + std::string(3000, 'x') + "\n", TreeKind::help);
  bytes += std::string(3000, 'y');
  uint32_t beeps = rig.beeps();
  ASSERT_TRUE(load(help, bytes));
  EXPECT_EQ(rig.beeps(), beeps + 1);
  EXPECT_EQ(rig.row(0).substr(0, 13), "PLUS DE PLACE");
  EXPECT_EQ(c().d.byte(after - 1), 0) << "the NUL after the bytes read";
  EXPECT_EQ(c().d.byte(after), 0x55);
  EXPECT_EQ(treeShape(help, help.root()), "sujet");
  expectSound(help);
}

TEST_F(TreeFileTest, SavingNamesTheRootAndWritesOffsets) {
  setCurrentExtension(c(), FileKind::dictionary);
  ASSERT_TRUE(load(outline, file()));
  std::string before = asFile(outline, outline.poolEnd());
  rig.run("NOTES{Enter}", [&](Context& cx) { saveTreeImage(cx, outline, Field::outlineFileName); });
  EXPECT_EQ(titleOf(outline, outline.root()), "N") << "the title keeps its width";
  std::string saved = read("NOTES.DIC");
  EXPECT_EQ(saved, asFile(outline, outline.poolEnd()));
  EXPECT_EQ(saved.substr(0, 18), before.substr(0, 18)) << "the node table as offsets";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(c().d.view(c().s.pos(Field::outlineFileName), 8))), "A:NOTES");
  expectSound(outline);
}

TEST_F(TreeFileTest, TheRootTitleTakesTheNameToItsWidth) {
  setCurrentExtension(c(), FileKind::dictionary);
  const struct {
    const char* keys;
    const char* title;
    bool written;
  } cases[] = {
      {"B:LIVRE{Enter}", "LIVRE   ", false},  // no drive B: the name is not kept
      {"MOTS{Enter}", "MOTS    ", true},
      {"ABCDEFGHIJ{Enter}", "ABCDEFGH", true},  // DOS keeps 8 letters of the file name
  };
  for (const auto& k : cases) {
    startTree(outline, "DICO    ");
    c().s.setText(Field::outlineFileName, "A:AVANT");
    // The offered name is erased first.
    rig.run("{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}" + std::string(k.keys),
            [&](Context& cx) { saveTreeImage(cx, outline, Field::outlineFileName); });
    EXPECT_EQ(titleOf(outline, outline.root()), k.title) << k.keys;
    std::string kept(reinterpret_cast<const char*>(c().d.view(c().s.pos(Field::outlineFileName), 8)));
    EXPECT_EQ(kept == "A:AVANT", !k.written) << k.keys;
    c().s.setWord(Field::messageShown, 0);
    expectSound(outline);
  }
}

TEST_F(TreeFileTest, ARefusedOverwriteKeepsTheFileAndTheName) {
  setCurrentExtension(c(), FileKind::outline);
  write("PLAN.PLN", "old");
  startTree(outline, "PLAN    ");
  rig.run("PLAN{Enter}n", [&](Context& cx) { saveTreeImage(cx, outline, Field::outlineFileName); });
  EXPECT_EQ(read("PLAN.PLN"), "old");
  EXPECT_EQ(c().d.byte(c().s.pos(Field::outlineFileName)), 0);
  EXPECT_EQ(titleOf(outline, outline.root()), "PLAN    ");
  expectSound(outline);
  rig.run("PLAN{Enter}o", [&](Context& cx) { saveTreeImage(cx, outline, Field::outlineFileName); });
  ASSERT_TRUE(load(outline, read("PLAN.PLN")));
  EXPECT_EQ(titleOf(outline, outline.root()), "PLAN    ");
}

// Whatever becomes of a save that meets an existing file (the keys end while
// the question waits, as on a host stop; a no; a yes on a full disk), the
// image in memory keeps its references and its bytes, and the old file
// stays.
TEST_F(TreeFileTest, ASaveThatStopsAtTheOverwriteQuestionLeavesTheImageAsItWas) {
  setCurrentExtension(c(), FileKind::outline);
  const struct {
    const char* what;
    const char* keys;
    std::optional<uint64_t> freeSpace;
    bool finished;
  } cases[] = {
      {"the keys end inside the question", "PLAN{Enter}", {}, false},
      {"the answer is no", "PLAN{Enter}n", {}, true},
      {"a yes on a full disk", "PLAN{Enter}o", 0, true},
      {"a yes with room for a part", "PLAN{Enter}o", 10, true},
  };
  for (const auto& k : cases) {
    write("PLAN.PLN", "old");
    ASSERT_TRUE(load(outline, file()));
    std::string image(reinterpret_cast<const char*>(c().d.view(outline.root(), 40)), 40);
    c().m.dos.freeSpace = k.freeSpace;
    EXPECT_EQ(rig.run(k.keys, [&](Context& cx) { saveTreeImage(cx, outline, Field::outlineFileName); }), k.finished)
        << k.what;
    c().m.dos.freeSpace.reset();
    EXPECT_EQ(checkTreeImage(outline), "") << k.what;
    EXPECT_EQ(treeShape(outline, outline.root()), "A,B") << k.what;
    // The root's title may have taken the name; the node table is as it was.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(c().d.view(outline.root(), 18)), 18), image.substr(0, 18))
        << k.what;
    EXPECT_EQ(read("PLAN.PLN"), "old") << k.what;
    c().s.setWord(Field::messageShown, 0);
  }
}

// The shipped help and dictionary load whole and as they are.
TEST(ShippedTrees, LoadWholeAndSound) {
  RunOptions options;
  options.withData = true;
  EditorRun run("", options);
  Context& c = run.c();
  for (TreeArea area : {dictionaryTree(c), helpTree(c)}) {
    TreeImage tree(c, area);
    EXPECT_EQ(checkTreeImage(tree), "");
    // The file read again as raw bytes equals the image as offsets.
    Pos raw = c.mem.outlineArea;
    const char* name = area.start == c.mem.helpArea ? "secours.aid" : "lexique.dic";
    Pos end = loadIntoArea(c, placeName(c, name), raw, Pos(raw + kOutlineAreaSize - 1));
    ASSERT_GT(end, raw) << name;
    EXPECT_LT(end - raw, area.size) << name << " loads whole";
    tree.toOffsets();
    EXPECT_EQ(std::memcmp(c.d.view(raw, end - raw), c.d.view(area.start, end - raw), end - raw), 0) << name;
    tree.toReferences();
    EXPECT_GT(tree.node(tree.root()).count(), 10) << name;
  }
  // Every word of a group lists the group with its size, and each record
  // of the group shares its text with such a word.
  TreeImage dictionary(c, dictionaryTree(c));
  TreeNodeRef root = dictionary.node(dictionary.root());
  int grouped = 0;
  for (uint16_t i = 0; i < root.count(); ++i) {
    TreeNodeRef word = dictionary.node(Pos(root.children() + 6 * i));
    if (word.children() == 0) continue;
    ++grouped;
    bool listed = false;
    for (uint16_t k = 0; k < word.count(); ++k)
      listed |= dictionary.node(Pos(word.children() + 6 * k)).text() == word.text();
    EXPECT_TRUE(listed) << titleOf(dictionary, word.at()) << " is in its own group";
  }
  EXPECT_GT(grouped, 20);
  EXPECT_EQ(c.d.faults(), 0u);
}

}  // namespace
