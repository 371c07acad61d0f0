// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The message line on row 0, warnings, the key reader of every dialogue,
// and the yes/no question.
#pragma once

#include <optional>

#include "app/context.h"

void clearMessage(Context& c);
void showMessage(Context& c, Pos text);
void showMessage(Context& c, Field text);
void warn(Context& c, Field text);
void warn(Context& c, Pos text);
uint16_t readKey(Context& c);
// readKey at the editing screen, where a file dropped on the window comes
// as nothing (and puts the warning away as a key does).
std::optional<uint16_t> readKeyOrDrop(Context& c);
// 0 for yes (O, o), 1 for no (N, n, Enter); echoes the capital letter.
int askYesNo(Context& c);
// The confirmation on the message line: question, answer at answerColumn.
int confirm(Context& c, Field question, uint16_t answerColumn);
