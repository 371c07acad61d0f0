// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A replace pass without questions worked out in one run over the text:
// what replaceNext, step after step, makes of it. Each step finds the next
// occurrence from where the last one left the cursor, up to the text's
// final byte, then from the text's start up to the pass start (which
// follows its character), removes the word and inserts the replacement,
// each byte of which is refused once the text is full.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct ReplacePass {
  std::vector<uint8_t> text;  // after the replacements made
  uint32_t cursor = 0;        // just after the last replacement made
  uint32_t passStart = 0;
  bool wrapped = false;   // the pass went on from the text's start
  uint32_t replaced = 0;  // the occurrences replaced
  uint32_t refused = 0;   // the bytes of the replacement refused
  // At least the number of lines of the text at its width, after every
  // step: each line but a paragraph's last ends at a space or a full line,
  // so two lines in a row hold the width at least.
  uint32_t mostLines = 0;
};

// The pass over `text` (offsets from its start; its final byte is never
// part of an occurrence) from the cursor, ending after `most` replacements
// or with the pass. The text holds at most `mostBytes` bytes for an
// insertion to be taken. The word is not empty, and neither word nor
// replacement holds a carriage return, so that paragraphs stay as they are.
ReplacePass replacePass(std::span<const uint8_t> text, uint32_t cursor, std::span<const uint8_t> word,
                        std::span<const uint8_t> with, int64_t mostBytes, uint16_t width, uint32_t most);
