// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The host's command line: how the machine is set up and presented. The
// program logic takes nothing from it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct HostOptions {
  std::string front;  // "sdl", "terminal", "headless", or empty for the default
  std::string keysPath;
  std::string screenPath;
  std::string shotPath;
  std::string glyphsPath;
  std::string printer;  // --printer=DEST, or empty for the front-end's default
  std::string paper = "letter";
  std::filesystem::path dataDirectory;
  std::vector<std::pair<char, std::filesystem::path>> drives;
  int scale = 0;            // window scale in whole multiples; 0 fills the window
  bool exactAspect = true;  // 4:3; false shows each pixel row twice
  bool fullscreen = false;
  bool followLinks = false;     // drives may hold links to files outside their folders
  bool toolsFromDrive = false;  // utilitaires looks for its tools in drive A's folder first
  std::string bar;              // terminal: "labels", "icons", or empty for labels below 25 rows
  bool backups = true;          // saves keep the replaced file's previous version
  bool pointer = true;          // clicks, taps and the wheel give keys
  bool help = false;
  bool version = false;
  std::string documentPath;  // FILE: the document the editors start with
  // --print FILE...: the documents to print, one job each, with no screen.
  bool print = false;
  std::vector<std::string> printPaths;
};

// Parses argv; on a bad option returns nothing and sets error.
std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error);
// The short --help text; the manual page has the rest.
std::string hostUsage(const std::string& program, bool takesDocument = false);
