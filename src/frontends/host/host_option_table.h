// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Every host option once: its name, its value's form, what it does to the
// options, and the two texts that describe it (the short --help line and
// the manual's paragraph). The parser, --help and the manual page are all
// made from this table, so they cannot disagree.
#pragma once

#include <string>

struct HostOptions;

struct HostOption {
  const char* name;   // "--front"
  const char* value;  // the value's form, "sdl|terminal|headless"; nullptr for a switch
  // The --help text (lines after the first are indented to its column), and
  // the manual's paragraph in scdoc. nullptr: described with the next option.
  const char* usage;
  const char* manual;
  // Applies the option with its value; false, with error set, on a bad value.
  bool (*apply)(HostOptions& o, const std::string& value, std::string& error);
};

// The option of that name (-h is --help), or nullptr.
const HostOption* hostOptionNamed(const std::string& name);

// The options' part of --help, and the manual's OPTIONS section (scdoc).
std::string hostOptionUsage();
std::string hostOptionManual();
