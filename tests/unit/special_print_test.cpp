// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Special printing through the whole editor: printer fonts chosen from
// drive A, the pictures they give the graphic line, the bands and line ends
// sent, and the ways a job is abandoned or stopped.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/rom_font.h"
#include "support/invariants.h"
#include "support/test_machine.h"

namespace {

using Picture = std::vector<uint8_t>;

// A FON file: the height byte in the header, then pictures of `size`
// bytes each for the characters given; the rest zero, up to `length`.
std::string fontFile(uint8_t height, const std::map<uint8_t, Picture>& pictures, size_t length = 0) {
  size_t size = height == 16 ? 32 : 8;
  std::string f(length ? length : 128 + 256 * size, '\0');
  f[20] = char(height);
  for (const auto& [ch, picture] : pictures)
    for (size_t i = 0; i < picture.size(); ++i) f[128 + ch * size + i] = char(picture[i]);
  return f;
}

const Picture kLeftBar(8, 0x80);   // a picture whose only dots form its left column
const Picture kRightBar(8, 0x01);  // its right column
const Picture kTopLine = {0xFF, 0, 0, 0, 0, 0, 0, 0};
// Double size: every row with the rightmost dot of the right half (first
// byte) and the leftmost of the left half (second byte).
const Picture kOuterBars = [] {
  Picture p;
  for (int r = 0; r < 16; ++r) p.insert(p.end(), {0x01, 0x80});
  return p;
}();

// What the printer received, with each band read back.
struct Output {
  std::string shape;                        // bytes as sent, each band written [J] (joined) or [N]
  std::vector<std::vector<uint8_t>> bands;  // the 640 column bytes of each

  // The 8 column bytes of a cell of band b.
  std::vector<uint8_t> cell(size_t b, int c) const { return {bands[b].begin() + 8 * c, bands[b].begin() + 8 * c + 8}; }
};

Output read(const std::vector<uint8_t>& bytes) {
  const std::string joined = "\x1b\x33\x18\x1b*";  // ESC "3" 24 ESC "*"
  const std::string normal = "\x1b\x32\x1b*";      // ESC "2" ESC "*"
  std::string s(bytes.begin(), bytes.end());
  Output out;
  size_t i = 0;
  while (i < s.size()) {
    bool isJoined = s.compare(i, joined.size(), joined) == 0;
    if (isJoined || s.compare(i, normal.size(), normal) == 0) {
      i += (isJoined ? joined.size() : normal.size()) + 3;  // density, 128, 2
      out.shape += isJoined ? "[J]" : "[N]";
      out.bands.emplace_back(s.begin() + long(i), s.begin() + long(std::min(s.size(), i + 640)));
      i += 640;
    } else {
      out.shape += s[i++];
    }
  }
  return out;
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

const std::string kSpecial = "{F7}{Down}{Down}{Enter}";
const std::string kPickFirst = "O{Enter}";
const std::string kFormat = "{F7}{Enter}";
const std::string kDoubleSpacing = kFormat + "{Enter}{Esc}";

// The editor with font files on drive A and the printer as given.
struct SpecialRun {
  explicit SpecialRun(const std::string& keys, std::map<std::string, std::string> fonts = {},
                      std::function<void(PrinterPort&)> printer = {}) {
    RunOptions o;
    o.setup = [&](Machine& m) {
      for (const auto& [name, bytes] : fonts) std::ofstream(*m.dos.hostPath("A:" + name), std::ios::binary) << bytes;
      if (printer) printer(m.printer);
    };
    run = std::make_unique<EditorRun>(keys, o);
    out = read(run->machine().printer.bytes);
  }
  Context& c() { return run->c(); }
  std::unique_ptr<EditorRun> run;
  Output out;
};

TEST(SpecialPrint, BeforeAnyFontEveryCharacterIsBlank) {
  SpecialRun r("ab" + kSpecial + "N");
  EXPECT_EQ(r.out.shape, "[N]\r\n" + repeat("\r\n", 19));
  ASSERT_EQ(r.out.bands.size(), 1u);
  EXPECT_EQ(r.out.bands[0], std::vector<uint8_t>(640, 0));
}

TEST(SpecialPrint, SingleSizePicturesFillOneCellEach) {
  // The margin is sent as spaces: cells drawn with the space's picture.
  std::string font = fontFile(8, {{' ', kTopLine}, {'a', kLeftBar}, {'b', kRightBar}});
  SpecialRun r(kFormat + "{Down}{Enter}{Right}{Right}{Enter}{Esc}" + "ab" + kSpecial + kPickFirst,
               {{"PETITE.FON", font}});
  // The margin makes every line, empty ones too, a line of graphics.
  ASSERT_EQ(r.out.bands.size(), 20u);
  EXPECT_EQ(r.out.shape, repeat("[N]\r\n", 20));
  const std::vector<uint8_t> top(8, 0x80);
  EXPECT_EQ(r.out.cell(0, 0), top);
  EXPECT_EQ(r.out.cell(0, 1), top);
  EXPECT_EQ(r.out.cell(0, 2), (std::vector<uint8_t>{0xFF, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.out.cell(0, 3), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0xFF}));
  EXPECT_EQ(r.out.cell(0, 4), std::vector<uint8_t>(8, 0));
  EXPECT_EQ(r.out.cell(19, 1), top);
  EXPECT_EQ(r.out.cell(19, 2), std::vector<uint8_t>(8, 0));
  EXPECT_EQ(r.c().s.word(Field::fontCellWidth), 1);
}

TEST(SpecialPrint, DoubleSizePicturesFillTwoCellsAndBothBands) {
  std::string font = fontFile(16, {{'a', kOuterBars}});
  SpecialRun r("aaa" + kSpecial + kPickFirst, {{"GRANDE.FON", font}});
  ASSERT_EQ(r.out.bands.size(), 2u);
  EXPECT_EQ(r.out.shape.substr(0, 10), "[J]\r\n[N]\r\n");
  const std::vector<uint8_t> left = {0xFF, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<uint8_t> right = {0, 0, 0, 0, 0, 0, 0, 0xFF};
  for (size_t band = 0; band < 2; ++band) {
    for (int cell = 0; cell < 6; cell += 2) {
      EXPECT_EQ(r.out.cell(band, cell), left) << "band " << band << " cell " << cell;
      EXPECT_EQ(r.out.cell(band, cell + 1), right) << "band " << band << " cell " << cell + 1;
    }
    EXPECT_EQ(r.out.cell(band, 6), std::vector<uint8_t>(8, 0)) << "band " << band;
  }
  EXPECT_EQ(r.c().s.word(Field::fontCellWidth), 2);
}

TEST(SpecialPrint, OnlyHeight16MeansDoubleSize) {
  const struct {
    uint8_t height;
    uint16_t width;
  } cases[] = {{16, 2}, {8, 1}, {12, 1}, {0, 1}, {32, 1}};
  for (const auto& tc : cases) {
    SpecialRun r("a" + kSpecial + kPickFirst, {{"F.FON", fontFile(tc.height, {})}});
    EXPECT_EQ(r.c().s.word(Field::fontCellWidth), tc.width) << int(tc.height);
    EXPECT_EQ(r.out.bands.size(), tc.width) << int(tc.height);
  }
}

TEST(SpecialPrint, LineEndsAfterTheGraphicLine) {
  // Lines with characters get their band(s), then the rest of the spacing
  // in single size only; empty lines get plain line ends.
  const struct {
    const char* name;
    std::string keys;
    uint8_t height;
    std::string shape;
  } cases[] = {
      {"single size", "", 8, "[N]\r\n" + repeat("\r\n", 19)},
      {"single size, double spacing", kDoubleSpacing, 8, "[N]\r\n\r\n" + repeat("\r\n\r\n", 19)},
      {"double size", "", 16, "[J]\r\n[N]\r\n" + repeat("\r\n", 19)},
      {"double size, double spacing", kDoubleSpacing, 16, "[J]\r\n[N]\r\n" + repeat("\r\n\r\n", 19)},
  };
  for (const auto& tc : cases) {
    SpecialRun r(tc.keys + "a" + kSpecial + kPickFirst, {{"F.FON", fontFile(tc.height, {})}});
    EXPECT_EQ(crText(r.out.shape), crText(tc.shape)) << tc.name;
  }
}

TEST(SpecialPrint, AbandonedOrTooLongFontPrintsNothing) {
  const struct {
    const char* name;
    std::string keys;
    size_t fileLength;
    bool prints;
    uint32_t beeps;
  } cases[] = {
      {"Esc in the list of fonts", "O{Esc}", 8320, false, 1},
      {"a file longer than 8320 bytes", kPickFirst, 8321, false, 2},  // "PLUS DE PLACE", cleared at once
      {"a file of exactly 8320 bytes", kPickFirst, 8320, true, 1},
  };
  for (const auto& tc : cases) {
    SpecialRun r("a" + kSpecial + tc.keys, {{"F.FON", fontFile(16, {}, tc.fileLength)}});
    EXPECT_EQ(r.out.bands.empty(), !tc.prints) << tc.name;
    EXPECT_EQ(r.run->beeps(), tc.beeps) << tc.name;
    EXPECT_EQ(cells(r.run->row(0), 0, 40), std::string(40, ' ')) << tc.name;
    EXPECT_EQ(r.c().s.word(Field::messageShown), 0) << tc.name;
    Pos extension = r.c().s.word(Field::currentExtension);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.c().d.view(extension, 4))), "TXT") << tc.name;
  }
}

TEST(SpecialPrint, PrinterProblemDuringABandStopsTheWholeJob) {
  // Two copies; the paper runs out in the middle of the first band.
  std::string keys = kFormat + "{Down}{Down}{Down}{Enter}{Right}{Enter}{Esc}" + "a" + kSpecial + kPickFirst;
  SpecialRun r(keys, {{"F.FON", fontFile(8, {})}}, [](PrinterPort& p) { p.paperLeft = 100; });
  EXPECT_EQ(r.run->machine().printer.bytes.size(), 100u);
  EXPECT_EQ(cells(r.run->row(0), 0, 22), "PROBLEME D'IMPRIMANTE ");
  EXPECT_EQ(r.run->beeps(), 2u);  // one warning: no further line, no second copy was tried
}

TEST(SpecialPrint, AShorterFontLeavesTheEndOfThePreviousOne) {
  std::map<std::string, std::string> fonts = {
      {"A.FON", fontFile(8, {{'a', kLeftBar}})},
      {"B.FON", fontFile(8, {{' ', kTopLine}}, 128 + 8 * 33)},  // pictures of characters 0 to 32 only
  };
  SpecialRun r("a" + kSpecial + kPickFirst + kSpecial + "O{Down}{Enter}", fonts);
  ASSERT_EQ(r.out.bands.size(), 2u);
  const std::vector<uint8_t> leftBar = {0xFF, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(r.out.cell(0, 0), leftBar);
  EXPECT_EQ(r.out.cell(1, 0), leftBar);
}

TEST(SpecialPrint, ALineTooLongForThePaperStaysInsideTheGraphicLine) {
  // 60 double-size characters would need 120 cells.
  SpecialRun r(repeat("a", 60) + kSpecial + kPickFirst, {{"G.FON", fontFile(16, {{'a', kOuterBars}})}});
  ASSERT_GE(r.out.bands.size(), 2u);
  EXPECT_EQ(r.out.cell(1, 78), (std::vector<uint8_t>{0xFF, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.out.cell(1, 79), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0xFF}));
  // The glyph table follows the graphic line (its last glyph is the screen's scratch glyph).
  const uint8_t* glyphs = r.c().d.view(r.c().mem.fontTable, 8 * 255);
  EXPECT_TRUE(std::equal(glyphs, glyphs + 8 * 255, kRomFont));
  EXPECT_EQ(checkInvariants(r.c()), "");
}

// The fonts built from the glyph table: each dot of a glyph is one dot of
// the single-size picture and a 2x2 square of the double-size one.
TEST(SpecialPrint, ShippedFontsDrawTheGlyphTable) {
  const struct {
    const char* file;
    int scale;
  } cases[] = {{"STANDARD.FON", 1}, {"GRAND.FON", 2}};
  for (const auto& tc : cases) {
    std::ifstream in(std::filesystem::path(ALMADRIN_DATA_DIR) / tc.file, std::ios::binary);
    std::string font{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(font.size(), tc.scale == 1 ? 2176u : 8320u) << tc.file;
    SpecialRun r("A\xc3\xa9" + kSpecial + kPickFirst, {{tc.file, font}});  // "A" and "é" (0x82)
    ASSERT_EQ(r.out.bands.size(), size_t(tc.scale)) << tc.file;
    int pictureDots = 8 * tc.scale;
    for (int k = 0; k < 2; ++k) {
      uint8_t ch = k == 0 ? 'A' : 0x82;
      for (int b = 0; b < tc.scale; ++b)
        for (int x = 0; x < pictureDots; ++x) {
          uint8_t expected = 0;
          for (int y = 0; y < 8; ++y) {
            int row = (8 * b + y) / tc.scale, column = x / tc.scale;
            if (kRomFont[8 * ch + row] & (0x80 >> column)) expected = uint8_t(expected | (0x80 >> y));
          }
          int cell = k * tc.scale + x / 8;
          EXPECT_EQ(r.out.cell(size_t(b), cell)[size_t(x % 8)], expected)
              << tc.file << " character " << int(ch) << " band " << b << " dot column " << x;
        }
    }
  }
}

}  // namespace
