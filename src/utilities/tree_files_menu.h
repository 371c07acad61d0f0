// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The tree editor's files menu (F6 in the first level): the six items of
// the files menu, for the help or dictionary files of the current mode.
#pragma once

#include "app/context.h"

// Runs the menu once; Esc does nothing. "Quitter" leaves climbRequested
// holding Esc, which ends the editor. The tree may have been replaced.
void treeFilesMenu(Context& c);
// "Ramener un fichier": picks a file of the current extension, remembers its
// name as the tree's and loads it over the tree without a question. A file
// that cannot be opened leaves the tree as it was; bytes that are no tree
// leave a new, empty one.
void loadTreeFile(Context& c);
// "Enregistrer le fichier": asks the name (offering the tree's), names the
// root after it and writes the tree, after the overwrite question.
void saveTreeFile(Context& c);

// The root title of a new tree of the current mode.
const char* newRootTitle(const Context& c);
