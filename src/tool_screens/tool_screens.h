// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What the package's own tools, reglo and glyphor, share on the engine:
// their edition, their texts on the screen, the question before leaving
// without saving, and the writing of their file.
#pragma once

#include <optional>
#include <string>

#include "app/context.h"

// editeur's record and areas under the tool's name, without the disk-error
// handler: the tool's own look is the built-in one.
Edition toolEdition(const char* programName);
// The start common to the tools: the built-in shapes and settings, mode 6.
void prepareTool(Context& c);

// Texts of the tool are copied into a place of the data space (`at`, 200
// bytes) for the screen layer to draw.
constexpr uint16_t kToolTextSize = 200;
Pos placeToolText(Context& c, Pos at, const std::string& text);
void putToolText(Context& c, const std::string& text);
// On the message line until the next key; with a beep for a warning.
void sayToolText(Context& c, Pos at, const std::string& text, bool warning);
// The tool's title on the message line while no message is there.
void showToolTitle(Context& c, Pos at, const std::string& title);
// A question on the message line answered with O.
bool askToolQuestion(Context& c, Pos at, const std::string& question);
// "QUITTER SANS ENREGISTRER ? (O/N) : " answered with O.
bool askLeaveUnsaved(Context& c, Pos at);
// Gives the display back and ends the program.
[[noreturn]] void leaveTool(Context& c);
// Reads at most `limit` bytes of the file named (a DOS name) to `to`: how
// many, or nothing when the file cannot be opened.
std::optional<uint32_t> loadToolFile(Context& c, Pos at, const char* name, Pos to, uint32_t limit);
// Writes count bytes from `from` as the file named (a DOS name, such as
// "A:GLYPHES.TAB"); the old file is replaced only once all is written.
// Says "<name> ENREGISTRE" or warns "PROBLEME DE DISQUE".
bool saveToolFile(Context& c, Pos at, const char* name, Pos from, uint16_t count);
