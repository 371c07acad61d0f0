// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The dictionary and the help tree of each new document.
#include "app/commands.h"
#include "files/area_loader.h"
#include "trees/tree_file.h"

#include "app/no_host.h"

namespace {
// A missing file leaves the empty tree, without a message.
void loadOrEmpty(Context& c, const char* name, const TreeImage& tree) {
  if (!loadTreeImage(c, placeName(c, name), tree)) makeEmptyTree(tree);
}
}  // namespace

void loadStartTrees(Context& c) {
  loadOrEmpty(c, "lexique.dic", TreeImage(c, dictionaryTree(c)));
  loadOrEmpty(c, "secours.aid", TreeImage(c, helpTree(c)));
}
