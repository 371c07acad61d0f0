// Reading a text file into the document, writing a range of memory to a
// file after asking before replacing one, and deleting a file. Failures
// warn "PROBLEME DE DISQUE" and leave messageShown up for the caller.
#pragma once

#include "app/context.h"

// Inserts the file's bytes, whatever their values, at the cursor.
void loadTextFile(Context& c, Pos name);
// Writes the bytes from `from` up to but not including `to`. A refusal to
// replace the existing file raises messageShown without a warning. The old
// file stays whole unless every byte was written.
void writeFile(Context& c, Pos name, Pos from, Pos to);
void deleteFile(Context& c, Pos name);
