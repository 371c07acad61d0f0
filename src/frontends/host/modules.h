// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The parts of the host that need large libraries (the window: SDL2, the
// terminal: ncursesw, PNG images: cairo) are modules, loaded from
// moduleDirectory() only when a run uses them, so that a headless run loads
// nothing but the C and C++ runtime.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontends/host/front_end.h"

// Modules are built with the programs that load them; a module of another
// build is refused rather than called.
inline constexpr char kModuleBuild[] = ALMADRIN_VERSION;

// A front-end module exports one of these as `almadrinFrontEnd`. quiet asks
// for no output when the front-end cannot be had (the default choice tries
// the window first).
struct FrontEndModule {
  const char* build;
  std::unique_ptr<FrontEnd> (*make)(const HostOptions& options, std::string& error, bool quiet);
  // Shows why the program does not start, where the front-end can show it
  // without starting (a dialog); nothing where it cannot. True when shown.
  bool (*showRefusal)(const char* program, const char* why) = nullptr;
};

// The image module exports one of these as `almadrinImages`.
struct ImageModule {
  const char* build;
  // Writes width x height pixels (0xRRGGBB, row by row) as a PNG file.
  bool (*writePng)(const uint32_t* pixels, int width, int height, const char* path);
};

// Loads module NAME (NAME.so in moduleDirectory()) and returns its SYMBOL;
// nothing, with error set, when it cannot be had. Modules stay loaded until
// the program ends.
const void* moduleSymbol(const std::string& name, const char* symbol, std::string& error);

template <class T>
const T* loadModule(const std::string& name, const char* symbol, std::string& error) {
  auto* table = static_cast<const T*>(moduleSymbol(name, symbol, error));
  if (table && std::string(table->build) != kModuleBuild) {
    error = "the module " + name + ".so is of another build (" + table->build + ", not " + kModuleBuild + ")";
    return nullptr;
  }
  return table;
}
