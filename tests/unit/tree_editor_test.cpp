// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The tree editor of utilitaires driven through the whole program: the
// word list and its groups kept consistent by the entry check, the
// warnings, sorting, printing, the texts, the files menu, damaged files, and
// the files it writes read back by editeur's browsers.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "convert/cp437.h"
#include "support/test_machine.h"
#include "support/tree_invariants.h"
#include "tools/tree_source.h"
#include "trees/tree_texts.h"
#include "utilities/edited_tree.h"
#include "utilities/entry_check.h"
#include "utilities/level_sort.h"
#include "utilities/run_utilities.h"

namespace {

const std::string kDictionary = "{Down}{Enter}";
const std::string kHelp = "{Enter}";
const std::string kLoad = "{F6}{Down}{Down}{Enter}";
const std::string kSave = "{F6}{Down}{Down}{Down}{Enter}";
const std::string kQuit = "{F6}{Down}{Down}{Down}{Down}{Down}{Enter}";

// Rows of the 40-column layout: the first entry of level 1 and of level 2,
// and the bottom border of level 1.
constexpr int kFirstRow = 4, kGroupRow = 5, kBottomRow = 20;

RunOptions withFiles(std::map<std::string, std::string> files = {}) {
  RunOptions o;
  o.edition = &editionUtilities();
  o.start = startUtilities;
  o.setup = [files](Machine& m) {
    for (const auto& [name, bytes] : files) std::ofstream(*m.dos.hostPath("A:" + name), std::ios::binary) << bytes;
  };
  return o;
}

std::string fromCp437(const std::string& s) {
  std::string out;
  for (char ch : s) out += utf8(cp437ToUnicode(uint8_t(ch)));
  return out;
}

struct Edit {
  explicit Edit(const std::string& keys, RunOptions options = withFiles()) : run(keys, std::move(options)) {
    EXPECT_EQ(run.c().d.faults(), 0u) << keys;
  }
  TreeImage tree() { return TreeImage(run.c(), editedTree(run.c())); }
  // The words (or topics) with their groups: "CHAT(CHATON,CHAT),CHATON(...)".
  std::string shape() { return fromCp437(treeShape(tree(), tree().root())); }
  TreeNodeRef word(int i) { return tree().node(Pos(tree().node(tree().root()).children() + kNodeSize * i)); }
  std::string message() { return cells(run.row(0), 0, 34); }
  // The counters on the bottom border, from the label's first letter.
  std::string counters() {
    std::string row = run.row(kBottomRow);
    size_t at = row.find("MOTS");
    return at == std::string::npos ? "" : row.substr(at, 25);
  }
  std::string sound() { return checkTreeImage(tree()); }
  EditorRun run;
};

std::string padded(const std::string& text, size_t n) { return text + std::string(n - text.size(), ' '); }

TEST(TreeEditor, StartsANewDictionaryNamedAtColumn10) {
  Edit e(kDictionary);
  EXPECT_EQ(cells(e.run.row(1), 10, 24), "EDITEUR DE DICTIONNAIRES");
  EXPECT_EQ(cells(e.run.row(2), 1, 12), "┌─DICO    ──");
  EXPECT_EQ(e.counters(), "MOTS = 1    ESPACE = 9973") << "the root text and one empty word";
  EXPECT_EQ(e.sound(), "");
  Edit help(kHelp);
  EXPECT_EQ(cells(help.run.row(1), 10, 14), "EDITEUR D'AIDE");
  EXPECT_EQ(cells(help.run.row(2), 1, 12), "┌─AIDE   ───");
  EXPECT_EQ(
      cells(help.run.row(kBottomRow), 1, 30), "└" +
                                                  [] {
                                                    std::string s;
                                                    for (int i = 0; i < 29; ++i) s += "─";
                                                    return s;
                                                  }())
      << "no counters for a help tree";
}

// The dictionary's own example: a group started from CHAT, CHATON typed in
// it, added to the word list, and both words with a group of 2 after Esc.
TEST(TreeEditor, AWordTypedInAGroupJoinsTheWordList) {
  const std::string keys = kDictionary + "CHAT{F10}{Enter}{Up}CHATON";
  Edit typed(keys);
  EXPECT_EQ(typed.counters(), "MOTS = 1    ESPACE = 9947");
  EXPECT_EQ(cells(typed.run.row(2), 1, 8), "┌─DICO  ");
  EXPECT_EQ(cells(typed.run.row(3), 2, 8), "┌─CHAT──") << "the group's window one cell in";
  Edit added(keys + "{Down}");
  EXPECT_EQ(added.counters(), "MOTS = 2    ESPACE = 9941");
  EXPECT_EQ(cells(added.run.row(kGroupRow + 2), 5, 6), "CHAT  ");
  Edit left(keys + "{Down}{Esc}");
  EXPECT_EQ(left.shape(), "CHAT(CHATON,CHAT),CHATON(CHATON,CHAT)");
  EXPECT_EQ(left.word(0).count(), 2);
  EXPECT_EQ(left.word(1).count(), 2);
  EXPECT_EQ(left.word(0).children(), left.word(1).children()) << "one run for the group";
  // The group's records share the words' texts.
  TreeNodeRef group = left.tree().node(left.word(0).children());
  EXPECT_EQ(group.text(), left.word(1).text());
  EXPECT_EQ(left.tree().node(Pos(group.at() + kNodeSize)).text(), left.word(0).text());
  EXPECT_EQ(cells(left.run.row(kFirstRow + 2), 4, 6), "CHATON");
  EXPECT_EQ(left.sound(), "");
}

TEST(TreeEditor, TheEntryCheckWarnsAndKeepsTheCursor) {
  const struct {
    const char* name;
    std::string keys;
    const char* warning;
    std::string title;  // of the current entry, which stays
  } cases[] = {
      {"a word twice in the list", "CHAT{Enter}CHAT{Up}", "EXISTE DEJA DANS LE DICTIONNAIRE", "CHAT"},
      {"letters of either case", "Chat{Enter}chat{Down}", "EXISTE DEJA DANS LE DICTIONNAIRE", "chat"},
      {"trailing spaces", "chat{Enter}chat  {F10}", "EXISTE DEJA DANS LE DICTIONNAIRE", "chat  "},
      {"twice in a group", "CHAT{F10}{Enter}{Up}chat{Down}", "CE MOT EXISTE DEJA DANS CE GROUPE", "chat"},
      {"a word of another group",
       "CHAT{F10}{Enter}{Up}CHATON{Down}{Esc}{Down}{Right}{Enter}LOUP{F10}{Enter}{Up}chaton{Down}",
       "CE MOT A DEJA UN GROUPE", "chaton"},
      {"erasing a grouped word", "C{F10}{Right}{Bksp}", "PAS D'EFFACEMENT DEPUIS UN GROUPE", "C"},
      {"removing a word that has a title", "CHAT{Enter}LOUP{Left}{Left}{Left}{Left}{Bksp}", "OPERATION IMPOSSIBLE",
       "LOUP"},
  };
  for (const auto& tc : cases) {
    Edit e(kDictionary + tc.keys);
    EXPECT_EQ(e.message(), padded(tc.warning, 34)) << tc.name;
    LevelView v(e.run.c());
    EXPECT_EQ(fromCp437(titleOf(e.tree(), v.current())), tc.title) << tc.name;
    EXPECT_EQ(e.sound(), "") << tc.name;
  }
  // Accented letters must match exactly.
  Edit accents(kDictionary + "\xc3\xa9t\xc3\xa9{Enter}ete{Up}");
  EXPECT_EQ(accents.shape(), "été,ete");
  EXPECT_EQ(accents.message(), std::string(34, ' '));
}

TEST(TreeEditor, AWordOfTheListWithoutGroupJoinsTheGroup) {
  Edit e(kDictionary + "CHAT{Enter}LOUP{Up}{F10}{Enter}{Up}loup{Down}");
  EXPECT_EQ(e.counters(), "MOTS = 2    ESPACE = 9943") << "no new word; the typed text is gone";
  Edit left(kDictionary + "CHAT{Enter}LOUP{Up}{F10}{Enter}{Up}loup{Down}{Esc}");
  EXPECT_EQ(left.shape(), "CHAT(LOUP,CHAT),LOUP(LOUP,CHAT)");
  EXPECT_EQ(left.word(1).count(), 2);
  EXPECT_EQ(left.sound(), "");
}

TEST(TreeEditor, GroupsLoseWordsWithF3AndBackspace) {
  const std::string group = kDictionary + "CHAT{F10}{Enter}{Up}CHATON{Down}";
  // F3 on CHATON: out of the group; the word list keeps it, without group.
  Edit out(group + "{Up}{F3}{Esc}");
  EXPECT_EQ(out.shape(), "CHAT(CHAT),CHATON");
  EXPECT_EQ(out.word(0).count(), 1);
  EXPECT_EQ(out.sound(), "");
  // F3 on the word the group was entered through does nothing.
  Edit own(group + "{F3}{Esc}");
  EXPECT_EQ(own.shape(), "CHAT(CHATON,CHAT),CHATON(CHATON,CHAT)");
  // A word of the list emptied and removed leaves its group too.
  Edit removed(group +
               "{Esc}{Down}{Right}{Right}{Right}{Right}{Right}{Right}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}");
  EXPECT_EQ(removed.shape(), "CHAT(CHAT)");
  EXPECT_EQ(removed.word(0).count(), 1);
  EXPECT_EQ(removed.counters(), "MOTS = 1    ESPACE = 9959");
  EXPECT_EQ(removed.sound(), "");
}

TEST(TreeEditor, F4SortsWithTheInitialLetterFolding) {
  // étui, eau, été, Élan (É is not folded), zoo, then sorted.
  Edit e(kDictionary + "\xc3\xa9tui{Enter}eau{Enter}\xc3\xa9t\xc3\xa9{Enter}\xc3\x89lan{Enter}zoo{F4}");
  EXPECT_EQ(e.shape(), "eau,été,étui,zoo,Élan");
  EXPECT_EQ(cells(e.run.row(kFirstRow), 4, 4), "eau ");
  EXPECT_EQ(e.sound(), "");
  DataSpace d;
  const char* titles[] = {"ab", "abc", "AB", ""};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; titles[i][k]; ++k) d.setByte(100 + 10 * i + k, uint8_t(titles[i][k]));
  EXPECT_LT(compareFolded(d, 100, 110), 0) << "a prefix first";
  EXPECT_EQ(compareFolded(d, 100, 120), 0);
  EXPECT_EQ(compareFolded(d, 130, 0), 0) << "no text is an empty title";
  EXPECT_TRUE(sameTitle(d, 100, 120));
  EXPECT_FALSE(sameTitle(d, 100, 110));
}

std::string printed(EditorRun& run) {
  return std::string(run.machine().printer.bytes.begin(), run.machine().printer.bytes.end());
}

TEST(TreeEditor, F7PrintsTheDictionary) {
  std::string long60(58, 'a');
  RunOptions counted = withFiles();
  std::vector<size_t> jobs;  // the size of each job handed to the host
  counted.setup = [setup = counted.setup, &jobs](Machine& m) {
    setup(m);
    m.printer.onJob = [&jobs](const std::vector<uint8_t>& job) { jobs.push_back(job.size()); };
  };
  Edit e(kDictionary + "CHAT{F1}Un animal{Esc}{Right}{Enter}LOUP{Enter}ZEBU{F1}" + long60 + " bbb{Esc}{Up}{Up}{F7}",
         counted);
  EXPECT_EQ(printed(e.run),
            "DICO    \r\n\r\n"
            "CHAT\r\n Un animal\r\n\r\n"
            "LOUP\r\n\r\n"
            "ZEBU\r\n " +
                long60 + " \r\n bbb\r\n\r\n");
  EXPECT_EQ(jobs, std::vector<size_t>{e.run.machine().printer.bytes.size()}) << "the dictionary is one job";
  RunOptions notReady = withFiles();
  auto setup = notReady.setup;
  notReady.setup = [setup](Machine& m) {
    setup(m);
    m.printer.forcedStatus = 0x20;
  };
  Edit refused(kDictionary + "CHAT{F7}", notReady);
  EXPECT_EQ(printed(refused.run), "");
  EXPECT_EQ(refused.message(), padded("PROBLEME D'IMPRIMANTE", 34));
}

// Enter leaves an entry without text (as it does at the end of the list):
// it prints nothing, and every word prints whole wherever the entry is.
TEST(TreeEditor, F7PrintsEveryWordWholeBesideAnEntryWithoutText) {
  const std::string sp = "SP\r\n hello world\r\n\r\n", loup = "LOUP\r\n un loup\r\n\r\n";
  const struct {
    const char* where;
    std::string keys, shape, printed;
  } cases[] = {
      {"after the last word", "SP{F1}hello world{Esc}{Right}{Right}{Enter}{F7}", "SP,-", sp},
      {"before the first word", "SP{F1}hello world{Esc}{Enter}{F7}", "-,SP", sp},
      {"between two words", "SP{F1}hello world{Esc}{Right}{Right}{Enter}LOUP{F1}un loup{Esc}{Enter}{F7}", "SP,-,LOUP",
       sp + loup},
      {"between, the first word's text lying last",
       "LOUP{F1}un loup{Esc}{Enter}{Up}SP{F1}hello world{Esc}{Right}{Right}{Enter}{F7}", "SP,-,LOUP", sp + loup},
  };
  for (const auto& k : cases) {
    Edit e(kDictionary + k.keys);
    EXPECT_EQ(e.shape(), k.shape) << k.where;
    EXPECT_EQ(printed(e.run), "DICO    \r\n\r\n" + k.printed) << k.where;
  }
}

TEST(TreeEditor, TextsAreEditedWithReducedMenus) {
  // A dictionary word's text ends with a line end; a help topic's as typed.
  Edit word(kDictionary + "CHAT{F1}Un animal{Esc}");
  EXPECT_EQ(
      std::string(reinterpret_cast<const char*>(word.run.c().d.view(bodyOf(word.run.c().d, word.word(0).text()), 11)),
                  11),
      std::string("Un animal\r\0", 11));
  Edit topic(kHelp + "AIDE{F1}Un texte{Esc}");
  Pos body = bodyOf(topic.run.c().d, topic.word(0).text());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(topic.run.c().d.view(body, 9)), 9), std::string("Un texte\0", 9));
  // Inside the text the page-layout menu shows 5 items, the print menu 2;
  // afterwards they have 7 and 3 again.
  Edit menus(kDictionary + "CHAT{F1}{F1}");
  EXPECT_EQ(menus.run.c().d.byte(menus.run.c().s.pos(Field::menuPageLayout)), 5);
  EXPECT_EQ(menus.run.c().d.byte(menus.run.c().s.pos(Field::menuPrint)), 2);
  Edit back(kDictionary + "CHAT{F1}{Esc}");
  EXPECT_EQ(back.run.c().d.byte(back.run.c().s.pos(Field::menuPageLayout)), 7);
  EXPECT_EQ(back.run.c().d.byte(back.run.c().s.pos(Field::menuPrint)), 3);
  EXPECT_EQ(back.sound(), "");
}

TEST(TreeEditor, HelpModeIgnoresTheDictionaryKeysAndEscEndsOnlyFromQuitter) {
  Edit e(kHelp + "AIDE{F3}{F4}{F7}{F10}{Esc}");
  EXPECT_EQ(e.shape(), "AIDE");
  EXPECT_EQ(printed(e.run), "");
  EXPECT_EQ(cells(e.run.row(kFirstRow), 4, 4), "AIDE") << "still in the editor";
  Edit dictionaryEsc(kDictionary + "CHAT{Esc}");
  EXPECT_EQ(cells(dictionaryEsc.run.row(kFirstRow), 4, 4), "CHAT");
  Edit quit(kHelp + "AIDE" + kQuit);
  EXPECT_EQ(quit.run.c().s.word(Field::outlineActive), 0);
  EXPECT_NE(quit.run.screen().find("EDITEUR D'AIDE"), std::string::npos);
  EXPECT_EQ(cells(quit.run.row(1), 10, 14), std::string(14, ' ')) << "the screen cleared";
  EXPECT_EQ(cells(quit.run.row(3), 1, 28), "│ ► EDITEUR D'AIDE          ") << "the main menu";
  // Backspace at column 0 removes an empty topic, never the first.
  Edit removed(kHelp + "A{Enter}B{Bksp}{Bksp}{Bksp}");
  EXPECT_EQ(removed.shape(), "A");
}

TEST(TreeEditor, SavedFilesLoadBackAndNameTheRoot) {
  Edit saved(kDictionary + "CHAT{F10}{Enter}{Up}CHATON{Down}{Esc}" + kSave + "ANIMAUXDUMONDE{Enter}");
  std::string file = saved.run.driveA().read("ANIMAUXD.DIC");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.substr(30, 10), std::string("ANIMAUXD\0\0", 10)) << "the root named after the file, 8 wide";
  EXPECT_EQ(file.size(), 54u) << "written up to poolEnd";
  Edit loaded(kDictionary + kLoad + "{Enter}", withFiles({{"ANIMAUXD.DIC", file}}));
  EXPECT_EQ(loaded.shape(), "CHAT(CHATON,CHAT),CHATON(CHATON,CHAT)");
  EXPECT_EQ(cells(loaded.run.row(2), 1, 12), "┌─ANIMAUXD──");
  EXPECT_EQ(
      fromCp437(std::string(
          reinterpret_cast<const char*>(loaded.run.c().d.view(loaded.run.c().s.pos(Field::outlineFileName), 10)), 10)),
      std::string("A:ANIMAUXD", 10));
  Edit help(kHelp + "AIDE" + kSave + "SOS{Enter}");
  EXPECT_EQ(help.run.driveA().read("SOS.AID").substr(12, 9), std::string("SOS    \0\0", 9));
}

TEST(TreeEditor, F2FindsAWordOfTheLevel) {
  const std::string list = kDictionary + "CHAT{Enter}LOUP{Enter}ZEBU";
  Edit prompt(list + "{F2}");
  EXPECT_NE(prompt.run.row(4).find("QUEL MOT ?"), std::string::npos) << prompt.run.screen();
  Edit found(list + "{F2}lo{Enter}");
  LevelView v(found.run.c());
  EXPECT_EQ(titleOf(found.tree(), v.current()), "LOUP");
  EXPECT_EQ(cells(found.run.row(kFirstRow), 4, 4), "LOUP") << "the found word on the first row";
  Edit missing(list + "{F2}x{Enter}");
  EXPECT_EQ(missing.message(), padded("CE MOT N'EXISTE PAS", 34));
}

TEST(TreeEditor, TheCatalogueListsTheFilesOfTheMode) {
  std::map<std::string, std::string> files = {{"MOTS.DIC", ""}, {"SOS.AID", ""}, {"TEXTE.TXT", ""}};
  Edit words(kDictionary + "{F6}{Down}{Enter}", withFiles(files));
  EXPECT_EQ(cells(words.run.row(4), 2, 30), "│ ► MOTS                     │");
  EXPECT_EQ(cells(words.run.row(5), 2, 2), "└─") << "one file listed";
  Edit topics(kHelp + "{F6}{Down}{Enter}", withFiles(files));
  EXPECT_EQ(cells(topics.run.row(4), 2, 30), "│ ► SOS                      │");
  EXPECT_EQ(cells(topics.run.row(5), 2, 2), "└─");
}

// Bytes of a file that is cut short, points outside the pool, loops, or
// has overlapping runs and texts: loaded and edited without a fault.
TEST(TreeEditor, DamagedFilesLoadSafely) {
  std::string good =
      treeFromSource("root DICO\nentry chat\n  Un animal.\nentry chaton\ngroup chat, chaton\n", TreeKind::dictionary);
  // The file with the words at the offsets given replaced.
  auto patched = [&](std::initializer_list<std::pair<size_t, uint16_t>> words) {
    std::string s = good;
    for (auto [at, value] : words) {
      s[at] = char(value & 0xFF);
      s[at + 1] = char(value >> 8);
    }
    return s;
  };
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut short", good.substr(0, good.size() - 7)},
      {"cut in the table", good.substr(0, 9)},
      {"a text outside the pool", patched({{6, 60000}})},
      {"a run outside the table", patched({{8, 4000}})},
      {"a run at offset 0", patched({{8, 0}})},
      {"a loop through a group record", patched({{20, 6}, {22, 2}})},
      {"a word listing the root's run", patched({{8, 6}})},
      {"a run overlapping another", patched({{14, 8}})},
      {"a count too large", patched({{4, 999}})},
      {"an odd first word", patched({{0, 7}})},
      // The words lose their group; a record of it, out of reach, lists the
      // root's run: the root's next word must not leave it a stale count.
      {"a record out of reach listing the root's run", patched({{8, 0}, {14, 0}, {20, 6}, {22, 2}})},
      {"nothing", ""},
      {"noise", std::string(4000, '\xA5')},
  };
  for (const auto& tc : cases) {
    Edit e(kDictionary + kLoad + "{Enter}{Down}{Down}{F10}x{Down}{Up}{Esc}{F4}{Enter}y{F1}z{Esc}{F7}",
           withFiles({{"DAMAGED.DIC", tc.bytes}}));
    EXPECT_EQ(e.sound(), "") << tc.name;
  }
}

// What utilitaires writes, editeur reads: the dictionary through F8 with its
// group and word text, the help file through F9 with its topic's text.
TEST(TreeEditor, FilesMadeHereAreReadByTheEditor) {
  Edit dictionary(kDictionary + "CHAT{F1}Un animal{Esc}{F10}{Enter}{Up}CHATON{Down}{Esc}" + kSave + "LEXIQUE{Enter}");
  Edit help(kHelp + "Imprimer{F1}Appuyez sur F7.{Esc}{Right}{Enter}Fichiers" + kSave + "SECOURS{Enter}");
  RunOptions o;
  std::string lexique = dictionary.run.driveA().read("LEXIQUE.DIC"), secours = help.run.driveA().read("SECOURS.AID");
  o.setup = [&](Machine& m) {
    std::ofstream(*m.dos.hostPath("A:LEXIQUE.DIC"), std::ios::binary) << lexique;
    std::ofstream(*m.dos.hostPath("A:SECOURS.AID"), std::ios::binary) << secours;
  };
  EditorRun words("{F8}", o);
  EXPECT_EQ(cells(words.row(2), 1, 12), "┌─LEXIQUE ──");
  EXPECT_EQ(cells(words.row(4), 3, 7), "→CHAT  ");
  EXPECT_EQ(cells(words.row(5), 3, 7), " CHATON");
  EditorRun group("{F8}{F10}", o);
  EXPECT_EQ(cells(group.row(3), 2, 8), "┌─CHAT──");
  EXPECT_EQ(cells(group.row(5), 4, 7), " CHATON");
  EXPECT_EQ(cells(group.row(6), 4, 7), "→CHAT  ");
  EditorRun text("{F8}{F1}", o);
  EXPECT_EQ(cells(text.row(4), 3, 10), "Un animal ");
  EditorRun topics("{F9}", o);
  EXPECT_EQ(cells(topics.row(2), 1, 12), "┌─SECOURS───");
  EXPECT_EQ(cells(topics.row(4), 4, 8), "Imprimer");
  EXPECT_EQ(cells(topics.row(5), 4, 8), "Fichiers");
  EditorRun topic("{F9}{Enter}", o);
  EXPECT_NE(topic.screen().find("Appuyez sur F7."), std::string::npos);
}

}  // namespace
