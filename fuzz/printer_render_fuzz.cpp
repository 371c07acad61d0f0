// Any bytes as a printer job: the 9-needle printer prints them and the PDF
// is written. No byte stream may crash it, keep it busy for long (its work
// grows with the stream), or make more sheets than the bound; every mark
// lies on its sheet, within the widest line a head can print.
#include "kept_machine.h"
#include "platform/rom_font.h"
#include "printer_render/escp_printer.h"
#include "printer_render/pdf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace printer_render;
  for (const Paper& paper : {kLetter, kA4}) {
    PrintedSheets sheets = printJob({data, size}, paper, kRomFont);
    require(!sheets.sheets.empty() && sheets.sheets.size() <= kMaxSheets, "sheets out of bounds");
    for (const Sheet& sheet : sheets.sheets) {
      for (const GlyphMark& g : sheet.glyphs)
        require(g.x >= 0 && g.x < kHeadLeft + 2 * 136 * kUnitsPerInch / 10 && g.y >= 0 && g.y < paper.height,
                "a character off its sheet");
      for (const ColumnMark& m : sheet.columns)
        require(m.x >= 0 && m.x < kHeadLeft + 136 * kUnitsPerInch / 10 && m.y >= 0 && m.y < paper.height,
                "a dot column off its sheet");
    }
    std::string pdf = writePdf(sheets, "fuzz");
    require(pdf.rfind("%PDF-", 0) == 0 && pdf.find("%%EOF") != std::string::npos, "no whole PDF");
  }
  return 0;
}
