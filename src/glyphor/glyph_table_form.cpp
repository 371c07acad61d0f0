// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "glyphor/glyph_table_form.h"

#include <cctype>
#include <charconv>

#include "convert/cp437.h"

namespace {

// Converts between a glyph table in memory and its text and picture forms, keeping no state from
// one call to the next. The parsers give nothing when the input is malformed, and the picture
// reader also explains why in its error text. Writing and reading pictures share one mapping from
// pixel to table byte, so a written picture reads back as the same table.
int hexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  ch = char(std::tolower(static_cast<unsigned char>(ch)));
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// Position of a pixel of the picture in the table.
size_t rowByte(int x, int y) { return size_t(((y / 8) * 16 + x / 8) * kGlyphBytes + y % 8); }

class PbmReader {
 public:
  explicit PbmReader(std::span<const uint8_t> bytes) : b_(bytes) {}
  // Skips blanks and comments.
  void skip() {
    while (at_ < b_.size()) {
      if (b_[at_] == '#') {
        while (at_ < b_.size() && b_[at_] != '\n') ++at_;
      } else if (std::isspace(b_[at_])) {
        ++at_;
      } else {
        break;
      }
    }
  }
  std::optional<int> number() {
    skip();
    // Stopping at 6 digits keeps v at 999999 or less, so it can't overflow; a seventh digit stays
    // unread.
    int v = 0, digits = 0;
    while (at_ < b_.size() && std::isdigit(b_[at_]) && digits < 6) v = v * 10 + (b_[at_++] - '0'), ++digits;
    if (!digits) return std::nullopt;
    return v;
  }
  // Takes the byte as it stands, blanks included; callers that want them passed over call skip
  // first.
  std::optional<uint8_t> next() { return at_ < b_.size() ? std::optional<uint8_t>(b_[at_++]) : std::nullopt; }
  size_t left() const { return b_.size() - at_; }
  std::span<const uint8_t> rest() const { return b_.subspan(at_); }

 private:
  std::span<const uint8_t> b_;
  size_t at_ = 0;
};

}  // namespace

std::optional<uint8_t> parseGlyphCode(std::string_view text) {
  std::string_view character = text;
  // The length test leaves a lone quote whole, so it is read as the character itself.
  if (text.size() >= 3 && text.front() == '\'' && text.back() == '\'') character = text.substr(1, text.size() - 2);
  size_t next = 0;
  auto u = character.empty() ? std::nullopt : nextUtf8(character, next);
  // character equals text only when no quotes were taken off: 5 is code 5, while '5' in quotes is
  // the character.
  bool digit = character == text && u && *u >= '0' && *u <= '9';
  if (u && next == character.size() && !digit) return unicodeToCp437(*u);
  int base = 10;
  // A bare "0x" keeps its prefix and is refused below, since decimal reading stops at the x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2), base = 16;
  unsigned v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
  // from_chars stops at the first character it can't use, so the end must be checked too: "12a" is
  // refused, as is 300 by the range test.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v > 255) return std::nullopt;
  return uint8_t(v);
}

std::optional<std::array<uint8_t, kGlyphBytes>> parseGlyphHex(std::string_view text) {
  // The exact length keeps both indexes below within the text.
  if (text.size() != 2 * kGlyphBytes) return std::nullopt;
  std::array<uint8_t, kGlyphBytes> rows{};
  for (int i = 0; i < kGlyphBytes; ++i) {
    int hi = hexValue(text[size_t(2 * i)]), lo = hexValue(text[size_t(2 * i + 1)]);
    if (hi < 0 || lo < 0) return std::nullopt;
    rows[size_t(i)] = uint8_t(hi * 16 + lo);
  }
  return rows;
}

std::string glyphHex(const GlyphTable& table, uint8_t code) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (int i = 0; i < kGlyphBytes; ++i) {
    // The index is computed as int, so code 255 reaches 2040 + i without wrapping.
    uint8_t b = table[size_t(code * kGlyphBytes + i)];
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

std::string glyphPicture(const GlyphTable& table, uint8_t code) {
  std::string out;
  for (int row = 0; row < kGlyphBytes; ++row) {
    uint8_t b = table[size_t(code * kGlyphBytes + row)];
    for (int column = 0; column < 8; ++column) out += (b & (0x80 >> column)) ? '#' : '.';
    out += '\n';
  }
  return out;
}

std::vector<uint8_t> tableToPbm(const GlyphTable& table) {
  std::string header = "P4\n# GLYPHES.TAB: 16x16 glyphs of 8x8, code 0 at the top left, row by row\n128 128\n";
  std::vector<uint8_t> out(header.begin(), header.end());
  // Eight pixels across share one byte, and consecutive bytes of a picture line belong to
  // neighbouring glyphs: x = 8, y = 9 is row 1 of glyph 17, byte 137.
  for (int y = 0; y < kPictureSide; ++y)
    for (int x = 0; x < kPictureSide; x += 8) out.push_back(table[rowByte(x, y)]);
  return out;
}

std::optional<GlyphTable> tableFromPbm(std::span<const uint8_t> bytes, std::string& error) {
  PbmReader in(bytes);
  auto p = in.next(), kind = in.next();
  if (p != 'P' || (kind != '1' && kind != '4')) {
    error = "not a PBM picture (P1 or P4)";
    return std::nullopt;
  }
  auto width = in.number(), height = in.number();
  // An absent number compares unequal to 128, so a missing size is refused here as well.
  if (width != kPictureSide || height != kPictureSide) {
    error = "the picture must be 128x128 (16x16 glyphs of 8x8)";
    return std::nullopt;
  }
  GlyphTable table{};
  if (kind == '4') {
    // Only one byte is passed over, not a run of blanks: pixel bytes may themselves equal a blank
    // or '#'.
    in.next();  // the single blank after the height
    // 2048 bytes are needed; extra ones after them are ignored.
    if (in.left() < size_t(kPictureSide * kPictureSide / 8)) {
      error = "the picture's pixels are cut short";
      return std::nullopt;
    }
    auto rest = in.rest();
    for (int y = 0, i = 0; y < kPictureSide; ++y)
      for (int x = 0; x < kPictureSide; x += 8) table[rowByte(x, y)] = rest[size_t(i++)];
    return table;
  }
  for (int y = 0; y < kPictureSide; ++y)
    for (int x = 0; x < kPictureSide; ++x) {
      // Pixels may stand together or apart, with comments between them.
      in.skip();
      auto ch = in.next();
      if (ch != '0' && ch != '1') {
        error = "the picture's pixels are cut short or not 0 and 1";
        return std::nullopt;
      }
      // The table starts all zero, so only black pixels need setting: x = 10, y = 0 sets 0x20 in
      // byte 8.
      if (ch == '1') table[rowByte(x, y)] |= uint8_t(0x80 >> (x % 8));
    }
  return table;
}
