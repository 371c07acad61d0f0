// Any bytes as the dictionary, the help file and an outline file: browsed
// with F8 and F9 and the keystrokes they give, and loaded by the outline
// editor's files menu and edited there with the same keystrokes, on a
// machine kept from one input to the next. The invariants hold whenever a
// key is read and the tree images stay sound.
//
// Input: two bytes giving the file's length, the file, then the keys.
#include "app/startup.h"
#include "kept_machine.h"
#include "support/tree_invariants.h"

namespace {

void checkTrees(Context& c, const char* step) {
  for (TreeArea area : {dictionaryTree(c), helpTree(c), outlineTree(c)}) {
    std::string broken = checkTreeImage(TreeImage(c, area));
    require(broken.empty(), std::string(step) + ": " + broken);
  }
}

void run(KeptMachine& kept, std::vector<Keystroke> keys) {
  Context c(kept.fresh(), edition102());
  bool started = false;
  kept.keys().set(std::move(keys));
  kept.keys().beforeKey = [&] {
    if (started) requireSound(c, "key read");
    started = true;
  };
  runUntilKeysEnd(c, startEditor);
  requireSound(c, "end");
  checkTrees(c, "end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  if (size < 2) return 0;
  size_t length = std::min<size_t>(size - 2, size_t(data[0] | data[1] << 8));
  for (const char* name : {"LEXIQUE.DIC", "SECOURS.AID", "PLAN.PLN"}) kept.writeFile(name, data + 2, length);
  std::vector<Keystroke> keys = keystrokesOf(data + 2 + length, size - 2 - length);
  for (uint8_t functionKey : {uint8_t(66), uint8_t(67)}) {  // F8, F9
    std::vector<Keystroke> browse{Keystroke{0, functionKey}};
    browse.insert(browse.end(), keys.begin(), keys.end());
    run(kept, browse);
  }
  // "Nouveau plan", then the files menu of the outline editor loads the file.
  std::vector<Keystroke> outline = keystrokesOf("{F10}{Up}{Enter}{F6}{Down}{Down}{Enter}{Enter}");
  outline.insert(outline.end(), keys.begin(), keys.end());
  run(kept, outline);
  return 0;
}
