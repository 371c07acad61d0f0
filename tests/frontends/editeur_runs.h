// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The editeur program as the front-end tests start it: in a fresh working
// folder, with the built data; and the same keys run headless, whose screen
// is what the window and the terminal must show.
#pragma once

#include <string>
#include <vector>

#include "support/test_machine.h"

// The host options every run shares: drive A and the data directory.
std::vector<std::string> editeurArguments(const TempFolder& work);

struct HeadlessScreen {
  std::string text;                        // screen text, marks included
  int width = 0, height = 0;               // the PNG's size
  std::vector<uint32_t> pixels;            // 0xRRGGBB
  std::vector<std::string> rows() const;   // the 25 rows of text
  std::vector<std::string> marks() const;  // the 25 rows of marks
};

// Runs editeur headless on a key script and reads back its final screen.
HeadlessScreen runHeadless(const std::string& keyScript);
