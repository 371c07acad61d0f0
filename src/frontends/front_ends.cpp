// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/front_ends.h"

#include <unistd.h>

#include "frontends/headless/script_keyboard.h"
#include "frontends/host/modules.h"

namespace {

// Picks the front-end for the run. A name known to --front is final: its failure gives null and
// nothing else is tried. With no name, or an unknown one, the window, the terminal and the key
// script are tried in turn.
std::unique_ptr<FrontEnd> makeFromModule(const char* name, const HostOptions& options, std::string& error,
                                         bool quiet = false) {
  const FrontEndModule* module = loadModule<FrontEndModule>(name, "almadrinFrontEnd", error);
  return module ? module->make(options, error, quiet) : nullptr;
}

}  // namespace

std::unique_ptr<FrontEnd> makeFrontEnd(const HostOptions& options, std::string& error) {
  if (options.front == "headless") return makeHeadless(options, error);
  if (options.front == "sdl") return makeFromModule("sdl", options, error);
  if (options.front == "terminal") return makeFromModule("terminal", options, error);
  // The window's failure goes into a string of its own, so error stays untouched when a later
  // choice works; it is quoted only when none does.
  std::string windowError;
  if (auto window = makeFromModule("sdl", options, windowError, true)) return window;
  // Once standard input is a terminal, its result stands: a key script is not tried after it.
  if (isatty(STDIN_FILENO)) return makeFromModule("terminal", options, error);
  if (!options.keysPath.empty()) return makeHeadless(options, error);
  error = "no display can be opened" + (windowError.empty() ? "" : " (" + windowError + ")") +
          " and standard input is not a terminal; give --front=headless --keys=SCRIPT to run without either";
  return nullptr;
}
