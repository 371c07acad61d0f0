// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as the dictionary, the help file and an outline file: browsed
// with F8 and F9 and the keystrokes they give, and loaded by the outline
// editor's files menu and edited there with the same keystrokes, and as a
// dictionary and a help file loaded by the files menu of utilitaires' tree
// editor and edited there with them too, on a machine kept from one input
// to the next. The invariants hold whenever a
// key is read and the tree images stay sound.
//
// Input: two bytes giving the file's length, the file, then the keys.
#include "app/startup.h"
#include "kept_machine.h"
#include "support/tree_invariants.h"
#include "utilities/edited_tree.h"
#include "utilities/run_utilities.h"

namespace {

// The images a run has loaded: the browsers' two, or the outline.
void checkTrees(Context& c, bool outline) {
  std::vector<TreeArea> areas{outlineTree(c)};
  if (!outline) areas = {dictionaryTree(c), helpTree(c)};
  for (TreeArea area : areas) {
    std::string broken = checkTreeImage(TreeImage(c, area));
    if (!broken.empty()) fail("end: " + broken);
  }
}

void run(KeptMachine& kept, std::vector<Keystroke> keys, bool outline) {
  Context c(kept.fresh(), edition102());
  bool started = false;
  kept.keys().set(std::move(keys));
  kept.keys().beforeKey = [&] {
    if (started) requireSound(c, "key read");
    started = true;
  };
  runUntilKeysEnd(c, startEditor);
  requireSound(c, "end");
  checkTrees(c, outline);
}

// The main menu's help or dictionary editor, whose files menu loads the file.
void editInUtilities(KeptMachine& kept, bool dictionary, std::vector<Keystroke> keys) {
  Context c(kept.fresh(), editionUtilities());
  kept.keys().set(std::move(keys));
  kept.keys().beforeKey = [] {};
  runUntilKeysEnd(c, startUtilities);
  require(c.d.faults() == 0, "utilitaires: data space faults");
  // Inside a group the words' counts are settled only when it is left, and
  // inside a text its body is open: the image is whole at the first level.
  if (c.s.textWindow().column() > 1) return;
  std::string broken = checkTreeImage(TreeImage(c, editedTree(c)));
  if (!broken.empty()) fail(std::string(dictionary ? "dictionary editor: " : "help editor: ") + broken);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  if (size < 2) return 0;
  size_t length = std::min<size_t>(size - 2, size_t(data[0] | data[1] << 8));
  // Written over in place, they leave the drive's listing as it was.
  kept.clearDrive({"LEXIQUE.DIC", "SECOURS.AID", "PLAN.PLN"});
  for (const char* name : {"LEXIQUE.DIC", "SECOURS.AID", "PLAN.PLN"}) kept.writeFile(name, data + 2, length);
  std::vector<Keystroke> keys = keystrokesOf(data + 2 + length, size - 2 - length);
  for (uint8_t functionKey : {uint8_t(66), uint8_t(67)}) {  // F8, F9
    std::vector<Keystroke> browse{Keystroke{0, functionKey}};
    browse.insert(browse.end(), keys.begin(), keys.end());
    run(kept, browse, false);
  }
  // "Nouveau plan", then the files menu of the outline editor loads the file.
  std::vector<Keystroke> outline = keystrokesOf("{F10}{Up}{Enter}{F6}{Down}{Down}{Enter}{Enter}");
  outline.insert(outline.end(), keys.begin(), keys.end());
  run(kept, outline, true);
  for (bool dictionary : {true, false}) {
    // LEXIQUE.DIC or SECOURS.AID, the first file of its kind on the drive.
    std::vector<Keystroke> edit =
        keystrokesOf(std::string(dictionary ? "{Down}" : "") + "{Enter}{F6}{Down}{Down}{Enter}{Enter}");
    edit.insert(edit.end(), keys.begin(), keys.end());
    editInUtilities(kept, dictionary, edit);
  }
  return 0;
}
