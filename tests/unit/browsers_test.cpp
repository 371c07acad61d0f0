// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The dictionary browser (F8) and the help browser (F9) driven through the
// whole editor, with their trees on drive A: the level view and its
// scrolling, the initial-letter jump, the search, a word's group and its
// read-only text, the reduced file menu, the help topics, and the document
// found again as it was afterwards.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "convert/cp437.h"
#include "frontends/host/recovery.h"
#include "support/invariants.h"
#include "support/test_machine.h"
#include "support/tree_invariants.h"
#include "tools/tree_source.h"
#include "trees/level_view.h"

namespace {

// The level-1 window is the text window less one cell: its first entry
// stands on screen row 4, the title from column 4 (the marker in 3).
constexpr int kFirstRow = 4;

// An empty string leaves that file off the drive, so the editor starts without that tree. The
// lambda holds its own copy of the files, so one RunOptions can serve several runs, each writing
// them to its fresh drive A.
RunOptions withTrees(const std::string& dictionary, const std::string& help = "",
                     std::map<std::string, std::string> more = {}) {
  RunOptions options;
  if (!dictionary.empty()) more["LEXIQUE.DIC"] = dictionary;
  if (!help.empty()) more["SECOURS.AID"] = help;
  options.setup = [more](Machine& m) {
    for (const auto& [name, bytes] : more) std::ofstream(*m.dos.hostPath("A:" + name), std::ios::binary) << bytes;
  };
  return options;
}

// A UTF-8 text followed by blanks up to n cells.
std::string padded(const std::string& text, int n) {
  // Counting first bytes makes "été" three characters although it has five bytes, so n = 5 adds
  // two blanks. The text must not be longer than n: a negative difference would become a huge
  // size.
  int chars = 0;
  for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80;
  return text + std::string(size_t(n - chars), ' ');
}

std::string dictionary(const std::string& source) { return treeFromSource(source, TreeKind::dictionary); }

// A word per line, each with a one-line body unless it ends with "-".
std::string words(std::initializer_list<const char*> list) {
  // {"bleu", "chat-"} becomes "entry bleu", "  Sens de bleu." and "entry chat", one to a line. The
  // loop copies each word so that the "-" can be cut off; an empty word is not allowed, because
  // back() needs a character.
  std::string source;
  for (std::string w : list) {
    bool bare = w.back() == '-';
    if (bare) w.pop_back();
    source += "entry " + w + "\n" + (bare ? "" : "  Sens de " + w + ".\n");
  }
  return source;
}

// The constructor plays the whole key script, and the tests then look at the state in which the
// keys ran out. A script may therefore stop in the middle of a menu, a prompt or a group to
// examine it. Each run also checks that the data space counted no faults.
struct Browse {
  Browse(const std::string& keys, RunOptions options) : run(keys, std::move(options)) {
    EXPECT_EQ(run.c().d.faults(), 0u);
  }
  // The view and tree are built anew from the state the run left. The stored title is in code page
  // 437 and is turned into UTF-8, so that it compares with the literals here; an empty list has no
  // current record to name.
  std::string current() {
    LevelView v(run.c());
    TreeImage tree(run.c(), dictionaryTree(run.c()));
    if (!v.inRun(v.current())) return "(none)";
    std::string title;
    for (char ch : titleOf(tree, v.current())) title += utf8(cp437ToUnicode(uint8_t(ch)));
    return title;
  }
  // Entry rows count from 1, so entry row 1 is screen row kFirstRow.
  int entryRow() { return LevelView(run.c()).entryRow(); }
  // Column 4 suits the word list; a group's window lies one cell further in and needs column 5.
  std::string title(int row, int column = 4) { return cells(run.row(row), column, 12); }
  EditorRun run;
};

TEST(DictionaryBrowser, ListsTheWordsWithTheFirstInInverse) {
  Browse b("{F8}", withTrees(dictionary("root LEXIQUE\n" + words({"arbre", "bleu", "chat-"}))));
  EXPECT_EQ(cells(b.run.row(2), 1, 12), "┌─LEXIQUE ──") << "the root's name on the top edge";
  EXPECT_EQ(cells(b.run.row(kFirstRow), 3, 6), "→arbre");
  EXPECT_EQ(cells(b.run.row(kFirstRow + 2), 3, 6), " chat ") << "no arrow for a word without a body";
  // The block cursor stands on the first letter, which it shows plain.
  EXPECT_EQ(b.run.marks(kFirstRow).substr(5, 5), "IIII ");
  EXPECT_EQ(b.run.marks(kFirstRow + 1).substr(5, 5), "     ");
  EXPECT_EQ(cells(b.run.row(kFirstRow - 1), 2, 10), std::string(10, ' ')) << "inner row 0 stays empty";
}

TEST(DictionaryBrowser, TheInitialLetterJumpFoldsAccentedSmallLetters) {
  RunOptions options = withTrees(dictionary(words({"abc", "ïle", "élan", "eau", "ôter", "Zèbre"})));
  // The plain and accented forms of e all lead to the first e word in list order, élan, ahead of
  // eau. Plain o and i do not reach ôter and ïle, which need their own letter, and a key without a
  // match leaves the list on abc.
  const struct {
    const char* key;
    const char* current;
  } cases[] = {
      {"e", "élan"},  {"é", "élan"}, {"E", "élan"}, {"ê", "élan"}, {"è", "élan"}, {"ë", "élan"},
      {"z", "Zèbre"}, {"o", "abc"},  {"ô", "ôter"}, {"i", "abc"},  {"ï", "ïle"},  {"q", "abc"},
  };
  for (const auto& k : cases) {
    Browse b(std::string("{F8}") + k.key, options);
    EXPECT_EQ(b.current(), k.current) << k.key;
    EXPECT_EQ(b.entryRow(), 1) << k.key;
  }
  Browse jumped("{F8}e", options);
  EXPECT_EQ(jumped.title(kFirstRow), "élan        ") << "the list starts again from the word";
  // With élan on the first row, eau and ôter follow, Zèbre is the fourth and the row after it is
  // blank.
  EXPECT_EQ(jumped.title(kFirstRow + 3), "Zèbre       ");
  EXPECT_EQ(jumped.title(kFirstRow + 4), "            ");
}

TEST(DictionaryBrowser, TheSearchComparesAsciiLettersOnly) {
  RunOptions options = withTrees(dictionary(words({"abc", "été", "etoile", "Étang"})));
  // A match needs just the start of a word: "ETO" finds etoile. Case is ignored for ASCII letters,
  // but é differs from both e and É, so "ete" and "étang" fail. An empty search ends on abc, which
  // shows that the search starts from the top of the list and not from the current word.
  const struct {
    const char* typed;
    const char* current;  // from été
    bool found;
  } cases[] = {
      {"ete", "été", false}, {"ETO", "etoile", true}, {"été", "été", true},
      {"", "abc", true},     {"étang", "été", false}, {"Étan", "Étang", true},
  };
  for (const auto& k : cases) {
    // The Down first moves to été, so a failed search, which stays there, differs from one that
    // lands on the first word.
    Browse b(std::string("{F8}{Down}{F2}") + k.typed + "{Enter}", options);
    EXPECT_EQ(b.current(), k.current) << k.typed;
    EXPECT_EQ(b.run.row(0).starts_with("CE MOT N'EXISTE PAS"), !k.found) << k.typed;
    // A found word becomes the top entry, while a failed search leaves the list unscrolled with
    // abc on top.
    EXPECT_EQ(b.title(kFirstRow), padded(k.found ? k.current : "abc", 12)) << "the found word on row 1: " << k.typed;
  }
  Browse prompt("{F8}{F2}", options);
  EXPECT_NE(prompt.run.row(4).find("QUE RECHERCHER ?"), std::string::npos) << "one cell inside the level";
  Browse cancelled("{F8}{Down}{F2}et{Esc}", options);
  EXPECT_EQ(cancelled.current(), "été");
}

// The window has 16 inner rows for 20 words. Fifteen Downs reach mot16 on row 16, and the next one
// scrolls by a single entry, so that mot02 is on top and mot17 on the last row.
TEST(DictionaryBrowser, DownOnTheLastRowScrollsAndUpOnRowOneScrollsBack) {
  std::string source;
  // The leading zero gives each title five letters, so the marks have the same width for each
  // word.
  for (int i = 1; i <= 20; ++i) source += "entry mot" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n";
  RunOptions options = withTrees(dictionary(source));
  std::string down15;
  for (int i = 0; i < 15; ++i) down15 += "{Down}";
  Browse last("{F8}" + down15, options);
  EXPECT_EQ(last.current(), "mot16");
  EXPECT_EQ(last.entryRow(), 16) << "the last inner row";
  Browse scrolled("{F8}" + down15 + "{Down}", options);
  EXPECT_EQ(scrolled.current(), "mot17");
  EXPECT_EQ(scrolled.entryRow(), 16);
  EXPECT_EQ(scrolled.title(kFirstRow), "mot02       ");
  EXPECT_EQ(scrolled.title(kFirstRow + 15), "mot17       ");
  EXPECT_EQ(scrolled.run.marks(kFirstRow + 15).substr(5, 4), "IIII");
  std::string up15;
  for (int i = 0; i < 15; ++i) up15 += "{Up}";
  // From mot17 on row 16, fifteen Ups climb to mot02 on row 1 without scrolling; the one after
  // them has to bring mot01 back.
  Browse back("{F8}" + down15 + "{Down}" + up15 + "{Up}", options);
  EXPECT_EQ(back.current(), "mot01");
  EXPECT_EQ(back.entryRow(), 1);
  EXPECT_EQ(back.title(kFirstRow), "mot01       ");
  // Thirty Downs are more than the list has words, so running past the end would show here.
  Browse atEnd("{F8}{End}" + down15 + down15, options);
  EXPECT_EQ(atEnd.current(), "mot20") << "Down on the last word does nothing";
}

// The group holds the word it was opened from as well, and it opens on its first member, chat, not
// on chaton.
TEST(DictionaryBrowser, AGroupOpensOneLevelDownAndTheListComesBack) {
  RunOptions options =
      withTrees(dictionary(words({"arbre", "chat", "chaton", "chien", "matou"}) + "group chat, chaton, matou\n"));
  Browse group("{F8}{Down}{Down}{F10}", options);  // chaton
  EXPECT_EQ(cells(group.run.row(3), 2, 10), "┌─chaton──") << "the word on the group's top edge";
  EXPECT_EQ(group.title(kFirstRow + 1, 5), "chat        ");
  EXPECT_EQ(group.title(kFirstRow + 3, 5), "matou       ");
  EXPECT_EQ(group.current(), "chat");
  // The Down inside the group moves to its chaton, on the group's row 2. Row 3 after Esc is
  // therefore the word list's own place, kept while the group was open.
  Browse back("{F8}{Down}{Down}{F10}{Down}{Esc}", options);
  EXPECT_EQ(back.current(), "chaton");
  EXPECT_EQ(back.entryRow(), 3);
  EXPECT_EQ(back.run.marks(kFirstRow + 2).substr(5, 5), "IIIII");
  Browse noGroup("{F8}{F10}", options);
  EXPECT_EQ(noGroup.current(), "arbre") << "a word without a group has no level below";
  // chat does belong to the group, so F10 opens it and F6 is pressed one level down.
  Browse noMenu("{F8}{Down}{F10}{F6}", options);
  EXPECT_EQ(noMenu.current(), "chat") << "F6 inside a group does nothing";
  EXPECT_EQ(noMenu.run.row(5).find("Changer de lecteur"), std::string::npos);
}

TEST(DictionaryBrowser, AWordsTextIsReadOnly) {
  RunOptions options = withTrees(dictionary(words({"arbre-", "bleu"})));
  // The word list's window starts at column 1 and the document's at column 0, so the column tells
  // which of them is in use.
  Browse empty("{F8}{F1}", options);
  EXPECT_EQ(empty.current(), "arbre") << "no body: nothing happens";
  EXPECT_EQ(empty.run.c().s.textWindow().column(), 1) << "the word list is still shown";
  // The letters, Bksp, Tab and Del must all leave the body alone; it ends in a carriage return
  // like a document.
  Browse typed("{F8}{Down}{F1}xyz{Bksp}{Tab}{Del}", options);
  EXPECT_EQ(typed.run.text(), "Sens de bleu.\r") << "the working document is the body";
  EXPECT_EQ(cells(typed.run.row(3), 2, 7), "╔═bleu═");
  EXPECT_EQ(cells(typed.run.row(4), 3, 14), "Sens de bleu. ");
  Browse menu("{F8}{Down}{F1}{F3}", options);
  EXPECT_NE(menu.run.row(5).find("lectionner"), std::string::npos);
  EXPECT_NE(menu.run.row(6).find("Copier"), std::string::npos);
  EXPECT_NE(menu.run.row(7).find("└"), std::string::npos) << "F3 offers two items";
  // The first Esc leaves the word's text and the second the word list, so F3 opens the menu of the
  // document again.
  Browse after("{F8}{Down}{F1}{Esc}{Esc}{F3}", options);
  EXPECT_NE(after.run.row(5).find("Couper"), std::string::npos) << "and four again afterwards";
}

// The script goes through the list, a word's text and F10 on a word without a group before it
// leaves, so each of these has had its chance to disturb the document.
TEST(DictionaryBrowser, TheDocumentIsFoundAgainAsItWas) {
  RunOptions options = withTrees(dictionary(words({"arbre", "bleu"})));
  Browse b("abc{Enter}def{Left}{Left}{F8}{Down}{F1}{Esc}{F10}{Esc}", options);
  Context& c = b.run.c();
  EXPECT_EQ(b.run.text(), "abc\rdef\r");
  EXPECT_EQ(c.doc().cursor(), c.doc().start() + 5) << "the cursor is kept";
  EXPECT_EQ(c.s.word(Field::currentLine), 1);
  EXPECT_EQ(c.doc().pageWidth(), 78);
  EXPECT_EQ(c.s.word(Field::rowStep), 2);
  EXPECT_FALSE(c.s.flag(Field::browseOnly));
  EXPECT_EQ(c.s.textWindow().column(), 0);
  EXPECT_EQ(cells(b.run.row(3), 0, 5), "║def ");
  EXPECT_EQ(checkInvariants(c), "");
  // A typed letter shows that editing goes on at the old cursor, which the stored fields alone
  // would not prove.
  EditorRun typed("abc{F8}{Esc}x", options);
  EXPECT_EQ(typed.text(), "abcx\r");
}

// The keys run out with the word's body as the working document, so text() gives the body.
// textToKeep must still find the user's own text, and gives it without the final carriage return.
TEST(DictionaryBrowser, AStopWhileAWordIsShownKeepsTheText) {
  Browse b("abc{F8}{F1}", withTrees(dictionary(words({"arbre"}))));
  EXPECT_EQ(b.run.text(), "Sens de arbre.\r");
  EXPECT_EQ(textToKeep(b.run.machine(), edition102()), "abc");
  // Once both Escs have left the browser, these F1 menu keys start a new text, which is a lone
  // carriage return.
  Browse after("abc{F8}{F1}{Esc}{Esc}{F1}{Up}{Enter}", withTrees(dictionary(words({"arbre"}))));
  EXPECT_EQ(after.run.text(), "\r") << "a new text has the configured page width";
  EXPECT_EQ(after.run.c().doc().pageWidth(), 78);
}

// With no tree files on the drive the list has no current record. The keys for moving, text,
// group, search and jump must each cope with that and stay in the list.
TEST(DictionaryBrowser, AMissingDictionaryShowsOneEmptyEntry) {
  Browse b("{F8}{Down}{Up}{F1}{F10}{F2}{Enter}a", {});
  EXPECT_EQ(b.current(), "(none)");
  EXPECT_EQ(b.title(kFirstRow), std::string(12, ' '));
  EXPECT_EQ(b.run.c().s.textWindow().column(), 1) << "still in the word list";
  Browse out("{F8}{Down}{Esc}", {});
  EXPECT_EQ(out.run.c().s.textWindow().column(), 0);
}

TEST(DictionaryBrowser, TheFileMenuLoadsAnotherDictionary) {
  RunOptions options =
      withTrees(dictionary(words({"arbre", "bleu"})), "", {{"AUTRE.DIC", dictionary(words({"zinc", "zoo"}))}});
  // The script stops with the file list open on AUTRE, its first name, so one more Enter loads
  // that dictionary and an Esc gives it up.
  const std::string load = "{F8}{Down}{F6}{Down}{Down}{Enter}";
  Browse menu("{F8}{F6}", options);
  EXPECT_NE(menu.run.row(4).find("Changer de lecteur"), std::string::npos);
  EXPECT_NE(menu.run.row(6).find("Ramener un fichier"), std::string::npos);
  EXPECT_NE(menu.run.row(7).find("└"), std::string::npos) << "three items";
  Browse list(load, options);
  EXPECT_NE(list.run.row(4).find("AUTRE"), std::string::npos) << "the DIC files of drive A";
  EXPECT_NE(list.run.row(5).find("LEXIQUE"), std::string::npos);
  Browse loaded(load + "{Enter}", options);
  EXPECT_EQ(loaded.current(), "zinc") << "the new list, on its first word";
  EXPECT_EQ(loaded.title(kFirstRow + 1), "zoo         ");
  // The string stops at the first NUL: "A:AUTRE" takes seven of the eight bytes viewed, and is
  // kept without its extension.
  std::string name(
      reinterpret_cast<const char*>(loaded.run.c().d.view(loaded.run.c().s.pos(Field::dictionaryFileName), 8)));
  EXPECT_EQ(name, "A:AUTRE");
  // The first byte of the menu is its item count, which browsing cuts to three.
  EXPECT_EQ(loaded.run.c().d.byte(loaded.run.c().s.pos(Field::menuFiles)), 6) << "the menu has its 6 items again";
  // The Down in the script had moved to bleu, so arbre shows that the old dictionary is still
  // loaded and its list starts again on the first word.
  Browse escaped(load + "{Esc}", options);
  EXPECT_EQ(escaped.current(), "arbre") << "Esc in the list changes nothing";
  // The other dictionary is still loaded when the browser is left; the new text after it is what
  // brings the first one back.
  Browse newText(load + "{Enter}{Esc}{F1}{Up}{Enter}{F8}", options);
  EXPECT_EQ(newText.current(), "arbre") << "a new text loads lexique.dic again";
}

TEST(DictionaryBrowser, MissingStartFilesLeaveEmptyTrees) {
  EditorRun run("", {});
  Context& c = run.c();
  // An empty tree is its root record alone, which takes 6 bytes, so the text pool starts right
  // behind it.
  EXPECT_EQ(c.s.word(Field::dictionaryPool), c.mem.dictionaryArea + 6);
  EXPECT_EQ(c.s.word(Field::helpPool), c.mem.helpArea + 6);
  for (TreeArea area : {dictionaryTree(c), helpTree(c)}) {
    TreeImage tree(c, area);
    EXPECT_EQ(tree.node(tree.root()).text(), 0);
    EXPECT_EQ(tree.node(tree.root()).count(), 0);
  }
}

TEST(DictionaryBrowser, Edition101BrowsesInItsFortyColumns) {
  RunOptions options = withTrees(dictionary(words({"arbre", "bleu"})));
  options.edition = &edition101();
  Browse b("{F8}{F2}", options);
  // Columns 0 to 2 cut through three nested frames: the editing screen, the level window and the
  // search prompt.
  EXPECT_EQ(cells(b.run.row(kFirstRow - 1), 0, 3), "║│┌");
  EXPECT_NE(b.run.row(4).find("QUEL MOT ?"), std::string::npos) << "the edition's search prompt";
  EXPECT_EQ(cells(b.run.row(2), 39, 1), "┐") << "the level window ends with the text window";
  Browse back("{F8}{Esc}", options);
  EXPECT_EQ(back.run.c().doc().pageWidth(), 38);
}

// Topics: one with a body, one without text at all, one with an empty body.
std::string helpFile() {
  // Writes each number as a 16-bit word, low byte first.
  auto w = [](std::initializer_list<int> v) {
    std::string s;
    for (int x : v) s += char(x & 0xFF), s += char(x >> 8);
    return s;
  };
  // Four records of three words (text, first child, child count) take 24 bytes, and positions
  // count from the start of the file. The root's text is at 24, Touches at 24 + 9 = 33 and Vide at
  // 33 + 37 = 70; the middle topic has text 0. The lengths are given because a literal alone would
  // end at its first NUL, so they must change with the texts.
  return w({24, 6, 3, 33, 0, 0, 0, 0, 0, 70, 0, 0}) + std::string("AIDE   \0\0", 9) +
         std::string("Touches\0F1 mise en page\rF2 recherche\0", 37) + std::string("Vide\0\0", 6);
}

// Touches, the topic without text and Vide stand on entry rows 1 to 3, so the row reached tells
// what Enter did.
TEST(HelpBrowser, TopicsAndTheirText) {
  RunOptions options = withTrees("", helpFile());
  Browse list("{F9}", options);
  EXPECT_EQ(cells(list.run.row(2), 1, 10), "┌─AIDE   ─");
  EXPECT_EQ(cells(list.run.row(kFirstRow), 3, 9), " Touches ") << "no arrow outside the dictionary";
  EXPECT_EQ(list.run.marks(kFirstRow).substr(5, 6), "IIIIII");
  Browse text("{F9}{Enter}", options);
  // The text window lies one cell inside the level's.
  EXPECT_EQ(cells(text.run.row(4), 3, 20), "F1 mise en page     ");
  EXPECT_EQ(cells(text.run.row(5), 3, 20), "F2 recherche        ");
  EXPECT_NE(text.run.row(13).find("-suite-"), std::string::npos);
  // The x is used up in closing the text and does not act on the list.
  Browse back("{F9}{Enter}x", options);
  EXPECT_EQ(cells(back.run.row(kFirstRow), 3, 9), " Touches ") << "the level again";
  Browse noText("{F9}{Down}{Enter}", options);
  EXPECT_EQ(noText.entryRow(), 1) << "Enter on a topic without text acts as Up";
  Browse emptyBody("{F9}{Down}{Down}{Enter}", options);
  EXPECT_EQ(emptyBody.entryRow(), 3);
  EXPECT_EQ(emptyBody.run.row(13).find("-suite-"), std::string::npos) << "nothing to show";
  // A letter does not jump here as it does in the dictionary, and F1 and Tab do not move the entry
  // either.
  Browse ignored("{F9}{Down}{Down}a{F1}{Tab}", options);
  EXPECT_EQ(ignored.entryRow(), 3);
}

// The comparison is with a run that did not open the help. The screen text includes the marks, so
// a wrong inverse cell or cursor would show as well as a wrong letter.
TEST(HelpBrowser, EscReturnsToTheTextAsItWas) {
  RunOptions options = withTrees("", helpFile());
  EditorRun before("abc{Left}", options);
  EditorRun after("abc{Left}{F9}{Down}{Esc}", options);
  EXPECT_EQ(after.screen(), before.screen()) << "text, cursor and icon bar as they were";
  EXPECT_EQ(after.c().doc().cursor(), before.c().doc().cursor());
  EXPECT_EQ(after.c().s.word(Field::rowStep), 2);
  // The Left puts the cursor between b and c, where the x must land after the help is closed.
  EditorRun typed("abc{Left}{F9}{Esc}x", options);
  EXPECT_EQ(typed.text(), "abxc\r");
}

}  // namespace
