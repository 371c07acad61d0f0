// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Random key streams through the whole editor: whatever the keys, the
// document and its line table stay consistent, so does the outline image,
// and nothing is accessed outside the data space.
#include <gtest/gtest.h>

#include <random>
#include <span>

#include "support/invariants.h"
#include "support/test_machine.h"
#include "support/tree_invariants.h"

namespace {

// Keys of a random stream: a share of letters (the first `letters` of the
// alphabet), a tenth of spaces, and the named keys for the rest.
struct KeyMix {
  std::span<const char* const> named;
  int letters;
  int letterPercent;
};

constexpr const char* kAnyKeys[] = {
    "{Enter}",   "{Bksp}", "{Tab}", "{Up}",  "{Down}", "{Left}", "{Right}", "{Home}", "{End}",    "{C-Left}",
    "{C-Right}", "{F5}",   "{Esc}", "{Del}", "{Ins}",  "{^S}",   "{^D}",    "{^V}",   "{^C}",     "{F1}",
    "{F2}",      "{F3}",   "{F4}",  "{F7}",  "{F8}",   "{F9}",   "{F10}",   "{PgUp}", "{scan:30}"};
constexpr KeyMix kAnyKey{kAnyKeys, 26, 55};

std::string randomScript(std::mt19937& rng, int keys, const KeyMix& mix = kAnyKey) {
  std::string script;
  for (int i = 0; i < keys; ++i) {
    int r = int(rng() % 100);
    if (r < mix.letterPercent)
      script += char('a' + rng() % mix.letters);
    else if (r < mix.letterPercent + 10)
      script += ' ';
    else
      script += mix.named[rng() % mix.named.size()];
  }
  return script;
}

TEST(RandomKeys, InvariantsHold) {
  std::mt19937 rng(1987);
  for (int run = 0; run < 60; ++run) {
    std::string script = randomScript(rng, 400);
    EditorRun editor(script);
    ASSERT_EQ(checkInvariants(editor.c()), "") << script;
  }
}

TEST(RandomKeys, NarrowPagesAndLongWords) {
  std::mt19937 rng(6);
  for (int run = 0; run < 20; ++run) {
    // Page width 10 through the page-layout menu, then long runs of letters.
    std::string script = "{F1}{Enter}";
    for (int i = 0; i < 68; ++i) script += "{Left}";
    script += "{Enter}" + randomScript(rng, 300);
    EditorRun editor(script);
    ASSERT_EQ(checkInvariants(editor.c()), "") << script;
  }
}

// Few letters, so that searched words occur often, and whole commands of
// the selection, wastebasket and search menus among the keys.
constexpr const char* kCommandKeys[] = {"{Enter}",
                                        "{Bksp}",
                                        "{Up}",
                                        "{Down}",
                                        "{Left}",
                                        "{Right}",
                                        "{Home}",
                                        "{End}",
                                        "{C-Left}",
                                        "{C-Right}",
                                        "{Esc}",
                                        "{Del}",
                                        "{Ins}",
                                        "{Ins}{Ins}{Ins}",
                                        "{^S}",
                                        "{^D}",
                                        "{^V}",
                                        "{^C}",
                                        "{F2}{Enter}",
                                        "{F2}{Down}{Enter}",
                                        "{F2}{Up}{Enter}",
                                        "{F3}{Enter}",
                                        "{F3}{Down}{Enter}",
                                        "{F3}{Up}{Enter}",
                                        "{F4}{Enter}{Esc}",
                                        "{F4}{Up}{Enter}",
                                        "o",
                                        "n"};
constexpr KeyMix kCommands{kCommandKeys, 4, 40};

TEST(RandomKeys, SelectionWastebasketAndSearchCommands) {
  std::mt19937 rng(61);
  for (int run = 0; run < 60; ++run) {
    // Nineteen lines first: a page jump may land below the text.
    std::string script;
    for (int i = 0; i < 19; ++i) script += "ab cd{Enter}";
    script += randomScript(rng, 600, kCommands);
    EditorRun editor(script);
    ASSERT_EQ(checkInvariants(editor.c()), "") << script;
  }
}

// Streams that often stop inside the wastebasket's view, where a key is
// awaited under "-suite-": the line table must hold there too.
constexpr const char* kWastebasketKeys[] = {"M", "{F5}", "{F4}", "{Enter}"};
constexpr KeyMix kWastebasket{kWastebasketKeys, 1, 5};

TEST(RandomKeys, TheWastebasketViewKeepsTheTableWhileItWaits) {
  std::mt19937 rng(55);
  for (int run = 0; run < 60; ++run) {
    std::string script = randomScript(rng, 50 + int(rng() % 300), kWastebasket);
    EditorRun editor(script);
    ASSERT_EQ(checkInvariants(editor.c()), "") << script;
  }
}

// The outline editor: titles typed, entries added and removed, levels
// descended, climbed and left, bodies edited, the files menu opened, and
// back in the document the outline menu's commands, new outlines and
// transfers among them.
constexpr const char* kOutlineKeys[] = {"{Enter}",
                                        "{Enter}",
                                        "{Bksp}",
                                        "{Bksp}",
                                        "{Left}",
                                        "{Right}",
                                        "{Up}",
                                        "{Down}",
                                        "{F1}",
                                        "{F10}",
                                        "{F10}",
                                        "{Esc}",
                                        "{F6}",
                                        "{F6}{Esc}",
                                        "{F10}{Enter}",
                                        "{F10}{Down}{Enter}",
                                        "{F10}{Up}{Enter}",
                                        "o",
                                        "n",
                                        "{Del}",
                                        "{Ins}",
                                        "{^S}",
                                        "{F3}{Enter}",
                                        "{Tab}",
                                        "{F8}{Esc}",
                                        "{F9}{Esc}",
                                        "{F4}{Enter}{Esc}",
                                        "{Alt-166}",
                                        "{Alt-200}"};
constexpr KeyMix kOutline{kOutlineKeys, 6, 45};

// Each stream is checked where its keys end, and again once enough Esc
// keys have closed every question, body, level and menu.
TEST(RandomKeys, OutlineEditorAndItsBodies) {
  std::mt19937 rng(1009);
  for (int run = 0; run < 80; ++run) {
    std::string script = "ab{Enter}cd{F10}{Up}{Enter}" + randomScript(rng, 100 + int(rng() % 500), kOutline);
    EditorRun editor(script);
    ASSERT_EQ(checkInvariants(editor.c()), "") << script;
    ASSERT_EQ(checkTreeImage(TreeImage(editor.c(), outlineTree(editor.c()))), "") << script;
    std::string closed = script;
    for (int i = 0; i < 12; ++i) closed += "n{Esc}";  // n answers a pending question
    EditorRun back(closed);
    ASSERT_FALSE(back.c().s.flag(Field::outlineActive)) << closed;
    ASSERT_EQ(checkInvariants(back.c()), "") << closed;
    ASSERT_EQ(checkTreeImage(TreeImage(back.c(), outlineTree(back.c()))), "") << closed;
  }
}

// Clicks, drags and wheel turns at random cells among the keys, with the
// icons shown: the keys the pointer chooses keep everything consistent in
// every wait they land in.
TEST(RandomKeys, PointerEventsAmongTheKeys) {
  std::mt19937 rng(25);
  RunOptions options;
  options.withData = true;
  for (int run = 0; run < 40; ++run) {
    std::string script;
    for (int i = 0; i < 300; ++i) {
      std::string cell = std::to_string(rng() % 80) + "," + std::to_string(rng() % 25);
      switch (rng() % 8) {
        case 0: script += "{click:" + cell + "}"; break;
        case 1: script += "{drag:" + cell + "}"; break;
        case 2: script += "{wheel:" + cell + "," + std::to_string(int(rng() % 7) - 3) + "}"; break;
        default: script += randomScript(rng, 1);
      }
    }
    EditorRun editor(script, options);
    ASSERT_EQ(checkInvariants(editor.c()), "") << script;
  }
}

}  // namespace
