// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The maintenance operations on a tree image, run alone on the outline's
// image: records appended, inserted and removed, titles grown and shrunk,
// a body handed to the text editor and taken back, the room test. After
// every operation the image stays sound and every reference follows its
// bytes.
#include <gtest/gtest.h>

#include "support/test_machine.h"
#include "support/tree_invariants.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "trees/tree_body.h"
#include "trees/tree_nodes.h"
#include "trees/tree_texts.h"

namespace {

class TreeImageTest : public testing::Test {
 protected:
  TreeImageTest() { startTree(tree, "PLAN    "); }

  Context& c() { return rig.c(); }
  Pos root() const { return tree.root(); }
  TreeNodeRef node(Pos p) const { return tree.node(p); }

  std::string title(Pos n) { return titleOf(tree, n); }
  std::string shape(Pos n) { return treeShape(tree, n); }

  void type(Pos n, const std::string& text) {
    ASSERT_TRUE(ensureText(tree, n));
    for (char ch : text) {
      Pos t = node(n).text();
      ASSERT_TRUE(insertTitleByte(tree, n, Pos(t + titleLength(c().d, t)), uint8_t(ch)));
    }
  }

  // A new last child of `parent`, titled.
  Pos add(Pos parent, const std::string& text) {
    TreeNodeRef p = node(parent);
    Pos child;
    if (p.count() == 0) {
      child = appendNode(tree);
      node(parent).setChildren(child);
      node(parent).setCount(1);
    } else {
      child = Pos(p.children() + kNodeSize * p.count());
      insertNodeAt(tree, parent, child);
    }
    type(child, text);
    return child;
  }

  void expectSound() {
    EXPECT_EQ(checkTreeImage(tree), "");
    EXPECT_EQ(c().d.faults(), 0u);
  }

  EngineRig rig;
  TreeImage tree{rig.c(), outlineTree(rig.c())};
};

TEST_F(TreeImageTest, ANewTreeIsItsRootAndTheRootsText) {
  EXPECT_EQ(tree.poolStart(), root() + 6);
  EXPECT_EQ(tree.poolEnd(), root() + 16);
  EXPECT_EQ(node(root()).text(), root() + 6);
  EXPECT_EQ(title(root()), "PLAN    ");
  expectSound();
}

TEST_F(TreeImageTest, AppendingMovesThePoolAndItsReferences) {
  Pos a = add(root(), "A");
  Pos appended = appendNode(tree);
  EXPECT_EQ(appended, root() + 12) << "at the end of the node table";
  EXPECT_EQ(tree.poolStart(), root() + 18);
  EXPECT_EQ(node(root()).text(), root() + 18) << "the root's text is first in the pool";
  EXPECT_EQ(title(root()), "PLAN    ");
  EXPECT_EQ(title(a), "A");
  EXPECT_EQ(node(appended).text(), 0);
  EXPECT_EQ(node(appended).count(), 0);
  expectSound();
}

TEST_F(TreeImageTest, InsertingInFrontOfTheFirstChildKeepsTheRunOnIt) {
  Pos a = add(root(), "A");
  add(root(), "B");
  Pos run = node(root()).children();
  insertNodeAt(tree, root(), a);
  EXPECT_EQ(node(root()).children(), run) << "the new entry is the first child";
  EXPECT_EQ(shape(root()), "-,A,B");
  type(run, "N");
  EXPECT_EQ(shape(root()), "N,A,B");
  expectSound();
}

TEST_F(TreeImageTest, InsertingBehindARunMovesTheRunThatFollowsIt) {
  Pos a = add(root(), "A");
  Pos b = add(root(), "B");
  Pos a1 = add(a, "A1");
  Pos b1 = add(b, "B1");
  ASSERT_EQ(b1, a1 + 6) << "B's run follows A's";
  insertNodeAt(tree, a, Pos(a1 + 6));
  EXPECT_EQ(node(b).children(), b1 + 6) << "B's run and its reference move by 6";
  EXPECT_EQ(node(a).count(), 2);
  type(Pos(a1 + 6), "A2");
  EXPECT_EQ(shape(root()), "A(A1,A2),B(B1)");
  expectSound();
}

TEST_F(TreeImageTest, AParentBehindItsRunMovesWithTheRecords) {
  // Records are not in tree order; a file may hold a run in front of its
  // parent: Q's child C at offset 6, Q itself at 12.
  Pos c1 = appendNode(tree), q = appendNode(tree);
  node(root()).setChildren(q);
  node(root()).setCount(1);
  node(q).setChildren(c1);
  node(q).setCount(1);
  type(q, "Q");
  type(c1, "C");
  Pos parent = insertNodeAt(tree, q, c1);
  EXPECT_EQ(parent, q + 6);
  EXPECT_EQ(node(root()).children(), q + 6);
  EXPECT_EQ(shape(root()), "Q(-,C)");
  expectSound();
}

TEST_F(TreeImageTest, RemovingARecordKeepsItsTextUnreferenced) {
  Pos a = add(root(), "A");
  Pos b = add(root(), "B");
  add(b, "B1");
  Pos end = tree.poolEnd();
  Pos parent = removeNode(tree, root(), a);
  EXPECT_EQ(parent, root());
  EXPECT_EQ(shape(root()), "B(B1)");
  EXPECT_EQ(tree.poolEnd(), end - 6) << "only the record goes; its text stays in the pool";
  expectSound();
}

TEST_F(TreeImageTest, SharedTextsStaySharedThroughEditsElsewhere) {
  Pos a = add(root(), "AB");
  Pos b = add(root(), "CD");
  Pos shared = add(root(), "");
  node(shared).setText(node(b).text());
  type(a, "X");                              // a text in front grows
  add(root(), "E");                          // a record appended: the pool moves
  deleteTitleByte(tree, a, node(a).text());  // a text in front shrinks
  EXPECT_EQ(node(shared).text(), node(b).text());
  EXPECT_EQ(title(shared), "CD");
  EXPECT_EQ(shape(root()), "BX,CD,CD,E");
  expectSound();
}

TEST_F(TreeImageTest, ABodyTakesAllTheFreeSpaceAndGivesBackWhatItDidNotUse) {
  Pos a = add(root(), "A");
  Pos b = add(root(), "B");
  ASSERT_TRUE(tree.hasRoom(10));
  uint32_t gap = tree.workLimit() - tree.poolEnd();
  openBody(tree, a);
  TextBufferRef doc = c().doc();
  EXPECT_EQ(doc.start(), node(a).text() + 2);
  EXPECT_EQ(doc.end(), doc.start() + 1) << "an empty body and its line end";
  EXPECT_EQ(c().d.byte(doc.start()), 13);
  EXPECT_EQ(doc.limit(), doc.end() + gap);
  EXPECT_EQ(tree.poolEnd(), tree.workLimit());
  EXPECT_EQ(title(b), "B") << "the texts behind moved to the work limit";
  EXPECT_EQ(c().s.word(Field::currentLine), 0);
  relayoutAll(c());  // as the edit loop does
  for (char ch : std::string("hello")) ASSERT_TRUE(insertChar(c(), uint8_t(ch)));
  closeBody(tree);
  Pos text = node(a).text();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(c().d.view(text, 8)), 8), std::string("A\0hello\0", 8));
  EXPECT_EQ(title(b), "B");
  expectSound();  // the free space is zero again
  Pos next = add(root(), "");
  EXPECT_EQ(c().d.byte(node(next).text()), 0) << "a new entry has an empty title";
  EXPECT_EQ(c().d.byte(node(next).text() + 1u), 0) << "and an empty body";
}

TEST_F(TreeImageTest, TheRoomTestStopsBelowTheWorkLimit) {
  Pos end = tree.poolEnd();
  uint16_t room = uint16_t(tree.workLimit() - end);
  uint32_t beeps = rig.beeps();
  EXPECT_TRUE(tree.hasRoom(uint16_t(room - 1)));
  EXPECT_EQ(rig.beeps(), beeps);
  EXPECT_FALSE(tree.hasRoom(room));
  EXPECT_EQ(rig.beeps(), beeps + 1);
  EXPECT_EQ(rig.row(0).substr(0, 13), "PLUS DE PLACE");
  // Filled to the limit, no record can be made and nothing changes.
  tree.setPoolEnd(Pos(tree.workLimit() - 8));
  EXPECT_EQ(appendNode(tree), 0);
  EXPECT_EQ(tree.poolStart(), root() + 6);
}

TEST_F(TreeImageTest, ReadOnlyImagesRefuseEveryEdit) {
  TreeImage dictionary(c(), dictionaryTree(c()));
  makeEmptyTree(dictionary);
  EXPECT_FALSE(dictionary.hasRoom(1));
  EXPECT_EQ(appendNode(dictionary), 0);
  EXPECT_EQ(c().d.faults(), 0u);
}

}  // namespace
