// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Tree files: the used part of an image written byte for byte, its
// references as offsets from the image's start (0 for none).
#pragma once

#include "trees/tree_image.h"

// Reads the file named at `name` into the tree's area and makes the image
// usable: references become positions, the free space is zeroed. False,
// with nothing changed, when the file cannot be opened. Bytes that are no
// tree leave the empty tree; a damaged image is cut back to what is sound
// (repairTreeImage). A file longer than the area is cut and "PLUS DE
// PLACE" reported; the NUL stored after the bytes read stays in the area.
bool loadTreeImage(Context& c, Pos name, const TreeImage& tree);
// Asks the file name (offering the name remembered in `fileName`), writes
// the image under it with the current extension, after the overwrite
// question, and remembers the name when the file was written. The root's
// title takes the typed name, space-padded to its width, in any case once a
// name was given.
void saveTreeImage(Context& c, const TreeImage& tree, Field fileName);

enum class TreeFilePick { nothing, loaded, unreadable };
// Lets the user pick a file of the current extension on the current drive
// (the file list of the catalogue), remembers its full name up to the
// extension in `fileName` and loads it into the tree (loadTreeImage).
TreeFilePick pickTreeFile(Context& c, const TreeImage& tree, Field fileName);
