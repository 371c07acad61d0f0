// Any bytes as a tree file: loaded into the outline, dictionary and help
// areas and then edited with the image operations the bytes choose,
// browsed with F8 and F9 and the keystrokes they give, and loaded as an
// outline file in the outline editor and edited there with the same
// keystrokes, and loaded into the tree editor of utilitaires as a
// dictionary and as a help file and edited there with them too. The image stays sound after every step, nothing outside its
// area changes, and nothing is accessed outside the data space.
//
// Input: two bytes giving the file's length, the file, then the steps.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "files/area_loader.h"
#include "frontends/host/key_script.h"
#include "support/invariants.h"
#include "support/test_machine.h"
#include "support/tree_invariants.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "trees/tree_body.h"
#include "trees/tree_file.h"
#include "trees/tree_nodes.h"
#include "trees/tree_texts.h"
#include "utilities/edited_tree.h"
#include "utilities/run_utilities.h"

namespace {

void require(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

void writeFile(Machine& m, const char* name, const std::string& bytes) {
  std::ofstream(*m.dos.hostPath(std::string("A:") + name), std::ios::binary) << bytes;
}

// The bytes of the other areas, which no tree operation may touch.
std::string outside(const Context& c, const TreeImage& tree) {
  std::string s;
  for (TreeArea a : {outlineTree(c), dictionaryTree(c), helpTree(c)})
    if (a.start != tree.root()) s.append(reinterpret_cast<const char*>(c.d.view(a.start, a.size)), a.size);
  return s + std::string(reinterpret_cast<const char*>(c.d.view(c.mem.textArea, kTextAreaSize)), kTextAreaSize);
}

void check(const Context& c, const TreeImage& tree, const std::string& others, const char* step) {
  std::string broken = checkTreeImage(tree);
  require(broken.empty(), std::string(step) + ": " + broken);
  require(c.d.faults() == 0, std::string(step) + ": data space faults");
  require(outside(c, tree) == others, std::string(step) + ": another area changed");
}

// The records a walk from the root reaches, with their parents.
struct Placed {
  Pos parent, node;
};
std::vector<Placed> reachable(const TreeImage& tree) {
  std::vector<Placed> found{{0, tree.root()}};
  for (size_t i = 0; i < found.size(); ++i) {
    TreeNodeRef n = tree.node(found[i].node);
    for (uint16_t k = 0; k < n.count(); ++k) found.push_back({found[i].node, Pos(n.children() + 6 * k)});
  }
  return found;
}

// One editing step on the outline image, chosen by two bytes.
void edit(Context& c, const TreeImage& tree, uint8_t op, uint8_t arg) {
  std::vector<Placed> all = reachable(tree);
  Placed at = all[arg % all.size()];
  TreeNodeRef n = tree.node(at.node);
  Pos text = n.text();
  switch (op % 7) {
    case 0:  // a first child
      if (n.count() == 0 && tree.hasRoom(8)) {
        Pos child = appendNode(tree);
        tree.node(at.node).setChildren(child);
        tree.node(at.node).setCount(1);
      }
      break;
    case 1:  // an entry in front of or behind another
      if (at.parent && tree.hasRoom(8)) insertNodeAt(tree, at.parent, Pos(at.node + (arg & 1 ? 6 : 0)));
      break;
    case 2:  // a leaf taken out
      if (at.parent && n.count() == 0) removeNode(tree, at.parent, at.node);
      break;
    case 3: ensureText(tree, at.node); break;
    case 4:
      if (text && tree.hasRoom(1))
        insertTitleByte(tree, at.node, Pos(text + arg % (titleLength(c.d, text) + 1)), 'a' + arg % 26);
      break;
    case 5:
      if (text && titleLength(c.d, text)) deleteTitleByte(tree, at.node, Pos(text + arg % titleLength(c.d, text)));
      break;
    default:  // the body edited: a few characters typed at its start
      if (!ensureText(tree, at.node) || !tree.hasRoom(10)) break;
      TextBufferRef doc = c.doc();
      std::string saved(reinterpret_cast<const char*>(c.d.view(doc.at(), 14)), 14);
      openBody(tree, at.node);
      relayoutAll(c);
      for (int i = 0; i < arg % 5; ++i) insertChar(c, uint8_t('0' + i));
      closeBody(tree);
      for (int i = 0; i < 14; ++i) c.d.setByte(doc.at() + uint32_t(i), uint8_t(saved[size_t(i)]));
      relayoutAll(c);
  }
}

void loadAndEdit(const std::string& file, const uint8_t* steps, size_t count) {
  EngineRig rig;
  Context& c = rig.c();
  writeFile(rig.machine(), "TREE.PLN", file);
  for (TreeArea area : {dictionaryTree(c), helpTree(c), outlineTree(c)}) {
    TreeImage tree(c, area);
    std::string others = outside(c, tree);
    loadTreeImage(c, placeName(c, "A:TREE.PLN"), tree);
    check(c, tree, others, "load");
  }
  TreeImage outline(c, outlineTree(c));
  std::string others = outside(c, outline);
  for (size_t i = 0; i + 1 < count; i += 2) {
    edit(c, outline, steps[i], steps[i + 1]);
    check(c, outline, others, "edit");
  }
}

void browse(const std::string& file, uint8_t functionKeyScan, const uint8_t* keys, size_t count) {
  KeyScript script;
  script.items.push_back({Keystroke{0, functionKeyScan}});
  for (size_t i = 0; i + 1 < count; i += 2) script.items.push_back({Keystroke{keys[i], keys[i + 1]}});
  RunOptions options;
  options.setup = [&](Machine& m) {
    writeFile(m, "LEXIQUE.DIC", file);
    writeFile(m, "SECOURS.AID", file);
  };
  EditorRun run(std::move(script), options);
  std::string broken = checkInvariants(run.c());
  require(broken.empty(), broken);
  for (TreeArea area : {dictionaryTree(run.c()), helpTree(run.c())}) {
    broken = checkTreeImage(TreeImage(run.c(), area));
    require(broken.empty(), "browsed: " + broken);
  }
}

// "Nouveau plan", then the outline editor's files menu loads the file.
void editAsOutline(const std::string& file, const uint8_t* keys, size_t count) {
  KeyScript script = parseKeyScript("{F10}{Up}{Enter}{F6}{Down}{Down}{Enter}{Enter}");
  for (size_t i = 0; i + 1 < count; i += 2) script.items.push_back({Keystroke{keys[i], keys[i + 1]}});
  RunOptions options;
  options.setup = [&](Machine& m) { writeFile(m, "PLAN.PLN", file); };
  EditorRun run(std::move(script), options);
  std::string broken = checkInvariants(run.c());
  require(broken.empty(), broken);
  broken = checkTreeImage(TreeImage(run.c(), outlineTree(run.c())));
  require(broken.empty(), "outline: " + broken);
}

// The main menu's dictionary or help editor, then its files menu loads the file.
void editInUtilities(const std::string& file, bool dictionary, const uint8_t* keys, size_t count) {
  KeyScript script = parseKeyScript(std::string(dictionary ? "{Down}" : "") + "{Enter}{F6}{Down}{Down}{Enter}{Enter}");
  for (size_t i = 0; i + 1 < count; i += 2) script.items.push_back({Keystroke{keys[i], keys[i + 1]}});
  RunOptions options;
  options.edition = &editionUtilities();
  options.start = startUtilities;
  options.setup = [&](Machine& m) { writeFile(m, dictionary ? "TREE.DIC" : "TREE.AID", file); };
  EditorRun run(std::move(script), options);
  require(run.c().d.faults() == 0, "utilitaires: data space faults");
  // Inside a group the words' counts are settled only when it is left, and
  // inside a text its body is open: the image is whole at the first level.
  if (run.c().s.textWindow().column() > 1) return;
  std::string broken = checkTreeImage(TreeImage(run.c(), editedTree(run.c())));
  require(broken.empty(), "utilitaires: " + broken);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  size_t length = std::min<size_t>(size - 2, size_t(data[0] | data[1] << 8));
  std::string file(reinterpret_cast<const char*>(data + 2), length);
  const uint8_t* steps = data + 2 + length;
  size_t count = size - 2 - length;
  loadAndEdit(file, steps, count);
  browse(file, 66, steps, count);  // F8
  browse(file, 67, steps, count);  // F9
  editAsOutline(file, steps, count);
  editInUtilities(file, true, steps, count);
  editInUtilities(file, false, steps, count);
  return 0;
}
