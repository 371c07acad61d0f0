// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/tree_file.h"

#include "files/area_loader.h"
#include "files/file_access.h"
#include "files/file_list.h"
#include "files/file_names.h"
#include "trees/tree_check.h"
#include "ui/input_fields.h"

#include "app/no_host.h"

namespace {

// The typed name, without a leading drive, over the root's title: one
// character at a time until the name or the title ends, then spaces.
void nameRoot(Context& c, const TreeImage& tree, Pos typed) {
  Pos title = tree.node(tree.root()).text();
  if (title == 0) return;
  if (c.d.byte(typed) != 0 && c.d.byte(typed + 1u) == ':') typed = Pos(typed + 2);
  for (Pos p = title; c.d.byte(p) != 0; p = Pos(p + 1)) {
    uint8_t ch = c.d.byte(typed);
    c.d.setByte(p, ch != 0 ? ch : ' ');
    if (ch != 0) typed = Pos(typed + 1);
  }
}

}  // namespace

bool loadTreeImage(Context& c, Pos name, const TreeImage& tree) {
  Pos nul = loadIntoArea(c, name, tree.root(), Pos(tree.areaEnd() - 1));
  if (nul == 0) return false;
  if (!repairTreeImage(tree, uint16_t(nul - tree.root()))) {
    makeEmptyTree(tree);
    return true;
  }
  tree.setPoolStart(Pos(tree.root() + c.d.word(tree.root())));
  tree.setPoolEnd(nul);
  tree.toReferences();
  c.d.fill(nul, tree.areaEnd() - nul, 0);
  return true;
}

void saveTreeImage(Context& c, const TreeImage& tree, Field fileName) {
  askFileName(c, c.s.pos(fileName));
  if (c.s.flag(Field::messageShown)) return;
  buildFileName(c, c.mem.workBuffer);
  nameRoot(c, tree, c.mem.workBuffer);
  Pos name = c.s.pos(Field::pathBuffer);
  if (!mayWriteFile(c, name)) return;
  // The image is in its file form only while it is written, never while a
  // key is awaited: whatever reads the tree then (a redraw, the recovery
  // on a host stop) finds its references.
  tree.toOffsets();
  writeBytes(c, name, tree.root(), tree.poolEnd());
  tree.toReferences();
  if (!c.s.flag(Field::messageShown)) rememberFileName(c, fileName);
}

TreeFilePick pickTreeFile(Context& c, const TreeImage& tree, Field fileName) {
  Pos chosen = pickFile(c);
  if (chosen == 0 || c.d.byte(chosen) == 0) return TreeFilePick::nothing;
  buildFileName(c, chosen);
  rememberFileName(c, fileName);
  return loadTreeImage(c, c.s.pos(Field::pathBuffer), tree) ? TreeFilePick::loaded : TreeFilePick::unreadable;
}
