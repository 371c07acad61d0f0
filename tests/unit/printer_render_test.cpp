// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The printer-output renderer run as a program on small byte streams: the
// pages of the PDF it writes, and where its dots land, read back with
// poppler's pdfinfo and pdftoppm.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/pdf_pages.h"
#include "support/test_machine.h"

namespace {

// Renders the stream; the PDF's path.
std::filesystem::path render(const TempFolder& dir, const std::string& bytes) {
  dir.write("printer.bin", bytes);
  std::string command = std::string(ALMADRIN_PRINT) + " " + (dir.path() / "printer.bin").string() + " " +
                        (dir.path() / "out.pdf").string() + " >/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return dir.path() / "out.pdf";
}

int pageCount(const std::filesystem::path& pdf) {
  std::string info = pdf.string() + ".info";
  if (std::system(("pdfinfo " + pdf.string() + " >" + info).c_str()) != 0) return -1;
  std::istringstream in(slurp(info));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  return -1;
}

// A band of `columns` bit-image columns with every needle, then CR LF.
std::string fullBand(int columns) {
  return "\x1b*\x01" + std::string(1, char(columns)) + '\0' + std::string(size_t(columns), '\xff') + "\r\n";
}

TEST(PrinterRender, PagesFollowFormFeedsAndTheLengthOfThePaper) {
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  const struct {
    const char* name;
    std::string bytes;
    int pages;
  } cases[] = {
      {"nothing printed", "", 1},
      {"one line", "abc\r\n", 1},
      {"a form feed between two pages", "a\r\n\fb\r\n", 2},
      {"a form feed after the last page ejects it only", "a\r\n\fb\r\n\f", 2},
      {"a form feed before the first page ejects a blank sheet", "\fa\r\n\f", 2},
      {"70 lines run onto a second sheet",
       [] {
         std::string lines;
         for (int i = 0; i < 70; ++i) lines += "x\r\n";
         return lines;
       }(),
       2},
      {"paper fed past the sheet with nothing printed makes no page", std::string(70, '\n'), 1},
  };
  for (const auto& tc : cases) {
    TempFolder dir;
    EXPECT_EQ(pageCount(render(dir, tc.bytes)), tc.pages) << tc.name;
  }
}

TEST(PrinterRender, CharactersAreDotsOfTheGlyphTable) {
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  TempFolder dir;
  // Two full blocks (219), at 10 characters to the inch, then a line at 1/6 inch below.
  PdfPage page(render(dir, "\xdb\xdb\r\n\xdb"));
  EXPECT_TRUE(page.dark(3.6, 4));
  EXPECT_TRUE(page.dark(10.8, 4));   // the second character
  EXPECT_FALSE(page.dark(18, 4));    // nothing after them
  EXPECT_FALSE(page.dark(3.6, 10));  // between the two lines
  EXPECT_TRUE(page.dark(3.6, 16));   // the next line, 12 points lower
}

TEST(PrinterRender, JoinedBandsTouchAndNormalBandsLeaveAGap) {
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  TempFolder joined, normal;
  const std::string joinedSpacing = "\x1b\x33\x18";  // ESC "3" 24
  const std::string normalSpacing = "\x1b\x32";      // ESC "2"
  PdfPage touching(render(joined, joinedSpacing + fullBand(16) + normalSpacing + fullBand(16)));
  PdfPage apart(render(normal, normalSpacing + fullBand(16) + fullBand(16)));
  for (double y = 0; y <= 15; y += 0.5) EXPECT_TRUE(touching.dark(4, y)) << "joined, y " << y;
  EXPECT_FALSE(apart.dark(4, 9.5));
  EXPECT_TRUE(apart.dark(4, 13));
  // 16 columns at 120 to the inch end at 9.6 points.
  EXPECT_FALSE(touching.dark(11, 4));
}

}  // namespace
