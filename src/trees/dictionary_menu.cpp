// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/dictionary_menu.h"

#include "files/file_commands.h"
#include "trees/tree_file.h"
#include "ui/menu_runner.h"

#include "app/no_host.h"

namespace {
// Runs a shortened files menu for the dictionary and loads the dictionary picked from it.
constexpr uint8_t kDictionaryItems = 3;

// Fills index 0, so that the menu's choices from 1 on match their handlers' places in the table.
void nothing(Context&) {}
constexpr MenuHandler kDictionaryFiles[] = {nothing, driveCommand, catalogueCommand, loadDictionary};
}  // namespace

void dictionaryFilesMenu(Context& c) {
  uint8_t items = setMenuCount(c, Field::menuFiles, kDictionaryItems);
  uint16_t choice = runMenu(c, c.s.pos(Field::menuFiles));
  // A choice beyond the table is ignored.
  if (choice < std::size(kDictionaryFiles)) kDictionaryFiles[choice](c);
  setMenuCount(c, Field::menuFiles, items);
}

void loadDictionary(Context& c) {
  TreeImage tree(c, dictionaryTree(c));
  if (pickTreeFile(c, tree, Field::dictionaryFileName) == TreeFilePick::unreadable) makeEmptyTree(tree);
}
