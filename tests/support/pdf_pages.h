// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Pages of a PDF read back as a person would see them, through poppler's
// pdftoppm and pdftotext, and grey images as they write them (PGM).
#pragma once

#include <filesystem>
#include <string>

bool havePoppler();

// A grey PGM image; ghostscript's comment line is skipped.
struct GreyImage {
  explicit GreyImage(const std::filesystem::path& pgm);
  // Darker than mid-grey; false outside the image.
  bool ink(int x, int y) const;
  int width = 0, height = 0;
  std::string pixels;
};

// The first page at 144 dots per inch (two pixels to the point).
struct PdfPage : GreyImage {
  explicit PdfPage(const std::filesystem::path& pdf);
  // Whether the point (x, y), in points from the head's column 0 (a quarter
  // inch from the left edge) at the top of the sheet, is inked.
  bool dark(double x, double y) const { return ink(int((18 + x) * 2), int(y * 2)); }
};

// pdftotext's text of every page, laid out.
std::string pdfText(const std::filesystem::path& pdf);
