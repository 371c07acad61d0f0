// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// pdf:DIR — each job rendered as the 9-needle printer would print it and
// written as a PDF file in DIR, named after the document and a counter
// (LETTRE-1.pdf, LETTRE-2.pdf...). A file already there is never replaced.
#pragma once

#include <filesystem>
#include <map>

#include "printer_output/destination.h"

class PdfFolder : public PrinterDestination {
 public:
  PdfFolder(std::filesystem::path folder, const printer_render::Paper& paper)
      : folder_(std::move(folder)), paper_(paper) {}
  std::string problem() override;
  Result take(const std::vector<uint8_t>& job, const std::string& document) override;
  std::string resendCommand(const std::filesystem::path& pdf, const std::filesystem::path& stream) override;

 private:
  std::filesystem::path folder_;
  printer_render::Paper paper_;
  std::map<std::string, int> nextNumber_;
};

// The rendered job as PDF bytes; `document` is its title.
std::string renderJobPdf(const std::vector<uint8_t>& job, const printer_render::Paper& paper,
                         const std::string& document);
// A file name's stem for the document: its name without drive, folder or
// extension, in letters, digits, '-' and '_'; "texte" when it has none.
std::string jobStem(const std::string& document);
