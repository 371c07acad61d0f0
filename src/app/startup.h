// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The life of the editor from its start to its edit loop.
#pragma once

#include "app/context.h"

void loadSettings(Context& c);
// The graphics mode that the start prepares, once the settings are read.
uint8_t startMode(const Context& c);
// The start common to every program: glyph table, disk-error handler (in the
// editions that have one), settings, display.
void prepareMachine(Context& c);
// The start-up picture with its pause.
void showStartUp(Context& c);
// Starts the editor of the context's edition; returns only by HostExit.
[[noreturn]] void startEditor(Context& c);
[[noreturn]] void runEditor(Context& c);
void startDocument(Context& c);
// The empty document over the text area, its saved state, the text window
// and the font area's start; restoreDocument then makes it the working one.
void initDocument(Context& c);
// The text window of the layout that videoMode names: 80 columns for
// mode 6, 40 otherwise.
void sizeTextWindow(Context& c);
void editLoop(Context& c);
