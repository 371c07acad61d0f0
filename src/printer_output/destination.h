// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Where the printer's jobs go on the host, as --printer=DEST chooses:
//   pdf:DIR        each job a PDF in DIR, named after the document
//   lp, lp:QUEUE   each job rendered to PDF for the system's printing service
//   lp-raw:QUEUE   the bytes themselves, for a real 9-needle printer
//   raw:FILE, FILE the bytes, appended to FILE job after job
//   none           no printer: it never answers
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "printer_render/paper.h"

class PrinterDestination {
 public:
  virtual ~PrinterDestination() = default;
  // Empty when a job can be taken now; else, for the user, why not. Asked
  // as a print starts, on the program's thread, while an earlier job may be
  // taken on another.
  virtual std::string problem() = 0;
  struct Result {
    bool done;
    std::string message;  // for the user: where the job went, or what failed; may be empty
  };
  // `document`: the document's name, for the job's name. Within the
  // destination's own time limit.
  virtual Result take(const std::vector<uint8_t>& job, const std::string& document) = 0;
  // The shell command that sends a job kept after a failure here again:
  // `pdf` is its PDF, `stream` its printer bytes.
  virtual std::string resendCommand(const std::filesystem::path& pdf, const std::filesystem::path& stream) = 0;
};

// A path as one shell word, quoted when it needs to be.
std::string shellWord(const std::string& text);

// Nothing, with error set, when the text names no destination.
std::unique_ptr<PrinterDestination> makeDestination(const std::string& text, const printer_render::Paper& paper,
                                                    std::string& error);
// The window's and the terminal's: the system's default queue when the
// printing service has one, otherwise PDF files in the documents folder.
// Which one is settled at the first job.
std::unique_ptr<PrinterDestination> defaultDestination(const printer_render::Paper& paper);

// One-line description for --help.
extern const char* const kDestinationHelp;
