// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The common main of the programs: options, machine, front-end, and the
// engine run until the host stops it.
#pragma once

#include <filesystem>
#include <vector>

#include "app/context.h"
#include "frontends/headless/script_keyboard.h"

struct Program {
  const Edition& edition;
  void (*start)(Context&);
  bool takesDocument = false;  // `PROGRAM FILE` starts with FILE loaded
  // `PROGRAM --print FILE...`: prints the document of the command tail
  // (printDocument); none for a program that prints no documents.
  bool (*print)(Context&) = nullptr;
};

// The programs pass the choice of every front-end; tests that link no
// window or terminal get the headless one alone.
int runHost(int argc, char** argv, const Program& program, FrontEndFactory makeFrontEnd = makeHeadless);
// The folders where a program's own files are found when the working
// directory lacks them: the data directory's folder named after the program
// (files of that edition alone, such as its start-up picture), then the data
// directory itself. None when the data directory is not given.
std::vector<std::filesystem::path> dataDirectoriesFor(const std::filesystem::path& dataDirectory,
                                                      const Edition& edition);
// The folders of a run: those of --data-dir when given, else those of every
// installed data folder (installedDataDirectories).
std::vector<std::filesystem::path> dataDirectoriesFor(const HostOptions& options, const Edition& edition);
// The machine's DOS as the options set it up: drives, links, data folders,
// and the document of the command tail (a DOS name, or empty).
void prepareDos(Dos& dos, const HostOptions& options, const std::vector<std::filesystem::path>& dataFolders,
                const std::string& document);
