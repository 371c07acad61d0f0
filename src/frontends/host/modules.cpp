// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/modules.h"

#include <dlfcn.h>

#include "frontends/host/install_paths.h"

const void* moduleSymbol(const std::string& name, const char* symbol, std::string& error) {
  std::filesystem::path file = moduleDirectory() / (name + ".so");
  // RTLD_LOCAL: a module's libraries are its own; it reaches the program's
  // code through the program's exported symbols.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : "cannot load " + file.string();
    return nullptr;
  }
  void* found = dlsym(handle, symbol);
  if (!found) error = file.string() + " has no " + symbol;
  return found;
}
