// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The printing commands of the print and Format menus.
#pragma once

#include "app/context.h"

void printText(Context& c);
void specialPrint(Context& c);
void loadPrinterFont(Context& c);
void toggleLineSpacing(Context& c);
void askLeftMargin(Context& c);
void askPageRange(Context& c);
void askCopies(Context& c);
// Pages 1 to the last, as each opening of the print menu sets them.
void selectWholeText(Context& c);
// The document of the command tail printed as "Imprimer (normal)" prints
// it, with the settings file's values and without the screens: the start's
// settings, the document loaded as at a start, the whole text, every copy.
// False, with nothing printed, when it could not be loaded whole.
bool printDocument(Context& c);
