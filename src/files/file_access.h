// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Reading a text file into the document, writing a range of memory to a
// file after asking before replacing one, and deleting a file. Failures
// warn "PROBLEME DE DISQUE" and leave messageShown up for the caller.
#pragma once

#include "app/context.h"

// Inserts the file's bytes, whatever their values, at the cursor.
void loadTextFile(Context& c, Pos name);
// Asks before replacing an existing file: true when `name` may be written.
// A refusal raises messageShown without a warning.
bool mayWriteFile(Context& c, Pos name);
// Writes the bytes from `from` up to but not including `to`, asking
// nothing. The old file stays whole unless every byte was written.
void writeBytes(Context& c, Pos name, Pos from, Pos to);
// mayWriteFile, then writeBytes.
void writeFile(Context& c, Pos name, Pos from, Pos to);
void deleteFile(Context& c, Pos name);
