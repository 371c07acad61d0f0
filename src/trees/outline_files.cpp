// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/outline_files.h"

#include "files/file_commands.h"
#include "trees/tree_file.h"
#include "ui/menu_runner.h"

#include "app/no_host.h"

namespace {
void nothing(Context&) {}
constexpr MenuHandler kOutlineFiles[] = {nothing,         driveCommand,    catalogueCommand,
                                         loadOutlineFile, saveOutlineFile, deleteCommand};
}  // namespace

void outlineFilesMenu(Context& c) {
  uint16_t choice = runMenu(c, c.s.pos(Field::menuFiles));
  if (choice < std::size(kOutlineFiles)) kOutlineFiles[choice](c);
}

void loadOutlineFile(Context& c) {
  TreeImage tree(c, outlineTree(c));
  if (pickTreeFile(c, tree, Field::outlineFileName) != TreeFilePick::loaded) return;
  // Bytes that are no tree leave a root without a name, which could not be
  // saved and read back: the outline starts anew instead.
  if (tree.node(tree.root()).text() == 0) startTree(tree, kNewOutlineName);
}

void saveOutlineFile(Context& c) { saveTreeImage(c, TreeImage(c, outlineTree(c)), Field::outlineFileName); }
