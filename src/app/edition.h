// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Everything that differs between the editions built from one source.
#pragma once

#include <cstdint>

#include "app/memory_layout.h"
#include "app/settings_layout.h"

struct Edition {
  const char* programName;
  const SettingsLayout* layout;
  MemoryLayout memory;
  const char* titleLine;
  const char* searchPrompt;
  const char* pageLayoutMenu;  // built-in F1 menu items, each ended by a line feed
  uint8_t pageLayoutItems;
  uint16_t builtInVideoMode;
  uint16_t builtInPageWidth;
  uint16_t builtInWindowWidth;
  uint16_t pictureSize;
  const char* pictureFile;
  uint8_t messageWidth;          // cells cleared on the message line
  bool diskErrorHandler;         // installs its own critical-error handler
  bool displayModeFromSettings;  // sets the mode named by videoMode, else mode 6
  bool pageCountStopsAtEndMark;  // "Rechercher une page" counts lines up to the table's end mark
  bool formFeedEveryPage;        // a form feed before the first page and after each; else only between pages
  bool zeroLeftMarginUnchanged;  // 0 from the left-margin entry leaves the margin as it was
  bool treeTextsOnly;            // the edit loop runs only on tree entries' texts: no files,
                                 // browser or outline keys, and the utilities' icon bar
};

const Edition& edition102();
const Edition& edition101();
// utilitaires: edition 1.01's record and engine, with its own title and areas.
const Edition& editionUtilities();
