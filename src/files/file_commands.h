// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The commands of the files menu (F6).
#pragma once

#include "app/context.h"

void driveCommand(Context& c);
void catalogueCommand(Context& c);
void loadCommand(Context& c);
// "Ramener un fichier" once the file is chosen: the name (in the data space,
// ended by a NUL, a line feed or a dot) is a base name, or a drive, ":" and
// a base name. Asks "EFFACER CE QUI EXISTE DEJA ? (O/N) :" of a text that
// is not empty, then merges the file at the cursor or loads it as the
// document.
void loadChosenDocument(Context& c, Pos chosen);
void saveCommand(Context& c);
void deleteCommand(Context& c);
void quitCommand(Context& c);
