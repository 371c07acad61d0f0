// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Making a tree image read from a file safe to use. A file holds no length,
// magic or checksum, so any bytes may arrive; a well-formed image is left
// exactly as it is.
#pragma once

#include "trees/tree_image.h"

// Checks the image of `bytes` bytes just read into the tree's area, its
// references still file offsets. False when the bytes are no tree at all:
// the first word (the root's text, the end of the node table) is not a
// multiple of 6 inside the bytes read, or the root's text is incomplete.
// Otherwise every reference that could lead outside the image, into the
// middle of another text or round a cycle is cut (made null, with a count
// of 0 for a run), so that every operation on the image stays inside it and
// every walk down the tree ends:
// - a text must lie in the pool, end with its two NULs before the end of the
//   bytes read, and not overlap another text (two records may share one);
// - a run must lie in the node table, after the root, and not overlap
//   another run; in a tree with shared runs several records may list the
//   same run with the same count, otherwise each run has one parent; a run
//   of no records is null;
// - no record may be reached again by following runs down from it;
// - a record out of the root's reach is emptied (no text, no run).
bool repairTreeImage(const TreeImage& tree, uint16_t bytes);
