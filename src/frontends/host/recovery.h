// Nothing typed is lost when the host stops the program: after a closed
// window or a signal, the main text goes to a new file on drive A.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/edition.h"
#include "platform/machine.h"

// The main text in the text file format (without its final carriage
// return), or nothing when it holds no more than that carriage return.
std::optional<std::string> mainText(Machine& machine, const Edition& edition);

// Writes the text to RECUP.TXT on drive A, or RECUP1.TXT... when that
// exists; returns the file written, or nothing (with error set).
std::optional<std::filesystem::path> writeRecoveryFile(Dos& dos, const std::string& text, std::string& error);

// After a stop by the window or a signal, keeps the main text and says
// where on `report`. Stops at the end of a key script or by "Quitter" keep
// nothing.
void recoverText(Machine& machine, const Edition& edition, const HostExit& exit, std::ostream& report);
