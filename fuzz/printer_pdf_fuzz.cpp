// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as a printer job: the 9-needle printer prints them on letter
// and A4 paper and the PDF of the sheets is written: a whole PDF file
// whatever the marks. (printer_render_fuzz checks the marks themselves.)
#include "kept_machine.h"
#include "platform/rom_font.h"
#include "printer_render/escp_printer.h"
#include "printer_render/pdf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace printer_render;
  for (const Paper& paper : {kLetter, kA4}) {
    PrintedSheets sheets = printJob({data, size}, paper, kRomFont);
    std::string pdf = writePdf(sheets, "fuzz");
    require(pdf.rfind("%PDF-", 0) == 0 && pdf.find("%%EOF") != std::string::npos, "no whole PDF");
  }
  return 0;
}
