// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// glyphor's command-line form:
//   glyphor --get=CODE [FILE]          the glyph as 8 lines of '#' and '.'
//   glyphor --set=CODE:HEX [CODE:HEX]... [FILE]   set glyphs from 16 hexadecimal digits
//   glyphor --to=PICTURE.pbm [FILE]    the table as a 128x128 picture
//   glyphor --from=PICTURE.pbm [FILE]  the table from such a picture
// FILE is GLYPHES.TAB in the working directory unless given; when it does
// not exist yet the table in force is the start: the data directory's
// GLYPHES.TAB, else the built-in shapes.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "glyphor/glyph_table_form.h"

bool isGlyphorCommandLine(const std::vector<std::string>& args);
// 0 done, 1 refused (the file untouched), 2 a bad command line.
int runGlyphorCommandLine(const std::vector<std::string>& args, const std::filesystem::path& dataDirectory,
                          std::ostream& out, std::ostream& err);
std::string glyphorUsage();
// The table in force for a program started in `folder`: GLYPHES.TAB there,
// else in the data directory, else the built-in shapes. Error set (and the
// built-in shapes given) when a GLYPHES.TAB found is not a glyph table.
GlyphTable tableInForce(const std::filesystem::path& folder, const std::filesystem::path& dataDirectory,
                        std::string& error);
