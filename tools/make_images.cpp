// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Converts 1-bit PBM pictures (plain "P1" or raw "P4") into the cell-image
// files the programs read: one 8-byte image per 8x8 cell, a byte per pixel
// row from the top, bit 7 the leftmost pixel. A white PBM pixel is a lit
// screen pixel, so the sources look like the screen.
//
//   make_images icons   IN.pbm OUT.img [--bytes N]
//       IN is a 32x480 strip, icon k in rows 32k..32k+31; OUT holds icon k at
//       128k, its cell (icon row i, column j) at 128k + 32i + 8j (1920 bytes).
//   make_images picture IN.pbm OUT.img [--bytes N]
//       IN is 640x200 or 320x200; OUT holds the cells row by row from the top,
//       left to right (16000 or 8000 bytes).
//   make_images pixels  IN.pbm OUT.bin [--bytes N]
//       OUT holds the pixels as 32-bit ARGB words, little-endian, row by row:
//       opaque white where lit, opaque black elsewhere (the window's icon).
//   make_images png     IN.pbm OUT.png [--scale N]
//       OUT is the picture as a PNG, each pixel N x N (the desktop's icons).
//   make_images selftest
//       checks the reader and the cell layouts against known cases.
//
// OUT is written beside its final name and renamed into place only after its
// size on disk has been checked (against N too when given), so a failed run
// never leaves a file behind that a build would take as up to date.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int kCellPixels = 8;
constexpr int kIconPixels = 32;
constexpr int kIconCount = 15;
constexpr int kScreenHeight = 200;

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> lit;  // width*height, 1 where the pixel is lit

  bool at(int x, int y) const { return lit[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x] != 0; }
};

// Reads the PBM header: magic, width, height, with '#' comments running to
// the end of a line. Leaves `pos` on the single whitespace byte that ends it.
class HeaderReader {
 public:
  HeaderReader(std::string_view bytes, std::size_t& pos) : bytes_(bytes), pos_(pos) {}

  void skipSpaceAndComments() {
    while (pos_ < bytes_.size()) {
      char ch = bytes_[pos_];
      if (ch == '#') {
        while (pos_ < bytes_.size() && bytes_[pos_] != '\n' && bytes_[pos_] != '\r') ++pos_;
      } else if (isSpace(ch)) {
        ++pos_;
      } else {
        return;
      }
    }
  }

  // A positive decimal number; netpbm limits need nothing larger than this.
  std::optional<int> number() {
    skipSpaceAndComments();
    long value = 0;
    std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] >= '0' && bytes_[pos_] <= '9') {
      value = value * 10 + (bytes_[pos_] - '0');
      if (value > 1'000'000) return std::nullopt;
      ++pos_;
    }
    if (pos_ == start || value == 0) return std::nullopt;
    return static_cast<int>(value);
  }

  static bool isSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
  }

 private:
  std::string_view bytes_;
  std::size_t& pos_;
};

// Parses a whole PBM file. Returns an error message, empty on success.
std::string parsePbm(std::string_view bytes, Bitmap& out) {
  if (bytes.size() < 2 || bytes[0] != 'P' || (bytes[1] != '1' && bytes[1] != '4'))
    return "not a PBM file (expected \"P1\" or \"P4\")";
  const bool raw = bytes[1] == '4';
  std::size_t pos = 2;
  HeaderReader header(bytes, pos);
  if (pos < bytes.size() && !HeaderReader::isSpace(bytes[pos]) && bytes[pos] != '#') return "bad PBM header";
  std::optional<int> width = header.number();
  std::optional<int> height = header.number();
  if (!width || !height) return "bad PBM header: width and height must be positive numbers";
  out.width = *width;
  out.height = *height;
  out.lit.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);

  if (raw) {
    if (pos >= bytes.size() || !HeaderReader::isSpace(bytes[pos])) return "bad PBM header: no space before the raster";
    ++pos;
    const std::size_t rowBytes = (static_cast<std::size_t>(out.width) + 7) / 8;
    const std::size_t need = rowBytes * static_cast<std::size_t>(out.height);
    if (bytes.size() - pos < need) return "PBM raster is truncated";
    if (bytes.size() - pos > need) return "unexpected data after the PBM raster";
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) {
        auto byte = static_cast<std::uint8_t>(
            bytes[pos + static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(x / 8)]);
        bool black = (byte >> (7 - x % 8)) & 1;
        out.lit[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)] =
            black ? 0 : 1;
      }
    }
    return {};
  }

  // Plain rasters are hand-editable text: white space and comments may fall
  // anywhere between the digits.
  std::size_t i = 0;
  for (; pos < bytes.size(); ++pos) {
    char ch = bytes[pos];
    if (ch == '#') {
      while (pos + 1 < bytes.size() && bytes[pos + 1] != '\n' && bytes[pos + 1] != '\r') ++pos;
      continue;
    }
    if (HeaderReader::isSpace(ch)) continue;
    if (ch != '0' && ch != '1') return "PBM raster holds a byte other than '0', '1' or white space";
    if (i == out.lit.size()) return "unexpected data after the PBM raster";
    out.lit[i++] = ch == '0' ? 1 : 0;
  }
  if (i < out.lit.size()) return "PBM raster is truncated";
  return {};
}

// Appends the 8-byte image of the cell whose top-left pixel is (x0, y0).
void appendCell(const Bitmap& bitmap, int x0, int y0, std::vector<std::uint8_t>& out) {
  for (int row = 0; row < kCellPixels; ++row) {
    unsigned byte = 0;
    for (int col = 0; col < kCellPixels; ++col)
      if (bitmap.at(x0 + col, y0 + row)) byte |= 0x80u >> col;
    out.push_back(static_cast<std::uint8_t>(byte));
  }
}

std::string sizeText(const Bitmap& b) { return std::to_string(b.width) + "x" + std::to_string(b.height); }

std::string encodeIcons(const Bitmap& strip, std::vector<std::uint8_t>& out) {
  if (strip.width != kIconPixels || strip.height != kIconPixels * kIconCount)
    return "an icon strip must be 32x480 pixels (15 icons of 32x32, one under the other), not " + sizeText(strip);
  out.clear();
  for (int icon = 0; icon < kIconCount; ++icon)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) appendCell(strip, kCellPixels * j, kIconPixels * icon + kCellPixels * i, out);
  return {};
}

std::string encodePicture(const Bitmap& picture, std::vector<std::uint8_t>& out) {
  if ((picture.width != 640 && picture.width != 320) || picture.height != kScreenHeight)
    return "a start-up picture must be 640x200 or 320x200 pixels, not " + sizeText(picture);
  out.clear();
  for (int r = 0; r < picture.height / kCellPixels; ++r)
    for (int c = 0; c < picture.width / kCellPixels; ++c) appendCell(picture, kCellPixels * c, kCellPixels * r, out);
  return {};
}

constexpr std::uint32_t kLitArgb = 0xFFFFFFFF;
constexpr std::uint32_t kDarkArgb = 0xFF000000;

std::string encodePixels(const Bitmap& picture, std::vector<std::uint8_t>& out) {
  out.clear();
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      std::uint32_t argb = picture.at(x, y) ? kLitArgb : kDarkArgb;
      for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(argb >> shift));
    }
  return {};
}

std::string encodePng(const Bitmap& picture, int scale, std::vector<std::uint8_t>& out) {
  if (scale < 1 || scale > 64) return "the scale must be from 1 to 64";
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width * scale, picture.height * scale);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < picture.height * scale; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < picture.width * scale; ++x) row[x] = picture.at(x / scale, y / scale) ? kLitArgb : kDarkArgb;
  }
  cairo_surface_mark_dirty(surface);
  out.clear();
  auto append = [](void* closure, const unsigned char* bytes, unsigned int length) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(closure);
    v->insert(v->end(), bytes, bytes + length);
    return CAIRO_STATUS_SUCCESS;
  };
  bool ok = cairo_surface_write_to_png_stream(surface, append, &out) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok ? "" : "cannot encode the PNG";
}

bool readFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

// Writes `bytes` to `path` through a temporary beside it, checking the size
// that reached the disk before renaming it into place.
std::string writeChecked(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::optional<long> expected) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::remove(path, ec);
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot create " + temp;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      fs::remove(temp, ec);
      return "cannot write " + temp;
    }
  }
  std::uintmax_t onDisk = fs::file_size(temp, ec);
  std::string problem;
  if (ec)
    problem = "cannot read back the size of " + temp;
  else if (onDisk != bytes.size())
    problem = temp + " holds " + std::to_string(onDisk) + " bytes instead of " + std::to_string(bytes.size());
  else if (expected && onDisk != static_cast<std::uintmax_t>(*expected))
    problem =
        "the output would be " + std::to_string(onDisk) + " bytes, but " + std::to_string(*expected) + " are required";
  if (problem.empty()) {
    fs::rename(temp, path, ec);
    if (ec) problem = "cannot rename " + temp + " to " + path;
  }
  if (!problem.empty()) fs::remove(temp, ec);
  return problem;
}

// ---------------------------------------------------------------------------
// Self-test

struct Check {
  int failures = 0;
  void expect(bool ok, const std::string& what) {
    if (!ok) {
      ++failures;
      std::fprintf(stderr, "make_images selftest: FAILED: %s\n", what.c_str());
    }
  }
};

// A plain PBM of the given size, all black except the listed lit pixels.
std::string plainPbm(int width, int height, const std::vector<std::pair<int, int>>& litPixels) {
  std::string pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), '1');
  for (auto [x, y] : litPixels)
    pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = '0';
  std::string text = "P1\n" + std::to_string(width) + " " + std::to_string(height) + "\n";
  for (int y = 0; y < height; ++y)
    text +=
        pixels.substr(static_cast<std::size_t>(y) * static_cast<std::size_t>(width), static_cast<std::size_t>(width)) +
        "\n";
  return text;
}

void testReader(Check& check) {
  struct Case {
    const char* name;
    std::string file;
    bool ok;
    int width, height;
    std::string litRows;  // expected pixels row after row, '#' lit, '.' dark
  };
  const std::string p4tail{static_cast<char>(0x5A), static_cast<char>(0x80), static_cast<char>(0xFF),
                           static_cast<char>(0x7F)};
  const Case cases[] = {
      {"plain, digits run together", "P1\n3 2\n010\n110\n", true, 3, 2, "#.#..#"},
      {"plain, spaces and comments", "P1 # made by hand\n# another\n 3\t2 # size\n0 1 0\n1\n1 0\n", true, 3, 2,
       "#.#..#"},
      {"raw, padding bits ignored", "P4\n9 2\n" + p4tail, true, 9, 2,
       "#.#..#.#."
       "........#"},
      {"raw, comment in header", "P4 # c\n1 1\n" + std::string(1, '\0'), true, 1, 1, "#"},
      {"other netpbm kind", "P2\n1 1\n1\n0\n", false, 0, 0, ""},
      {"empty file", "", false, 0, 0, ""},
      {"missing height", "P1\n3\n", false, 0, 0, ""},
      {"zero width", "P1\n0 2\n", false, 0, 0, ""},
      {"absurd size", "P1\n99999999 2\n", false, 0, 0, ""},
      {"plain raster too short", "P1\n3 2\n01011\n", false, 0, 0, ""},
      {"plain raster too long", "P1\n3 2\n0101101\n", false, 0, 0, ""},
      {"plain raster with a 2", "P1\n2 1\n02\n", false, 0, 0, ""},
      {"raw raster too short", "P4\n9 2\n" + p4tail.substr(0, 3), false, 0, 0, ""},
      {"raw raster too long", "P4\n9 2\n" + p4tail + "x", false, 0, 0, ""},
      {"magic glued to size", "P13 2\n010110\n", false, 0, 0, ""},
  };
  // In the raw case each row takes two bytes; the first row's padding bits
  // are clear and the second row's set, and neither may show.
  for (const Case& c : cases) {
    Bitmap b;
    std::string error = parsePbm(c.file, b);
    check.expect(error.empty() == c.ok, std::string(c.name) + (c.ok ? ": rejected: " + error : ": accepted"));
    if (!c.ok || !error.empty()) continue;
    check.expect(b.width == c.width && b.height == c.height, std::string(c.name) + ": size " + sizeText(b));
    std::string rows;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) rows += b.at(x, y) ? '#' : '.';
    check.expect(rows == c.litRows, std::string(c.name) + ": pixels " + rows + ", expected " + c.litRows);
  }
}

void testLayouts(Check& check) {
  struct Case {
    const char* name;
    bool icons;
    int width, height;
    std::pair<int, int> pixel;  // the one lit pixel
    std::size_t offset;         // where it must land
    std::uint8_t value;
  };
  const Case cases[] = {
      {"picture 40x25, second cell, second row", false, 320, 200, {9, 1}, 8 + 1, 0x40},
      {"picture 40x25, last pixel", false, 320, 200, {319, 199}, 7999, 0x01},
      {"picture 40x25, second cell row", false, 320, 200, {0, 8}, 8 * 40, 0x80},
      {"picture 80x25, cell (79, 24) top-left", false, 640, 200, {632, 192}, 8 * (80 * 24 + 79), 0x80},
      {"picture 80x25, cell (1, 1)", false, 640, 200, {12, 15}, 8 * 81 + 7, 0x08},
      {"icon 0, cell (0, 1)", true, 32, 480, {8, 0}, 8, 0x80},
      {"icon 0, cell (1, 0)", true, 32, 480, {0, 8}, 32, 0x80},
      {"icon 14, cell (3, 2), row 5", true, 32, 480, {19, 32 * 14 + 29}, 128 * 14 + 32 * 3 + 8 * 2 + 5, 0x10},
      {"icon 1, last pixel", true, 32, 480, {31, 63}, 255, 0x01},
  };
  for (const Case& c : cases) {
    Bitmap b;
    std::string error = parsePbm(plainPbm(c.width, c.height, {c.pixel}), b);
    std::vector<std::uint8_t> out;
    if (error.empty()) error = c.icons ? encodeIcons(b, out) : encodePicture(b, out);
    check.expect(error.empty(), std::string(c.name) + ": " + error);
    if (!error.empty()) continue;
    const std::size_t size = static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) / 8;
    check.expect(out.size() == size, std::string(c.name) + ": " + std::to_string(out.size()) + " bytes");
    bool onlyThere = out.size() == size;
    for (std::size_t i = 0; onlyThere && i < out.size(); ++i) onlyThere = out[i] == (i == c.offset ? c.value : 0);
    check.expect(onlyThere, std::string(c.name) + ": the lit pixel is not alone at byte " + std::to_string(c.offset));
  }

  struct Wrong {
    bool icons;
    int width, height;
  };
  const Wrong wrong[] = {{true, 32, 448},   {true, 64, 480},   {true, 480, 32},  {false, 640, 192},
                         {false, 320, 208}, {false, 648, 200}, {false, 200, 320}};
  for (const Wrong& w : wrong) {
    Bitmap b;
    parsePbm(plainPbm(w.width, w.height, {}), b);
    std::vector<std::uint8_t> out;
    std::string error = w.icons ? encodeIcons(b, out) : encodePicture(b, out);
    check.expect(!error.empty(), std::string(w.icons ? "icons " : "picture ") + sizeText(b) + " accepted");
  }
}

int selftest() {
  Check check;
  testReader(check);
  testLayouts(check);
  if (check.failures == 0) return 0;
  std::fprintf(stderr, "make_images selftest: %d check(s) failed\n", check.failures);
  return 1;
}

int usage() {
  std::fprintf(stderr,
               "usage: make_images icons IN.pbm OUT.img [--bytes N]\n"
               "       make_images picture IN.pbm OUT.img [--bytes N]\n"
               "       make_images pixels IN.pbm OUT.bin [--bytes N]\n"
               "       make_images png IN.pbm OUT.png [--scale N]\n"
               "       make_images selftest\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "selftest") return selftest();
  if (args.size() != 3 && args.size() != 5) return usage();
  const std::string& kind = args[0];
  if (kind != "icons" && kind != "picture" && kind != "pixels" && kind != "png") return usage();
  std::optional<long> expected;
  long scale = 1;
  if (args.size() == 5) {
    if (args[3] != (kind == "png" ? "--scale" : "--bytes")) return usage();
    try {
      std::size_t used = 0;
      long n = std::stol(args[4], &used);
      if (used != args[4].size() || n < 0) return usage();
      if (kind == "png")
        scale = n;
      else
        expected = n;
    } catch (const std::exception&) {
      return usage();
    }
  }
  const std::string& input = args[1];
  const std::string& output = args[2];

  std::string bytes;
  if (!readFile(input, bytes)) {
    std::fprintf(stderr, "make_images: cannot read %s\n", input.c_str());
    return 1;
  }
  Bitmap bitmap;
  std::string error = parsePbm(bytes, bitmap);
  std::vector<std::uint8_t> cells;
  if (error.empty()) {
    if (kind == "icons") error = encodeIcons(bitmap, cells);
    if (kind == "picture") error = encodePicture(bitmap, cells);
    if (kind == "pixels") error = encodePixels(bitmap, cells);
    if (kind == "png") error = encodePng(bitmap, int(scale), cells);
  }
  if (error.empty()) error = writeChecked(output, cells, expected);
  if (!error.empty()) {
    std::fprintf(stderr, "make_images: %s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
