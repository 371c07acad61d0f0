// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The outline editor driven through the whole editor: titles typed on
// several levels, entries added and removed, levels descended, climbed and
// left, bodies written with the text editor, a full outline, an outline file
// whose runs are out of tree order. After each run the outline image is
// checked whole.
#include <gtest/gtest.h>

#include <fstream>

#include "support/invariants.h"
#include "support/outline_file.h"
#include "support/test_machine.h"
#include "support/tree_invariants.h"
#include "trees/level_view.h"

namespace {

// Plays key scripts through complete editor runs and checks the outline, the screen and the
// editor's fields they leave behind. A script starts from a new outline, or goes on to load a file
// that withFiles has put on drive A. Outline plays its script in the constructor, so no key can
// follow it: comparing two moments takes two scripts and two runs. Tests then read the finished
// run, the tree through shape and node, the cursor's place through view, and the picture through
// title and the run's rows.
const std::string kNewOutline = "{F10}{Up}{Enter}";
// From level 1 of the outline: its files menu, "Ramener un fichier", the
// first file of the list.
const std::string kLoadFirstFile = "{F6}{Down}{Down}{Enter}{Enter}";

// The first entry of level 1 stands on screen row 4, its title from
// column 4; each level lies one cell further in.
constexpr int kFirstRow = 4;

// The files are written by the setup hook, since the drive belongs to a machine that does not
// exist yet when the options are built.
RunOptions withFiles(std::map<std::string, std::string> files) {
  RunOptions options;
  // The map is captured by value because the hook runs after this function has returned.
  options.setup = [files](Machine& m) {
    // Binary mode keeps the image byte for byte; the tests of a full outline depend on exact file
    // sizes.
    for (const auto& [name, bytes] : files) std::ofstream(*m.dos.hostPath("A:" + name), std::ios::binary) << bytes;
  };
  return options;
}

// The field holds the address of the extension, not its letters, and the length of 3 is given
// explicitly, so no terminator is needed.
std::string extension(const Context& c) {
  return {reinterpret_cast<const char*>(c.d.view(c.s.word(Field::currentExtension), 3)), 3};
}

// Holds a finished run and reads it on demand: tree and view build a new object over the run's
// context at each call.
struct Outline {
  explicit Outline(const std::string& keys, RunOptions options = {}) : run(keys, std::move(options)) {
    // Both checks apply to every script of this fixture, and being EXPECTs they let the test go
    // on; the script in the message tells which of several outlines failed.
    EXPECT_EQ(checkTreeImage(tree()), "") << keys;
    EXPECT_EQ(run.c().d.faults(), 0u) << keys;
  }
  TreeImage tree() { return TreeImage(run.c(), outlineTree(run.c())); }
  Pos root() { return tree().root(); }
  TreeNodeRef node(Pos p) { return tree().node(p); }
  std::string shape() { return treeShape(tree(), root()); }
  LevelView view() { return LevelView(run.c()); }
  std::string current() { return titleOf(tree(), view().current()); }
  // Entry rows count inside the window in steps of two: the first entry is 1, the second 3, and at
  // level 1 the screen row is three more, so 3 is screen row 6.
  int entryRow() { return view().entryRow(); }
  // Twelve cells are compared, so an expected title is padded with spaces to 12, which also shows
  // that nothing is left behind it.
  std::string title(int row, int column = 4) { return cells(run.row(row), column, 12); }
  EditorRun run;
};

TEST(OutlineEditor, TitlesAreTypedOnEveryLevel) {
  // Enter adds an entry on the same level and F10 goes below the current one, so Trois and Quatre
  // land under Deux and Cinq under Quatre.
  Outline o(kNewOutline + "Un{Enter}Deux{F10}Trois{Enter}Quatre{F10}Cinq");
  EXPECT_EQ(o.shape(), "Un,Deux(Trois,Quatre(Cinq))");
  EXPECT_EQ(o.current(), "Cinq");
  EXPECT_EQ(o.view().titleColumn(), 4);
  EXPECT_EQ(cells(o.run.row(2), 1, 10), "┌─PLAN    ") << "the outline's name on level 1";
  EXPECT_EQ(cells(o.run.row(3), 2, 9), "┌─Deux───");
  EXPECT_EQ(cells(o.run.row(4), 3, 11), "┌─Quatre───");
  // The 2 here is two levels, each one row down and one column in, and not the second entry of
  // level 1, which has the same screen row.
  EXPECT_EQ(o.title(kFirstRow + 2, 6), "Cinq        ") << "level 3, one cell further in";
  EXPECT_EQ(o.run.marks(kFirstRow + 2).substr(6, 4), "IIII") << "the current title in inverse";
}

TEST(OutlineEditor, EnterInsertsInFrontAtColumnZeroAndBehindInsideATitle) {
  // Five Lefts for five letters bring the cursor to column 0, the one place where Enter inserts in
  // front. In a shape, "-" is an entry never typed.
  Outline front(kNewOutline + "Alpha{Left}{Left}{Left}{Left}{Left}{Enter}");
  EXPECT_EQ(front.shape(), "-,Alpha") << "the new entry becomes the first";
  EXPECT_EQ(front.current(), "Alpha");
  EXPECT_EQ(front.entryRow(), 3) << "the cursor stays on the old title, one step lower";
  // With a new first entry the parent's link has to follow, or the root and the level on screen
  // would start on different records.
  EXPECT_EQ(front.node(front.root()).children(), front.view().first());
  EXPECT_EQ(front.title(kFirstRow + 2), "Alpha       ");

  Outline behind(kNewOutline + "Alpha{Left}{Enter}Beta");
  EXPECT_EQ(behind.shape(), "Alpha,Beta");
  EXPECT_EQ(behind.entryRow(), 3);

  // Up arrives on A at column 0; without the Right, Enter would put B in front of A.
  Outline middle(kNewOutline + "A{Enter}C{Up}{Right}{Enter}B");
  EXPECT_EQ(middle.shape(), "A,B,C");
  EXPECT_EQ(middle.view().childCount(), 3);
}

TEST(OutlineEditor, TitlesTakeTwentyFiveCharactersOfCodes32To166) {
  Outline longTitle(kNewOutline + std::string(30, 'x'));
  EXPECT_EQ(longTitle.current(), std::string(25, 'x')) << "the 26th character is ignored";
  EXPECT_EQ(longTitle.run.beeps(), 1u) << "without a message (the beep is the title line's)";
  Outline codes(kNewOutline + "{Alt-166}{Alt-167}{Alt-31}{Tab}{F2}a");
  // The literal is in two pieces because the letter a is a hexadecimal digit and would be read as
  // part of the escape.
  EXPECT_EQ(codes.current(),
            "\xA6"
            "a");
  // The b goes in at column 1 and leaves the cursor at 2. Three Lefts stop at 0, four Rights stop
  // at 3, and d is appended.
  Outline inside(kNewOutline + "ac{Left}b{Left}{Left}{Left}{Right}{Right}{Right}{Right}d");
  EXPECT_EQ(inside.current(), "abcd") << "Right stops at the title's end";
}

TEST(OutlineEditor, BackspaceErasesAndRemovesEmptyEntriesButNeverTheFirst) {
  Outline erased(kNewOutline + "Abc{Left}{Bksp}");
  EXPECT_EQ(erased.current(), "Ac");
  EXPECT_EQ(erased.view().titleColumn(), 1);

  // Right puts the cursor behind x. The first Backspace then erases the letter, and the second
  // finds an empty title and removes the entry.
  Outline removed(kNewOutline + "A{Enter}x{F1}corps{Esc}{Right}{Bksp}{Bksp}");
  EXPECT_EQ(removed.shape(), "A") << "the emptied entry goes, with its body";
  EXPECT_EQ(removed.current(), "A");
  EXPECT_EQ(removed.entryRow(), 1);
  EXPECT_EQ(removed.title(kFirstRow + 2), std::string(12, ' ')) << "the list drawn again";

  Outline first(kNewOutline + "x{Bksp}{Bksp}{Bksp}");
  TreeNodeRef root = first.node(first.root());
  ASSERT_EQ(root.count(), 1) << "the first entry can be emptied, not removed";
  // An emptied title still has its text, unlike an entry never typed, which has none.
  EXPECT_NE(first.node(root.children()).text(), 0);

  // B is emptied by the first Backspace and the second is refused, since C would lose its parent.
  // The shape shows the empty title as nothing before the bracket.
  Outline withChildren(kNewOutline + "A{Enter}B{F10}C{Esc}{Right}{Bksp}{Bksp}");
  EXPECT_EQ(withChildren.shape(), "A,(C)") << "an entry with entries below is not removed";
}

TEST(OutlineEditor, LeavingALevelDropsItsTrailingUntypedEntry) {
  Outline trailing(kNewOutline + "A{Enter}{Esc}");
  EXPECT_EQ(trailing.shape(), "A");
  EXPECT_FALSE(trailing.run.c().s.flag(Field::outlineActive)) << "Esc at level 1 ends the editor";

  Outline only(kNewOutline + "A{F10}{Esc}");
  EXPECT_EQ(only.shape(), "A");
  // From the root through its first child to A, the entry whose level below was opened and left
  // untyped.
  TreeNodeRef a = only.node(only.node(only.root()).children());
  EXPECT_EQ(a.children(), 0) << "a level whose only title was never typed leaves no run";
  EXPECT_EQ(a.count(), 0);

  Outline nothing(kNewOutline + "{Esc}");
  EXPECT_EQ(nothing.node(nothing.root()).children(), 0);
  EXPECT_EQ(titleOf(nothing.tree(), nothing.root()), "PLAN    ");

  // F1 gives the untyped entry a text, even with nothing written in it. The first Esc closes the
  // body, the second leaves level 1, and the entry is no longer one to drop.
  Outline given(kNewOutline + "A{Enter}{F1}{Esc}{Esc}");
  EXPECT_EQ(given.shape(), "A,") << "an entry given a body stays, untitled";

  // Two entries removed with Backspace: Esc looks at the level's real last
  // entry, A, and not at a record of the level below it.
  Outline afterRemovals(kNewOutline + "A{Enter}{Enter}{Up}{Up}{F10}X{Enter}{Esc}{Down}{Down}{Bksp}{Bksp}{Esc}");
  // X keeps its place under A while its own untyped neighbour and both empty entries of level 1
  // are gone.
  EXPECT_EQ(afterRemovals.shape(), "A(X)");
}

TEST(OutlineEditor, UpAndDownMoveTwoRowsAndScrollAtTheWindowsEdges) {
  std::string nine;
  // Each title is followed by Enter, so the nine letters leave a tenth entry, untyped, under the
  // cursor.
  for (char t = 'A'; t <= 'I'; ++t) nine += std::string(1, t) + "{Enter}";
  Outline o(kNewOutline + nine);
  EXPECT_EQ(o.shape(), "A,B,C,D,E,F,G,H,I,-");
  EXPECT_EQ(o.entryRow(), 15) << "the last row of the window";
  // Eight entries fit, on rows 1 to 15; with ten in the list the first two are out of sight and C
  // is on top.
  EXPECT_EQ(o.title(kFirstRow), "C           ") << "Enter on the last row scrolled the list";
  // Seven Ups climb from row 15 to C on row 1, and the eighth scrolls B in.
  Outline up(kNewOutline + nine + "{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}");
  EXPECT_EQ(up.current(), "B");
  EXPECT_EQ(up.entryRow(), 1);
  EXPECT_EQ(up.title(kFirstRow), "B           ");
  // The moves that do nothing also leave the column alone, so b lands behind A.
  Outline stop(kNewOutline + "A{Up}{Down}{Down}b");
  EXPECT_EQ(stop.current(), "Ab") << "Up on the first entry and Down on the last do nothing";
}

TEST(OutlineEditor, DescendingAndClimbingKeepEachLevelsPlace) {
  Outline back(kNewOutline + "A{Enter}Bbb{Enter}C{Up}{F10}X{Enter}Y{Esc}");
  EXPECT_EQ(back.shape(), "A,Bbb(X,Y),C");
  EXPECT_EQ(back.current(), "Bbb");
  EXPECT_EQ(back.entryRow(), 3);
  EXPECT_EQ(back.view().titleColumn(), 0);
  EXPECT_EQ(back.run.c().s.textWindow().column(), 1) << "level 1's window again";
  // At title column 0 the cursor is on cell 4, so the check takes the two cells after it.
  EXPECT_EQ(back.run.marks(kFirstRow + 2).substr(5, 2), "II") << "drawn in inverse again";

  // The fifth F10 finds no level to open, and F is typed into the title E.
  Outline deepest(kNewOutline + "A{F10}B{F10}C{F10}D{F10}E{F10}F");
  EXPECT_EQ(deepest.shape(), "A(B(C(D(EF))))") << "no level below the fifth";
}

TEST(OutlineEditor, F6BelowLevelOneClimbsToTheFilesMenuOfLevelOne) {
  // Each Enter and Up leaves an untyped entry behind the title that is then descended into, so
  // every level climbed has one to drop.
  Outline o(kNewOutline + "A{F10}B{Enter}{Up}{F10}C{Enter}{Up}{F10}D{Enter}{F6}");
  EXPECT_EQ(o.shape(), "A(B(C(D)))") << "levels 4, 3 and 2 each dropped their untyped entry";
  EXPECT_EQ(o.run.c().s.textWindow().column(), 1);
  EXPECT_FALSE(o.run.c().s.flag(Field::climbRequested));
  EXPECT_NE(o.run.row(4).find("Changer de lecteur"), std::string::npos);
  EXPECT_NE(o.run.row(8).find("Effacer un fichier"), std::string::npos);
  EXPECT_EQ(o.run.row(9).find("Quitter"), std::string::npos) << "five items";

  // The descent began at B, so an ordinary Esc would have come back there; the climb for F6 does
  // not keep that place.
  Outline after(kNewOutline + "A{Enter}B{F10}C{F6}{Esc}");
  EXPECT_EQ(after.current(), "A") << "level 1 starts again on its first entry";
  EXPECT_EQ(after.entryRow(), 1);
}

TEST(OutlineEditor, ABodyIsWrittenWithTheTextEditor) {
  Outline inside(kNewOutline + "A{F1}Un texte");
  Context& c = inside.run.c();
  EXPECT_EQ(inside.run.text(), "Un texte\r");
  EXPECT_EQ(cells(inside.run.row(3), 2, 5), "╔═A══") << "the title in the top border, one cell inside";
  // While a body is open these menus have fewer items; the counts are shared fields, so closing
  // the body has to put them back.
  EXPECT_EQ(c.s.byte(Field::menuPageLayout), 5);
  EXPECT_EQ(c.s.byte(Field::menuPrint), 2);
  EXPECT_EQ(c.s.byte(Field::menuFiles), 5);
  EXPECT_EQ(checkInvariants(c), "");

  Outline closed(kNewOutline + "A{F1}Un texte{Esc}{F1}{C-Right} long{Esc}");
  Pos text = closed.node(closed.view().current()).text();
  // Title and body lie in one text, each ended by a zero byte: 2 bytes for A, 13 for the body and
  // 1 at the end make 16. The explicit length keeps the inner zero from ending the string.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(closed.run.c().d.view(text, 16)), 16),
            std::string("A\0Un texte long\0", 16));
  EXPECT_EQ(closed.run.c().s.byte(Field::menuPageLayout), 6) << "the menus get their counts back";
  EXPECT_EQ(closed.run.c().s.byte(Field::menuPrint), 3);
  EXPECT_EQ(closed.current(), "A");
  EXPECT_EQ(extension(closed.run.c()), "PLN") << "and the outline's extension";

  // F6 opens a menu and Esc closes only that, so the body is still the text being edited when the
  // script ends.
  Outline keys(kNewOutline + "A{F1}{F10}x{F6}{Esc}");
  EXPECT_EQ(keys.run.text(), "x\r") << "F10 does nothing inside a body";
}

TEST(OutlineEditor, TheMenusOfABodyLeaveNouveauTexteAndChangerDeModeOut) {
  RunOptions options;
  options.edition = &edition101();
  EditorRun body(kNewOutline + "A{F1}", options);
  EXPECT_EQ(body.c().s.byte(Field::menuPageLayout), 5);
  // The first Esc closes the body and the second the outline; the count of 7 is this edition's
  // own, two above that of a body.
  EditorRun after(kNewOutline + "A{F1}{Esc}{Esc}", options);
  EXPECT_EQ(after.c().s.byte(Field::menuPageLayout), 7);
  EditorRun menu(kNewOutline + "A{F1}{F1}{Up}", options);
  EXPECT_NE(menu.row(9).find("Compression"), std::string::npos) << "Up wraps to the fifth item";
  EXPECT_NE(menu.row(10).find("└"), std::string::npos) << "the last";
  EXPECT_EQ(menu.c().s.textWindow().column(), 2);
}

TEST(OutlineEditor, AFullOutlineRefusesWithPlusDePlace) {
  // A body that brings the file to 9994 bytes: room for nothing more.
  PlanEntry full{"PLAN    ", "", {{"A", ""}}};
  // The size is measured with the body still empty, and the body then fills exactly the
  // difference.
  full.children[0].body = std::string(9994 - planFile(full).size(), 'b');
  // Holds only if each byte of body adds one byte of file; otherwise the refusals below would be
  // tested at another size.
  ASSERT_EQ(planFile(full).size(), 9994u);
  RunOptions options = withFiles({{"PLEIN.PLN", planFile(full)}});
  Outline typed(kNewOutline + kLoadFirstFile + "x", options);
  EXPECT_EQ(typed.current(), "A");
  EXPECT_TRUE(typed.run.row(0).starts_with("PLUS DE PLACE"));
  // Both ways of growing the tree are tried, a neighbour and a level below, and neither may leave
  // a record.
  Outline entry(kNewOutline + kLoadFirstFile + "{Enter}{F10}", options);
  EXPECT_EQ(entry.shape(), "A");
  EXPECT_EQ(entry.run.c().s.textWindow().column(), 1) << "no level entered";

  // Room for a text and not for the first record of the level below.
  PlanEntry nearly{"PLAN    ", "", {{"", "", {}, false}, {"B", ""}}};
  // Eight bytes below the full size used above. The first entry has no text yet, so F10 needs one
  // for it before the record of the new level.
  nearly.children[1].body = std::string(9986 - planFile(nearly).size(), 'b');
  Outline descend(kNewOutline + kLoadFirstFile + "{F10}", withFiles({{"PRESQUE.PLN", planFile(nearly)}}));
  EXPECT_TRUE(descend.run.row(0).starts_with("PLUS DE PLACE"));
  EXPECT_EQ(descend.run.c().s.textWindow().column(), 1) << "the level is not entered";
  // The refused descent must not leave the entry counting children it does not have.
  EXPECT_EQ(descend.node(descend.view().current()).count(), 0);
}

// A file whose table holds the runs of deeper levels before those of the
// levels above: the records of a level move while a deeper one inserts and
// removes entries, and each level still comes back on its own entries.
TEST(OutlineEditor, LevelsComeBackOnTheirEntriesWhenTheirRecordsMoved) {
  PlanEntry plan{"COURS   ", "", {{"A", "", {{"X", "", {{"P", ""}}}}}, {"B", ""}, {"C", ""}}};
  RunOptions options = withFiles({{"COURS.PLN", planFile(plan, true)}});
  // Q is added under X and Y behind X, so two levels grow while the ones above wait. Right comes
  // before each Enter to insert behind, and the final "!" marks the entry the cursor came back to.
  Outline o(kNewOutline + kLoadFirstFile + "{F10}{F10}{Right}{Enter}Q{Esc}{Right}{Enter}Y{Esc}{Down}!", options);
  EXPECT_EQ(o.shape(), "A(X(P,Q),Y),!B,C");
  EXPECT_EQ(o.current(), "!B");
  PlanEntry emptied{"COURS   ", "", {{"A", "", {{"X", ""}, {"", ""}}}, {"B", ""}, {"C", ""}}};
  // The same for a removal: the untitled entry under A goes, and two Downs from A must then reach
  // C.
  Outline removed(kNewOutline + kLoadFirstFile + "{F10}{Down}{Bksp}{Esc}{Down}{Down}!",
                  withFiles({{"COURS.PLN", planFile(emptied, true)}}));
  EXPECT_EQ(removed.shape(), "A(X),B,!C");
}

TEST(OutlineEditor, TheDocumentComesBackAsItWas) {
  Outline o("abc{Enter}def{Left}" + kNewOutline + "A{F1}corps{Esc}{F10}B{Esc}{Esc}");
  Context& c = o.run.c();
  EXPECT_EQ(o.run.text(), "abc\rdef\r");
  // The first line takes 4 bytes with its carriage return, and the cursor is 2 into the second: 4
  // + 2 = 6.
  EXPECT_EQ(c.doc().cursor(), c.doc().start() + 6) << "the cursor is kept";
  EXPECT_EQ(c.s.word(Field::currentLine), 1);
  EXPECT_EQ(c.doc().pageWidth(), 78);
  EXPECT_EQ(c.s.textWindow().column(), 0);
  EXPECT_FALSE(c.s.flag(Field::outlineActive));
  EXPECT_EQ(c.s.byte(Field::menuFiles), 6);
  EXPECT_EQ(cells(o.run.row(3), 0, 5), "║def ");
  EXPECT_EQ(checkInvariants(c), "");
  EXPECT_EQ(o.shape(), "A(B)");
}

TEST(OutlineEditor, TheF10IconIsPlainAgainAfterTheEditor) {
  RunOptions options;
  options.withData = true;
  // This run opens the F10 menu and leaves it, so both runs have used the icon and differ only in
  // entering the outline editor.
  EditorRun plain("x{F10}{Esc}", options);
  EditorRun edited("x" + kNewOutline + "A{Esc}", options);
  for (int r = 21; r < 25; ++r) EXPECT_EQ(edited.marks(r), plain.marks(r)) << "row " << r;
}

// The help browser opened from a body waits for its keys with the body
// laid out as it was; it and the dictionary browser leave the body on the
// screen as they found it.
TEST(OutlineEditor, TheBrowsersOverABodyLeaveItsLinesAsTheyAre) {
  std::string body = kNewOutline + "A{F1}";
  for (int i = 0; i < 60; ++i) body += "a ";  // a line end at every other column
  RunOptions withData;
  withData.withData = true;
  Outline before(body, withData);
  // This script ends with the help still open, so the invariants are checked while it waits for a
  // key.
  Outline browsing(body + "{F9}{Down}", withData);
  EXPECT_EQ(checkInvariants(browsing.run.c()), "");
  for (const char* keys :
       {"{F9}{Esc}", "{F9}{Enter}{Esc}{Esc}", "{F8}{Esc}", "{F8}{F1}{Esc}{Esc}", "{F8}{F10}{Down}{Esc}{Esc}"}) {
    Outline after(body + keys, withData);
    EXPECT_EQ(checkInvariants(after.run.c()), "") << keys;
    // Rows 4 to 20 lie between the body's top border and the icon bar.
    for (int row = 4; row < 21; ++row) EXPECT_EQ(after.run.row(row), before.run.row(row)) << keys << " row " << row;
  }
}

}  // namespace
