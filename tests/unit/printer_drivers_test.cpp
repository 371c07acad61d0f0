// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Streams from other 9-needle printer drivers than ours: ghostscript's
// epson (60, 120 and 240 dots to the inch), eps9mid and eps9high drivers
// print a PostScript page; almadrin-print renders each stream, and the page
// must match ghostscript's own picture of the same PostScript, drawn at 72
// dots to the inch, laid over it by the corner of the ink: the ink of each
// 1/18 inch square is there in both, within a square, and the corner is
// where the driver's margins put it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/pdf_pages.h"
#include "support/test_machine.h"

namespace {

bool haveTools() { return std::system("gs -v >/dev/null 2>&1") == 0 && havePoppler(); }

// A page of text, lines, curves and a filled shape, within half an inch of
// every edge, so that no driver's margins cut it.
const char* kPage = R"(%!PS
/Helvetica-Bold findfont 28 scalefont setfont
72 700 moveto (Printed by ghostscript) show
/Times-Roman findfont 14 scalefont setfont
72 660 moveto (A 9-needle printer prints what it is sent, dot by dot.) show
72 640 moveto (0123456789 abcdefghijklmnopqrstuvwxyz) show
2 setlinewidth
72 300 moveto 540 600 lineto stroke
newpath 200 450 100 0 360 arc stroke
0.5 setlinewidth 360 100 180 120 rectstroke
newpath 120 120 moveto 200 240 lineto 280 120 lineto closepath fill
0.5 setgray 400 400 100 60 rectfill
showpage
)";

// The top-left corner of the ink.
std::pair<int, int> inkCorner(const GreyImage& g) {
  int left = g.width, top = g.height;
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      if (g.ink(x, y)) left = std::min(left, x), top = std::min(top, y);
  return {left, top};
}

// Squares of 4x4 pixels (1/18 inch) holding ink, the page shifted by dx, dy.
std::vector<std::vector<bool>> inkedSquares(const GreyImage& g, int dx, int dy) {
  std::vector<std::vector<bool>> squares(size_t(g.height / 4), std::vector<bool>(size_t(g.width / 4)));
  for (int sy = 0; sy < g.height / 4; ++sy)
    for (int sx = 0; sx < g.width / 4; ++sx) {
      int count = 0;
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) count += g.ink(4 * sx + x - dx, 4 * sy + y - dy);
      squares[size_t(sy)][size_t(sx)] = count >= 2;
    }
  return squares;
}

// The share of inked squares of `a` that have ink in `b` at most one square away.
double foundIn(const std::vector<std::vector<bool>>& a, const std::vector<std::vector<bool>>& b) {
  int inked = 0, found = 0;
  for (size_t y = 0; y < a.size(); ++y)
    for (size_t x = 0; x < a[y].size(); ++x) {
      if (!a[y][x]) continue;
      ++inked;
      bool near = false;
      for (int ny = -1; ny <= 1 && !near; ++ny)
        for (int nx = -1; nx <= 1 && !near; ++nx) {
          long yy = long(y) + ny, xx = long(x) + nx;
          near = yy >= 0 && xx >= 0 && size_t(yy) < b.size() && size_t(xx) < b[0].size() && b[size_t(yy)][size_t(xx)];
        }
      found += near;
    }
  return inked ? double(found) / inked : 0;
}

TEST(PrinterDrivers, GhostscriptStreamsRenderToGhostscriptsPicture) {
  if (!haveTools()) GTEST_SKIP() << "ghostscript or poppler-utils is not installed";
  TempFolder dir;
  dir.write("page.ps", kPage);
  std::string ps = (dir.path() / "page.ps").string();
  ASSERT_EQ(std::system(("gs -q -dSAFER -dNOPAUSE -dBATCH -sPAPERSIZE=letter -sDEVICE=pgmraw -r72 -sOutputFile=" +
                         (dir.path() / "reference.pgm").string() + " " + ps)
                            .c_str()),
            0);
  GreyImage reference(dir.path() / "reference.pgm");
  auto [refLeft, refTop] = inkCorner(reference);
  auto referenceSquares = inkedSquares(reference, 0, 0);

  // Where each driver puts the page's origin against the head's column 0
  // and the top of form, against ours (a quarter inch in, at the top of
  // the sheet), in points: the epson driver leaves 60 of its dots on the
  // left whatever their size, and 29/72 inch on top; eps9mid and eps9high
  // leave 0.2 inch on the left and nothing on top.
  const struct {
    const char* device;
    const char* resolution;
    int dx, dy;
  } drivers[] = {{"epson", "60x72", 54, 29},
                 {"epson", "120x72", 18, 29},
                 {"epson", "240x72", 0, 29},
                 {"eps9mid", "240x216", -4, 0},
                 {"eps9high", "240x216", -4, 0}};
  for (const auto& d : drivers) {
    std::string name = std::string(d.device) + "-" + d.resolution;
    std::string prn = (dir.path() / (name + ".prn")).string(), pdf = (dir.path() / (name + ".pdf")).string();
    ASSERT_EQ(std::system(("gs -q -dSAFER -dNOPAUSE -dBATCH -sPAPERSIZE=letter -sDEVICE=" + std::string(d.device) +
                           " -r" + d.resolution + " -sOutputFile=" + prn + " " + ps)
                              .c_str()),
              0)
        << name;
    ASSERT_EQ(std::system((std::string(ALMADRIN_PRINT) + " " + prn + " " + pdf + " >/dev/null").c_str()), 0) << name;
    std::string page = (dir.path() / name).string();
    ASSERT_EQ(std::system(("pdftoppm -gray -r 72 -singlefile " + pdf + " " + page).c_str()), 0) << name;
    GreyImage printed(page + ".pgm");
    ASSERT_EQ(printed.width, reference.width) << name;
    ASSERT_EQ(printed.height, reference.height) << name;
    // The driver's idea of where the head starts on the sheet is its own:
    // the two pictures are laid over each other by the corner of the ink.
    auto [left, top] = inkCorner(printed);
    int dx = refLeft - left, dy = refTop - top;
    EXPECT_LE(std::abs(dx - d.dx), 2) << name << ": the picture is " << dx << " points to the right";
    EXPECT_LE(std::abs(dy - d.dy), 2) << name << ": the picture is " << dy << " points lower";
    auto printedSquares = inkedSquares(printed, dx, dy);
    EXPECT_GE(foundIn(referenceSquares, printedSquares), 0.99) << name << ": ink of the picture missing from the print";
    EXPECT_GE(foundIn(printedSquares, referenceSquares), 0.99) << name << ": ink printed where the picture has none";
  }
}

}  // namespace
