// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as an outline file, loaded and then edited with the image
// operations the bytes choose. The image stays sound after every step,
// nothing outside its area changes, and nothing is accessed outside the
// data space. (tree_fuzz is the loader alone, into each of the three areas.)
//
// Input: two bytes giving the file's length, the file, then the steps.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "files/area_loader.h"
#include "kept_machine.h"
#include "support/tree_invariants.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "trees/tree_body.h"
#include "trees/tree_file.h"
#include "trees/tree_nodes.h"
#include "trees/tree_texts.h"

namespace {

// The bytes of the other areas, which no tree operation may touch.
std::string outside(const Context& c, const TreeImage& tree) {
  std::string s;
  for (TreeArea a : {outlineTree(c), dictionaryTree(c), helpTree(c)})
    if (a.start != tree.root()) s.append(reinterpret_cast<const char*>(c.d.view(a.start, a.size)), a.size);
  return s + std::string(reinterpret_cast<const char*>(c.d.view(c.mem.textArea, kTextAreaSize)), kTextAreaSize);
}

void check(const Context& c, const TreeImage& tree, const char* step) {
  std::string broken = checkTreeImage(tree);
  if (!broken.empty()) fail(std::string(step) + ": " + broken);
  require(c.d.faults() == 0, "data space faults");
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  if (size < 2) return 0;
  size_t length = std::min<size_t>(size - 2, size_t(data[0] | data[1] << 8));
  Context c(kept.fresh(edition102(), openDocument), edition102());
  kept.serve("PLAN.PLN", data + 2, length);
  TreeImage outline(c, outlineTree(c));
  std::string others = outside(c, outline);
  loadTreeImage(c, placeName(c, "A:PLAN.PLN"), outline);
  check(c, outline, "load");
  for (size_t i = 2 + length; i + 1 < size; i += 2) {
    edit(c, outline, data[i], data[i + 1]);
    check(c, outline, "edit");
  }
  require(outside(c, outline) == others, "another area changed");
  return 0;
}
