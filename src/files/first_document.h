// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The document named when the program is started (the command tail, which
// the host fills from `editeur FILE`), loaded at the first start as
// "Ramener un fichier" loads into an empty text: the document takes the
// name, then the file's text. A missing file leaves the empty text with that
// name, as a document that is still to be saved. The tail is taken once:
// later starts of a document ("Nouveau texte") are empty. True when the load
// left its warning on the message line ("PLUS DE PLACE", a disk problem),
// which then stays in place of the title line.
#pragma once

#include "app/context.h"

bool loadFirstDocument(Context& c);
