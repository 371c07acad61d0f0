// Renders a raw printer byte stream, as the programs send it to an ESC/P
// dot-matrix printer (editeur --printer=OUT.bin), to a PDF of fanfold
// pages (8.5 x 11 inches) drawn dot by dot, as the printer would.
//
// Understood: characters 32 to 255 in code page 437, drawn at 10 per inch
// with the programs' own 8x8 glyph table; CR; LF; FF (next page); ESC "2"
// (1/6 inch line spacing); ESC "3" n (n/216 inch); ESC "A" n (n/72 inch);
// ESC "@" (reset); ESC "*" m n1 n2 and n1 + 256 n2 bit-image columns, top
// needle in bit 7. Other control bytes and escape sequences are skipped.
// A line feed past the bottom of a page goes on at the top of the next,
// as on continuous paper.
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontends/host/version.h"
#include "platform/rom_font.h"

namespace {

// Lengths in points (1/72 inch): the needles of a 9-pin head are 1/72 inch apart.
constexpr double kPageWidth = 8.5 * 72;
constexpr double kPageHeight = 11 * 72;
constexpr double kLeftEdge = 18;  // where column 0 of the head prints
constexpr double kTopEdge = 18;   // the top of form
constexpr double kCharWidth = 72.0 / 10;
constexpr double kCharDotWidth = kCharWidth / 8;
constexpr double kNeedlePitch = 1;
constexpr double kDotRadius = 0.55;
constexpr double kSixthInch = 12;

// Horizontal dots per inch of the bit-image densities m = 0 to 6.
constexpr double kDensityDpi[] = {60, 120, 120, 240, 80, 72, 90};

class DotMatrixPage {
 public:
  explicit DotMatrixPage(cairo_t* cr) : cr_(cr) {}

  void interpret(const std::vector<unsigned char>& bytes) {
    size_t i = 0;
    auto next = [&](unsigned char& b) {
      if (i >= bytes.size()) return false;
      b = bytes[i++];
      return true;
    };
    for (unsigned char b; next(b);) {
      if (b == 13) {
        x_ = 0;
      } else if (b == 10) {
        lineFeed();
      } else if (b == 12) {
        newPage();
      } else if (b == 27) {
        unsigned char command = 0, n = 0;
        if (!next(command)) break;
        if (command == '2') lineSpacing_ = kSixthInch;
        if (command == '@') lineSpacing_ = kSixthInch, x_ = 0;
        if (command == '3' && next(n)) lineSpacing_ = n / 3.0;
        if (command == 'A' && next(n)) lineSpacing_ = n;
        if (command == '*') {
          unsigned char m = 0, n1 = 0, n2 = 0;
          if (!next(m) || !next(n1) || !next(n2)) break;
          double pitch = 72.0 / (m < std::size(kDensityDpi) ? kDensityDpi[m] : kDensityDpi[0]);
          for (int k = n1 + 256 * n2; k > 0 && next(b); --k) column(b, pitch);
        }
      } else if (b >= 32) {
        character(b);
      }
    }
    finish();
  }

  int pages() const { return pages_; }

 private:
  void dot(double x, double y) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, kLeftEdge + x, kTopEdge + y, kDotRadius, 0, 6.283185307179586);
    touched_ = true;
  }

  void character(unsigned char ch) {
    for (int r = 0; r < 8; ++r)
      for (int j = 0; j < 8; ++j)
        if (kRomFont[8 * ch + r] & (0x80 >> j)) dot(x_ + (j + 0.5) * kCharDotWidth, y_ + r * kNeedlePitch);
    x_ += kCharWidth;
  }

  void column(unsigned char needles, double pitch) {
    for (int r = 0; r < 8; ++r)
      if (needles & (0x80 >> r)) dot(x_ + pitch / 2, y_ + r * kNeedlePitch);
    x_ += pitch;
  }

  void lineFeed() {
    cairo_fill(cr_);
    y_ += lineSpacing_;
    touched_ = true;
    if (kTopEdge + y_ + 8 * kNeedlePitch > kPageHeight) newPage();
  }

  void newPage() {
    cairo_fill(cr_);
    cairo_show_page(cr_);
    ++pages_;
    x_ = 0;
    y_ = 0;
    touched_ = false;
  }

  // The last page is ejected unless nothing happened on it since a form feed.
  void finish() {
    if (touched_ || pages_ == 0) newPage();
  }

  cairo_t* cr_;
  double x_ = 0;
  double y_ = 0;
  double lineSpacing_ = kSixthInch;
  bool touched_ = false;
  int pages_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--version") {
    std::fputs(versionLine("almadrin-render").c_str(), stdout);
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: almadrin-render PRINTER.bin OUT.pdf\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "almadrin-render: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  cairo_surface_t* surface = cairo_pdf_surface_create(argv[2], kPageWidth, kPageHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
  DotMatrixPage page(cr);
  page.interpret(bytes);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "almadrin-render: cannot write %s: %s\n", argv[2], cairo_status_to_string(status));
    return 1;
  }
  std::printf("%d page%s\n", page.pages(), page.pages() == 1 ? "" : "s");
  return 0;
}
