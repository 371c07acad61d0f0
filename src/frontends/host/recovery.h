// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Nothing typed is lost when the host stops the program: after a closed
// window, a lost display or a signal, the main text goes to a new file on
// drive A, or to the user's state folder when drive A cannot take it
// (kept_text_file.h). A text that a file holds already (as it was last
// loaded whole or saved) and an empty one are not kept.
#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/edition.h"
#include "frontends/host/kept_text_file.h"
#include "platform/machine.h"

// Where the main text lies in the data space: the references of the two
// text buffers that may hold it, and the text area it must be in.
struct TextPlace {
  Pos documents[2];  // the working buffer, then the saved copy
  Pos textArea;
  uint32_t textAreaSize;
};
TextPlace textPlace(const Edition& edition);

// The main text's bytes (without the final carriage return) when they would
// be lost: false when the text holds no more than that carriage return, when
// a file holds exactly those bytes, or when its references are unsound.
// Reads memory alone, so that a signal handler may call it.
bool textToKeep(const DataSpace& d, const TextPlace& place, const KnownContents& known, Pos& from, uint32_t& size);
// The same as a string, or nothing.
std::optional<std::string> textToKeep(Machine& machine, const Edition& edition);

// The RECUP numbers whose names drive A shows already, in any case.
std::array<bool, kMostRecoveryNames> recoveryNamesTaken(Dos& dos);

// Writes the text to a new file: on drive A, as RECUP.TXT or the first
// RECUPn.TXT it does not show, else in the first of `fallbacks` that takes
// it.
KeptTextFile writeRecoveryFile(Dos& dos, const std::string& text, const std::vector<std::filesystem::path>& fallbacks);

// The exits that keep the text: all but "Quitter" and the end of a key
// script.
bool keepsText(const HostExit& exit);
// After such an exit, keeps the main text and gives the line that says
// where (keptTextReport), unless a rescue already kept it or nothing would
// be lost.
std::optional<std::string> recoverText(Machine& machine, const Edition& edition, const HostExit& exit,
                                       const std::vector<std::filesystem::path>& fallbacks);
