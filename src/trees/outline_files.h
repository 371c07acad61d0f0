// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The outline editor's files menu (F6 at level 1): the files menu text,
// its count lowered to 5 by the outline commands, served by the outline's
// own routines for loading and saving outline files ("PLN").
#pragma once

#include "app/context.h"

// Runs the menu once; Esc does nothing. The outline may have been replaced.
void outlineFilesMenu(Context& c);
// "Ramener un fichier": picks a "PLN" file, remembers its name as the
// outline's and loads it over the outline without a question. A file that
// cannot be opened leaves the outline as it was; bytes that are no outline
// leave a new, empty one.
void loadOutlineFile(Context& c);
// "Enregistrer le fichier": asks the name (offering the outline's), names
// the root after it and writes the outline, after the overwrite question.
void saveOutlineFile(Context& c);
