// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_output/pdf_folder.h"

#include <cctype>

#include "platform/rom_font.h"
#include "printer_output/job_files.h"
#include "printer_render/escp_printer.h"
#include "printer_render/pdf_writer.h"

namespace fs = std::filesystem;

// Renders a job's printer bytes to PDF and files the result in a folder under a name drawn from
// the document's. The rendering and the naming are free functions, so that jobs kept after a
// failure can use them too.
std::string renderJobPdf(const std::vector<uint8_t>& job, const printer_render::Paper& paper,
                         const std::string& document) {
  return printer_render::writePdf(printer_render::printJob(job, paper, kRomFont), document);
}

std::string jobStem(const std::string& document) {
  std::string name = document;
  size_t cut = name.find_last_of(":/\\");
  if (cut != std::string::npos) name = name.substr(cut + 1);
  size_t dot = name.rfind('.');
  // A leading dot is no extension: ".notes" gives "notes", while "C:\A.B.TXT" gives "AB".
  if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
  std::string stem;
  for (unsigned char ch : name)
    if (std::isalnum(ch) || ch == '-' || ch == '_') stem += char(ch);
  return stem.empty() ? "texte" : stem;
}

std::string PdfFolder::problem() { return folderProblem(folder_); }

PrinterDestination::Result PdfFolder::take(const std::vector<uint8_t>& job, const std::string& document) {
  // Asked again here, since the folder may have changed since the print started.
  std::string reason = problem();
  if (!reason.empty()) return {false, "cannot print: " + reason};
  std::string stem = jobStem(document);
  NewFiles written = writeNewFiles(folder_, stem, {{"pdf", renderJobPdf(job, paper_, document)}},
                                   nextNumber_.try_emplace(stem, 1).first->second);
  if (written.paths.empty()) return {false, "cannot print: " + written.problem};
  return {true, "printed to " + written.paths[0].string()};
}

std::string PdfFolder::resendCommand(const fs::path& pdf, const fs::path&) {
  return "cp " + shellWord(pdf.string()) + " " + shellWord(folder_.string());
}
