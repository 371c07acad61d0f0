// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/host_options.h"

#include "frontends/host/host_option_table.h"

// Turns the command line into a HostOptions and words the usage text around the option table's
// part. Each argument is either looked up in the table, whose apply function takes its value, or
// collected as a FILE. What the FILEs mean is settled only after the loop, so --print counts
// wherever it stands among them. A failure sets error and returns nothing, so a half-filled result
// never gets out.
std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error) {
  HostOptions o;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Anything else that does not start with "-" is a FILE: the document,
    // or with --print one of the documents to print.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      files.push_back(arg);
      continue;
    }
    // Without a "=", find gives npos and substr(0, npos) is the whole argument: "--front=sdl" and
    // "--front" both yield the name "--front".
    size_t equals = arg.find('=');
    std::string name = arg.substr(0, equals), v;
    const HostOption* option = hostOptionNamed(name);
    if (!option) {
      error = "unknown option '" + name + "'";
      return std::nullopt;
    }
    // The value may be attached or be the next argument, which is taken even when it starts with
    // "-". An empty or absent one is refused.
    if (option->value) {
      if (equals != std::string::npos)
        v = arg.substr(equals + 1);
      else if (i + 1 < argc)
        v = argv[++i];
      if (v.empty()) {
        error = name + " wants a value";
        return std::nullopt;
      }
    } else if (equals != std::string::npos) {
      error = name + " takes no value";
      return std::nullopt;
    }
    if (!option->apply(o, v, error)) return std::nullopt;
  }
  // Printing returns from this block, so neither the one-FILE limit nor the headless check below
  // binds it.
  if (o.print) {
    if (files.empty() && !o.help && !o.version) {
      error = "--print wants the FILEs to print";
      return std::nullopt;
    }
    o.printPaths = files;
    return o;
  }
  if (files.size() > 1) {
    error = "one FILE at most ('" + files[0] + "' and '" + files[1] + "' given)";
    return std::nullopt;
  }
  if (!files.empty()) o.documentPath = files[0];
  if (o.front == "headless" && o.keysPath.empty() && !o.help && !o.version) {
    error = "--front=headless needs --keys=SCRIPT: a headless run types the keys of a script and stops at its end";
    return std::nullopt;
  }
  return o;
}

std::string hostUsage(const std::string& program, bool takesDocument) {
  return "usage: " + program + " [OPTION]..." + (takesDocument ? " [FILE]" : "") + "\n" +
         (takesDocument ? "   or: " + program +
                              " [OPTION]... --print FILE...\n"
                              "Starts with FILE (a NAME.TXT, in any case) loaded as the document, or\n"
                              "prints each FILE as \"Imprimer (normal)\" does, without the screens.\n"
                        : "") +
         "\n" + hostOptionUsage() +
         "\n"
         "The manual, man " +
         program +
         ", tells more: the keys, the key scripts, and how drives,\n"
         "names, printing and recovery map to this machine.\n";
}
