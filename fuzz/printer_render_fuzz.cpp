// Any bytes as a printer job: printed on the 9-needle printer of the
// renderer on both papers and written as a PDF. No job may crash or hang it.
#include "platform/rom_font.h"
#include "printer_render/escp_printer.h"
#include "printer_render/paper.h"
#include "printer_render/pdf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const printer_render::Paper& paper : {printer_render::kLetter, printer_render::kA4}) {
    auto sheets = printer_render::printJob({data, size}, paper, kRomFont);
    if (size < 512) printer_render::writePdf(sheets, "fuzz");
  }
  return 0;
}
