// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The commands of the outline menu and the outline's files: the transfers
// into the document with their exact layout, "Plan en cours" and "Nouveau
// plan", outline files saved and loaded from the outline editor's files
// menu, and the text file commands inside a body.
#include "trees/outline_commands.h"

#include <gtest/gtest.h>

#include <fstream>

#include "files/area_loader.h"
#include "support/invariants.h"
#include "support/outline_file.h"
#include "support/test_machine.h"
#include "support/tree_invariants.h"
#include "trees/level_view.h"
#include "trees/tree_file.h"

namespace {

// Drives the outline commands both directly on a rig and through whole editor runs made of
// scripted keys. The transfer tests load an outline file into the tree, call transferOutline and
// compare the document's bytes. The menu and file tests join these key strings into longer
// sessions, then examine the tree, the name fields, the screen and drive A. A run simply stops
// where its keys end, so a test can look at a menu or question that is still open.
const std::string kNewOutline = "{F10}{Up}{Enter}";
const std::string kCurrentOutline = "{F10}{Enter}";
// The first Enter picks the third item of the files menu, and the second takes the first name in
// the list that opens.
const std::string kLoadFirstFile = "{F6}{Down}{Down}{Enter}{Enter}";
const std::string kSaveAs = "{F6}{Down}{Down}{Down}{Enter}";

void writeFile(Machine& m, const std::string& name, const std::string& bytes) {
  // The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
  // the machine reads them. Binary mode keeps line ends and zeros as given.
  std::ofstream(*m.dos.hostPath("A:" + name), std::ios::binary) << bytes;
}

RunOptions withFiles(std::map<std::string, std::string> files) {
  RunOptions options;
  // The map is captured by copy because the setup runs later, when the parameter no longer exists.
  options.setup = [files](Machine& m) {
    for (const auto& [name, bytes] : files) writeFile(m, name, bytes);
  };
  return options;
}

std::string field(const Context& c, Field f) { return reinterpret_cast<const char*>(c.d.view(c.s.pos(f), 1)); }

// In the resulting string, commas separate siblings and parentheses hold children, as in
// "Alpha(Sous),Beta". A new outline gives "-".
std::string shapeOf(Context& c) {
  TreeImage tree(c, outlineTree(c));
  return treeShape(tree, tree.root());
}

std::string rootTitle(Context& c) {
  TreeImage tree(c, outlineTree(c));
  return titleOf(tree, tree.root());
}

// The outline is loaded from a file and transferred alone, into a document
// laid out at a page width of 20.
class Transfer : public testing::Test {
 protected:
  // Loads the plan, replaces the document with the given text, runs the transfer and returns the
  // whole document. The default text is a lone line end, which is why expected results finish with
  // one more \r than the outline itself produces.
  std::string transfer(const PlanEntry& plan, OutlineParts parts, const std::string& text = "\r") {
    Context& c = rig.c();
    writeFile(rig.machine(), "T.PLN", planFile(plan));
    TreeImage tree(c, outlineTree(c));
    EXPECT_TRUE(loadTreeImage(c, placeName(c, "A:T.PLN"), tree));
    rig.setText(text);
    c.doc().setPageWidth(20);
    c.s.setWord(Field::messageShown, 0);  // as the menu's key reader leaves it
    // The key script is empty, so the transfer has to finish without reading a key.
    rig.run("", [parts](Context& cx) { transferOutline(cx, parts); });
    EXPECT_EQ(checkInvariants(c), "");
    return rig.text();
  }
  EngineRig rig;
};

std::string spaces(int n) { return std::string(size_t(n), ' '); }

// PLAN    / A (level 1) / B (level 2 under A), with bodies.
const PlanEntry kPlan{"PLAN    ", "", {{"A", "un deux trois quatre cinq", {{"B", "x\ry"}}}}};

TEST_F(Transfer, TitlesMakeAnIndentedList) {
  // Titles are indented by two spaces for each level: none for the root, two for A and four for B.
  EXPECT_EQ(crText(transfer(kPlan, OutlineParts::titles)), crText("PLAN    \r  A\r    B\r\r"));
}

TEST_F(Transfer, BodiesAreIndentedAndBrokenWhereTheDocumentBreaksThem) {
  // The root's empty body gives an empty line. A's lines are cut at 20 - 3
  // and filled to 20; B's first line ends with a line end and is not filled.
  std::string a =
      "   un deux trois    "
      "   quatre cinq      "
      "\r";
  // Bodies stand one column further in than their titles, so B at level 2 gets five spaces. The
  // line with y is filled by 14 more, since 5 + 1 + 14 = 20.
  std::string b =
      "     x\r"
      "     y" +
      spaces(14) + "\r";
  EXPECT_EQ(crText(transfer(kPlan, OutlineParts::bodies)), crText("\r" + a + b + "\r"));
  Context& c = rig.c();
  // The filled line has no line end of its own, so only the document's layout at width 20 can
  // break it here.
  EXPECT_EQ(c.lines.entry(2) - c.lines.entry(1), 20) << "the document breaks the filled line at its end";
  EXPECT_EQ(c.doc().pageWidth(), 20);
}

TEST_F(Transfer, AllGivesEachTitleThenItsBodyInPreorder) {
  // B has a title but no body and still gives an empty line. The entry with neither title nor body
  // gives no line at all, yet D keeps the indent of level 2.
  PlanEntry plan{"PLAN    ", "", {{"A", "a", {{"B", ""}}}, {"C", "c"}, {"", "", {{"D", "d"}}, false}}};
  std::string expected =
      "PLAN    \r\r"
      "  A\r   a" +
      spaces(16) +
      "\r"
      "    B\r\r"
      "  C\r   c" +
      spaces(16) +
      "\r"
      "    D\r     d" +
      spaces(14) + "\r";
  EXPECT_EQ(crText(transfer(plan, OutlineParts::titlesAndBodies)), crText(expected + "\r"))
      << "an entry without text gives only its children";
}

TEST_F(Transfer, GoesInAtTheCursorAndLaysTheDocumentOutAgain) {
  Context& c = rig.c();
  writeFile(rig.machine(), "T.PLN", planFile(kPlan));
  TreeImage tree(c, outlineTree(c));
  loadTreeImage(c, placeName(c, "A:T.PLN"), tree);
  rig.setText("debut fin\r");
  c.s.setWord(Field::messageShown, 0);
  // Six bytes in, the cursor stands between "debut " and "fin", so the outline must split the line
  // there.
  c.doc().setCursor(Pos(c.doc().start() + 6));
  rig.run("", [](Context& cx) { transferOutline(cx, OutlineParts::titles); });
  EXPECT_EQ(crText(rig.text()), crText("debut PLAN    \r  A\r    B\rfin\r"));
  EXPECT_EQ(c.doc().cursor(), c.doc().start()) << "the cursor at the text's start";
  EXPECT_EQ(rig.row(0), spaces(80)) << "PATIENTEZ S.V.P. cleared";
  EXPECT_EQ(checkInvariants(c), "");
}

TEST_F(Transfer, WithoutAnOutlineInsertsNothing) {
  rig.setText("abc\rdef\r");
  Context& c = rig.c();
  // The cursor starts away from the beginning, so its return to the start shows even though no
  // text was inserted.
  c.doc().setCursor(Pos(c.doc().start() + 5));
  rig.run("", [](Context& cx) { transferOutline(cx, OutlineParts::titlesAndBodies); });
  EXPECT_EQ(rig.text(), "abc\rdef\r");
  EXPECT_EQ(c.doc().cursor(), c.doc().start());
}

TEST_F(Transfer, AFullDocumentStopsWithOneWarningThatStays) {
  Context& c = rig.c();
  // 16950 bytes and the final line end: room for 39 more.
  std::string filler;
  for (int i = 0; i < 847; ++i) filler += std::string(19, 'x') + "\r";
  filler += std::string(10, 'x');
  uint32_t beepsBefore = rig.beeps();
  std::string expected = transfer(kPlan, OutlineParts::titlesAndBodies, filler + "\r");
  EXPECT_EQ(c.doc().end() + 10, c.doc().limit()) << "filled up to the document's room";
  EXPECT_EQ(rig.beeps() - beepsBefore, 1u) << "one warning, not one for each byte refused";
  EXPECT_TRUE(rig.row(0).starts_with("PLUS DE PLACE"));
  EXPECT_EQ(c.doc().cursor(), c.doc().start());
  EXPECT_EQ(expected.substr(0, 20), "PLAN    \r\r  A\r   un ");
}

TEST(OutlineMenu, PlanEnCoursOpensTheOutlineThereIs) {
  EditorRun none(kCurrentOutline + "x");
  EXPECT_FALSE(none.c().s.flag(Field::outlineActive));
  EXPECT_EQ(none.text(), "x\r") << "no outline: nothing happens";

  // Reopening starts on the first title, so Down reaches B. The exclamation mark is typed in front
  // of it and proves that the old outline is being edited.
  EditorRun current(kNewOutline + "A{Enter}B{Esc}" + kCurrentOutline + "{Down}!");
  EXPECT_TRUE(current.c().s.flag(Field::outlineActive));
  EXPECT_EQ(shapeOf(current.c()), "A,!B");
  EXPECT_EQ(current.c().doc().start(), current.c().mem.textArea);
  EXPECT_EQ(current.c().s.savedDocument().start(), current.c().mem.textArea) << "the document is parked";
}

TEST(OutlineMenu, NouveauPlanAsksBeforeReplacingAnOutline) {
  EditorRun first(kNewOutline);
  EXPECT_EQ(first.row(0).find("EFFACER"), std::string::npos) << "nothing to ask";
  EXPECT_TRUE(first.c().s.flag(Field::outlineActive));
  EXPECT_EQ(rootTitle(first.c()), "PLAN    ");

  const std::string again = kNewOutline + "A{Esc}" + kNewOutline;
  // The keys stop before an answer, which leaves the question on row 0.
  EditorRun asked(again);
  EXPECT_TRUE(asked.row(0).starts_with("EFFACER CE QUI EXISTE DEJA ? (O/N) :"));
  // Enter counts as no. Refusing keeps the old outline and returns to the document with the
  // outline editor closed.
  for (const char* no : {"{Enter}", "n", "N"}) {
    EditorRun kept(again + no);
    EXPECT_FALSE(kept.c().s.flag(Field::outlineActive)) << no;
    EXPECT_EQ(shapeOf(kept.c()), "A") << no;
    EXPECT_EQ(kept.row(0), std::string(80, ' ')) << no;
  }
  for (const char* yes : {"o", "O"}) {
    EditorRun replaced(again + yes);
    EXPECT_TRUE(replaced.c().s.flag(Field::outlineActive)) << yes;
    EXPECT_EQ(shapeOf(replaced.c()), "-") << yes;
  }
}

TEST(OutlineFiles, SavingNamesTheRootAfterTheFile) {
  EditorRun run(kNewOutline + "Un" + kSaveAs + "LIVRE{Enter}");
  // The length is given because the literal contains zero bytes, and without it the string would
  // end at the first one. The byte 0x0c is 12, the offset where "LIVRE" begins, and 0x16 is 22,
  // where "Un" begins.
  std::string expected(
      "\x0c\0\x06\0\x01\0"
      "\x16\0\0\0\0\0"
      "LIVRE   \0\0"
      "Un\0\0",
      26);
  EXPECT_EQ(run.driveA().read("LIVRE.PLN"), expected);
  // The field keeps the drive and the name without the extension, while the file on disk has .PLN.
  EXPECT_EQ(field(run.c(), Field::outlineFileName), "A:LIVRE");
  EXPECT_EQ(rootTitle(run.c()), "LIVRE   ");
  EXPECT_EQ(cells(run.row(2), 1, 10), "┌─LIVRE   ");
  EditorRun offered(kNewOutline + "Un" + kSaveAs + "LIVRE{Enter}" + kSaveAs);
  EXPECT_NE(offered.screen().find("A:LIVRE"), std::string::npos) << "the next save offers the name";
  EditorRun quit(kNewOutline + kSaveAs + "{Esc}");
  EXPECT_EQ(field(quit.c(), Field::outlineFileName), "");
  EXPECT_EQ(rootTitle(quit.c()), "PLAN    ") << "a cancelled name changes nothing";
}

TEST(OutlineFiles, LoadingReplacesTheOutlineAndStartsOnItsFirstTitle) {
  PlanEntry plan{"COURS   ", "", {{"Alpha", "", {{"Sous", ""}}}, {"Beta", "corps"}}};
  RunOptions options = withFiles({{"COURS.PLN", planFile(plan)}, {"NOTE.TXT", "texte"}});
  EditorRun run(kNewOutline + "X{Enter}Y{Down}{F10}Z{Esc}" + kLoadFirstFile, options);
  EXPECT_EQ(shapeOf(run.c()), "Alpha(Sous),Beta");
  EXPECT_EQ(field(run.c(), Field::outlineFileName), "A:COURS");
  LevelView v(run.c());
  EXPECT_EQ(v.current(), v.first());
  EXPECT_EQ(v.entryRow(), 1);
  EXPECT_EQ(cells(run.row(2), 1, 10), "┌─COURS   ");
  EXPECT_EQ(cells(run.row(4), 4, 5), "Alpha");
  TreeImage tree(run.c(), outlineTree(run.c()));
  EXPECT_EQ(checkTreeImage(tree), "");
  // Only one Enter follows, so the list of files stays open and can be read from the screen.
  EditorRun listed(kNewOutline + "{F6}{Down}{Down}{Enter}", options);
  EXPECT_NE(listed.row(4).find("COURS"), std::string::npos);
  EXPECT_EQ(listed.row(5).find("NOTE"), std::string::npos) << "only outline files are listed";
  // Esc leaves the outline editor, and the second item of the outline menu then transfers the
  // titles alone.
  EditorRun transferred(kNewOutline + kLoadFirstFile + "{Esc}{F10}{Down}{Enter}", options);
  EXPECT_EQ(crText(transferred.text()), crText("COURS   \r  Alpha\r    Sous\r  Beta\r\r"));
}

TEST(OutlineFiles, BytesThatAreNoOutlineGiveANewOne) {
  // Three bytes cannot be a valid outline. The old one is replaced all the same, and the name of
  // the file is still taken over.
  EditorRun run(kNewOutline + "X" + kLoadFirstFile, withFiles({{"MAUVAIS.PLN", "abc"}}));
  EXPECT_EQ(rootTitle(run.c()), "PLAN    ");
  EXPECT_EQ(shapeOf(run.c()), "-");
  EXPECT_EQ(field(run.c(), Field::outlineFileName), "A:MAUVAIS");
  TreeImage tree(run.c(), outlineTree(run.c()));
  EXPECT_EQ(checkTreeImage(tree), "");
}

TEST(OutlineFiles, TextFilesInsideABodyLeaveTheDocumentsName) {
  RunOptions options = withFiles({{"MOTS.TXT", "bonjour"}});
  // F1 moves from the title into its body, where the same menu keys save a .TXT file instead of an
  // outline.
  EditorRun saved(kNewOutline + "A{F1}corps" + kSaveAs + "NOTE{Enter}", options);
  EXPECT_EQ(saved.driveA().read("NOTE.TXT"), "corps");
  EXPECT_EQ(field(saved.c(), Field::documentTitle), "");
  EXPECT_EQ(field(saved.c(), Field::textFileName), "");
  EditorRun loaded(kNewOutline + "A{F1}" + kLoadFirstFile, options);
  EXPECT_EQ(loaded.text(), "bonjour\r") << "loaded into the body";
  EXPECT_EQ(field(loaded.c(), Field::documentTitle), "");
  // The first Esc goes from the body back to the outline and the second to the document, which
  // still holds only its line end.
  EditorRun back(kNewOutline + "A{F1}" + kLoadFirstFile + "{Esc}{Esc}", options);
  EXPECT_EQ(back.text(), "\r") << "the document itself is untouched";
}

}  // namespace
