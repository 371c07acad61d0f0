// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/start_refusal.h"

#include <cstdlib>
#include <iostream>

#include "frontends/host/modules.h"

// Prints the reason before trying the dialog, so that it is told even when the window module
// cannot be loaded.
void tellStartRefusal(const HostOptions& options, const std::string& program, const std::string& why) {
  std::cerr << program << ": " << why << "\n";
  // The display variables count only when no front-end was named; one other than sdl gets no
  // dialog.
  bool window =
      options.front == "sdl" || (options.front.empty() && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")));
  if (!window) return;
  std::string error;
  const FrontEndModule* module = loadModule<FrontEndModule>("sdl", "almadrinFrontEnd", error);
  if (module && module->showRefusal) module->showRefusal(program.c_str(), why.c_str());
}
