// Nothing typed is lost when the host stops the program: after a closed
// window, a lost display or a signal, the main text goes to a new file on
// drive A.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/edition.h"
#include "platform/machine.h"

// Where the main text lies in the data space: the references of the two
// text buffers that may hold it, and the text area it must be in.
struct TextPlace {
  Pos documents[2];  // the working buffer, then the saved copy
  Pos textArea;
  uint32_t textAreaSize;
};
TextPlace textPlace(const Edition& edition);

// The main text's bytes (without the final carriage return): false when it
// holds no more than that carriage return or its references are unsound.
// Reads the data space alone, so that a signal handler may call it.
bool mainTextBytes(const DataSpace& d, const TextPlace& place, Pos& from, uint32_t& size);
// The same as a string, or nothing.
std::optional<std::string> mainText(Machine& machine, const Edition& edition);

// Writes the text to RECUP.TXT on drive A, or RECUP1.TXT... when that
// exists; returns the file written, or nothing (with error set).
std::optional<std::filesystem::path> writeRecoveryFile(Dos& dos, const std::string& text, std::string& error);

// The exits that keep the text: all but "Quitter" and the end of a key
// script.
bool keepsText(const HostExit& exit);
// After such an exit, keeps the main text and says where on `report`,
// unless a rescue already kept it.
void recoverText(Machine& machine, const Edition& edition, const HostExit& exit, std::ostream& report);
