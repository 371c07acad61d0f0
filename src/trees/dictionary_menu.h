// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The dictionary browser's file menu (F6 at the word list): the files menu
// text shown with its first 3 items, "Changer de lecteur", "Catalogue" and
// "Ramener un fichier", the last loading another dictionary.
#pragma once

#include "app/context.h"

void dictionaryFilesMenu(Context& c);
// Picks a "DIC" file and loads it over the dictionary; a file that cannot
// be read leaves the empty dictionary. Nothing when no name was chosen.
void loadDictionary(Context& c);
