// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/test_machine.h"

namespace {

// Turns a PDF into something a test can measure by running poppler's tools: rendered writes a PGM
// beside the PDF, whose path PdfPage hands to GreyImage for parsing, while pdfText reads back what
// pdftotext wrote. A tool that fails adds a test failure, and the reading still goes on.
std::filesystem::path rendered(const std::filesystem::path& pdf) {
  std::filesystem::path base = pdf.string() + "-page";
  if (std::system(("pdftoppm -gray -r 144 -singlefile " + pdf.string() + " " + base.string()).c_str()) != 0)
    ADD_FAILURE() << "pdftoppm could not render " << pdf;
  return base.string() + ".pgm";
}

}  // namespace

bool havePoppler() { return std::system("pdftoppm -v >/dev/null 2>&1") == 0; }

GreyImage::GreyImage(const std::filesystem::path& pgm) {
  std::istringstream in(slurp(pgm));
  std::string magic;
  int maxValue = 0;
  in >> magic >> std::ws;
  while (in.peek() == '#') in.ignore(1 << 20, '\n');
  in >> width >> height >> maxValue;
  // One whitespace byte ends the header. Skipping more could swallow pixels whose values happen to
  // be blanks.
  in.get();
  pixels.assign(std::istreambuf_iterator<char>(in), {});
  // With too few pixels the size becomes 0x0, so ink answers false everywhere instead of reading
  // past the end.
  if (pixels.size() < size_t(width) * size_t(height)) width = height = 0;
}

bool GreyImage::ink(int x, int y) const {
  return x >= 0 && y >= 0 && x < width && y < height && uint8_t(pixels[size_t(y * width + x)]) < 128;
}

PdfPage::PdfPage(const std::filesystem::path& pdf) : GreyImage(rendered(pdf)) {}

std::string pdfText(const std::filesystem::path& pdf) {
  std::filesystem::path text = pdf.string() + ".txt";
  if (std::system(("pdftotext -layout " + pdf.string() + " " + text.string()).c_str()) != 0)
    ADD_FAILURE() << "pdftotext could not read " << pdf;
  return slurp(text);
}
