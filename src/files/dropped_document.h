// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A text file dropped on the window, loaded when the editing screen of the
// document waits for a key, through the same steps as "Ramener un fichier"
// once a file is chosen: the same question of a text that is not empty, the
// same messages, the document taking the file's name.
#pragma once

#include "app/context.h"

// Whether the editing screen that waits now is the document's, where a
// dropped file is taken (not an outline's text, a dictionary entry or the
// tree editor's texts, where it waits).
bool takesDroppedFile(const Context& c);
void loadDroppedDocument(Context& c);
