// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// File names: a typed or chosen name completed with the current drive and
// the extension of the kind of file at hand, and the document's own name.
#pragma once

#include <string>

#include "app/context.h"

enum class FileKind : uint8_t { text, font, outline, dictionary, help };

// Points currentExtension at the extension of that kind: TXT, FON, PLN, DIC, AID.
void setCurrentExtension(Context& c, FileKind kind);
// Builds drive, ":", base name, ".", extension into pathBuffer from a name
// ended by NUL, line feed or "."; a name with no "X:" prefix takes
// currentDrive.
void buildFileName(Context& c, Pos name);
// buildFileName, then (unless the outline is being edited) the name becomes
// the document's: documentTitle and textFileName.
void recordDocumentName(Context& c, Pos name);
// Copies the full name in pathBuffer up to its "." (drive, ":" and base
// name) into a remembered-name field: textFileName, dictionaryFileName or
// outlineFileName.
void rememberFileName(Context& c, Field name);
// Puts a name the host gives ("B:LETTRE": a drive, ":" and a base name of
// 8 characters at most; longer ones are cut) into the work buffer, ended by
// a NUL, for the operations above; returns where it is.
Pos placeHostName(Context& c, const std::string& name);
