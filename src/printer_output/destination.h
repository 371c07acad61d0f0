// Where the printer's jobs go on the host, as --printer=DEST chooses:
//   pdf:DIR        each job a PDF in DIR, named after the document
//   lp, lp:QUEUE   each job rendered to PDF for the system's printing service
//   lp-raw:QUEUE   the bytes themselves, for a real 9-needle printer
//   raw:FILE, FILE the bytes, appended to FILE job after job
//   none           no printer: it never answers
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printer_render/paper.h"

class PrinterDestination {
 public:
  virtual ~PrinterDestination() = default;
  // Empty when a job can be taken now; else, for the user, why not.
  virtual std::string problem() = 0;
  struct Result {
    bool done;
    std::string message;  // for the user: where the job went, or what failed; may be empty
  };
  // `document`: the document's name, for the job's name.
  virtual Result take(const std::vector<uint8_t>& job, const std::string& document) = 0;
};

// Nothing, with error set, when the text names no destination.
std::unique_ptr<PrinterDestination> makeDestination(const std::string& text, const printer_render::Paper& paper,
                                                    std::string& error);
// The window's and the terminal's: the system's default queue when the
// printing service has one, otherwise PDF files in the documents folder.
// Which one is settled at the first job.
std::unique_ptr<PrinterDestination> defaultDestination(const printer_render::Paper& paper);

// One-line description for --help.
extern const char* const kDestinationHelp;
