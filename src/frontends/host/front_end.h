// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What each way of presenting the machine provides: the keyboard, and hooks
// on the machine for sound and time.
#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "app/edition.h"
#include "frontends/host/host_options.h"
#include "frontends/host/stop_signals.h"
#include "platform/machine.h"

// What a front-end may show of the running program besides its screen.
struct ProgramView {
  std::string name;                            // "editeur"
  std::function<std::string()> documentTitle;  // UTF-8; empty while the document has no name
  const uint8_t* glyphs;                       // the table screen cells are read against
  // The stop signals the host watches for the whole run: a front-end that
  // blocks waiting for keys sets their wake-up and checks them in its waits.
  StopSignals* stops;
  const uint8_t* icons = nullptr;  // the icon area: 15 images of 128 bytes
  // Set when an output asked for on the way (a key script's capture) could
  // not be written: the run then ends with status 1.
  bool* outputFailed = nullptr;
  const Edition* edition = nullptr;  // for the pointer, which reads the program's state
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual Keyboard& keyboard() = 0;
  // Called once the machine exists: hook the speaker and the delays.
  virtual void attach(Machine&, const ProgramView&) {}
  // Called when the program has stopped and its text is kept, before the
  // host's own outputs.
  virtual void finish(Machine&, const HostExit&) {}
  // A person watches: the window and the terminal.
  virtual bool interactive() const { return false; }
  // A line for the user from the host (a print job written): on standard
  // error, and shown for a few seconds where the front-end can.
  virtual void notice(const std::string& line);
};

inline void FrontEnd::notice(const std::string& line) { std::cerr << line << "\n"; }

// Makes the front-end the options ask for; nothing, with error set, when it
// cannot be had.
using FrontEndFactory = std::unique_ptr<FrontEnd> (*)(const HostOptions& options, std::string& error);
