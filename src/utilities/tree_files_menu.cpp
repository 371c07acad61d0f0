// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "utilities/tree_files_menu.h"

#include "files/file_commands.h"
#include "screen/key_table.h"
#include "trees/tree_file.h"
#include "ui/menu_runner.h"
#include "utilities/edited_tree.h"

#include "app/no_host.h"

namespace {

constexpr uint8_t kItems = 6;

void nothing(Context&) {}
void quitEditor(Context& c) { c.s.setWord(Field::climbRequested, key::escape); }
constexpr MenuHandler kTreeFiles[] = {nothing,      driveCommand,  catalogueCommand, loadTreeFile,
                                      saveTreeFile, deleteCommand, quitEditor};

}  // namespace

const char* newRootTitle(const Context& c) { return dictionaryMode(c) ? "DICO    " : "AIDE   "; }

void treeFilesMenu(Context& c) {
  uint8_t items = setMenuCount(c, Field::menuFiles, kItems);
  uint16_t choice = runMenu(c, c.s.pos(Field::menuFiles));
  setMenuCount(c, Field::menuFiles, items);
  if (choice < std::size(kTreeFiles)) kTreeFiles[choice](c);
}

void loadTreeFile(Context& c) {
  TreeImage tree(c, editedTree(c));
  if (pickTreeFile(c, tree, Field::outlineFileName) != TreeFilePick::loaded) return;
  // Bytes that are no tree leave a root without a name, which could not be
  // saved and read back: the tree starts anew instead.
  if (tree.node(tree.root()).text() == 0) startTree(tree, newRootTitle(c));
}

void saveTreeFile(Context& c) { saveTreeImage(c, TreeImage(c, editedTree(c)), Field::outlineFileName); }
