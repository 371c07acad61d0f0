// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_render/escp_printer.h"

#include <algorithm>

#include "printer_render/character_sets.h"
#include "printer_render/escp_state.h"

namespace printer_render {

namespace {

// Runs a print job's bytes as printer commands and draws them on sheets. Each byte goes to escape,
// control or character; these change the position and modes in s_ and send dots and text to out_,
// which gives the sheets at the end. Handlers read their arguments from the same input, so one
// that reads too few would have the rest printed as text. y runs on down the whole job: a new form
// moves formTop and does not restart y.
constexpr uint8_t kEsc = 27;
constexpr Units kFeedUnit = kUnitsPerInch / 216;  // ESC "J", ESC "3"
constexpr Units kEmphasizedShift = kUnitsPerInch / 240;
constexpr Units kDoubleStrikeShift = kUnitsPerInch / 216;
// Also the unit of ESC " " and of the relative move, not only of the underline's dots.
constexpr Units kUnderlineStep = kUnitsPerInch / 120;

// Horizontal dots per inch of the 8-needle bit-image densities 0 to 7.
constexpr Units kDensityDpi[8] = {60, 120, 120, 240, 80, 72, 90, 144};

// Serves one job: in_ is only a view, so the bytes must outlive run, which uses them up.
class Printer {
 public:
  Printer(std::span<const uint8_t> bytes, const Paper& paper, const uint8_t* glyphs)
      : in_(bytes), paper_(paper), out_(paper, glyphs), s_(paper.height) {}

  PrintedSheets run() {
    for (uint8_t b; next(b);) byte(b);
    return out_.finish();
  }

 private:
  bool next(uint8_t& b) {
    if (at_ >= in_.size()) return false;
    b = in_[at_++];
    return true;
  }
  // The next n bytes, or false at the end of the job.
  bool take(uint8_t* into, size_t n) {
    // at_ never passes the size, so the subtraction cannot wrap. A sequence cut short uses up what
    // is left, and the job ends there.
    if (in_.size() - at_ < n) {
      at_ = in_.size();
      return false;
    }
    std::copy_n(in_.begin() + long(at_), n, into);
    at_ += n;
    return true;
  }
  void skip(size_t n) { at_ = in_.size() - at_ < n ? in_.size() : at_ + n; }

  void byte(uint8_t b) {
    if (b == kEsc) return escape();
    if (b < 32) return control(b);
    // Codes 128 to 159 repeat the control codes until ESC "6": 141 acts as 13, a carriage return.
    // The byte is sorted as received; ESC "=" and ">" act later, in character.
    if (b >= 128 && b < 160 && !s_.upperControlPrintable) return control(uint8_t(b - 128));
    if (b == 127) return;
    character(b);
  }

  void control(uint8_t b) {
    switch (b) {
      case 8: s_.x = std::max(s_.leftMargin, s_.x - s_.characterWidth()); break;
      case 9: tab(); break;
      case 10: lineFeed(s_.lineSpacing); break;
      case 11: verticalTab(); break;
      case 12: formFeed(); break;
      case 13: s_.x = s_.leftMargin; break;
      // Holds for this line only: lineFeed and formFeed clear it, a carriage return does not. ESC
      // "W" sets a separate mode that outlasts the line.
      case 14: s_.doubleWidthLine = true; break;
      case 15: s_.condensed = true; break;
      case 18: s_.condensed = false; break;
      case 20: s_.doubleWidthLine = false; break;
      default: break;  // BEL, DC1, DC3, CAN and the rest: nothing on paper
    }
  }

  // Every sequence reads exactly the bytes it takes.
  void escape() {
    uint8_t c = 0, a[4] = {};
    if (!next(c)) return;
    switch (c) {
      case 14: s_.doubleWidthLine = true; break;
      case 15: s_.condensed = true; break;
      case ' ':
        if (take(a, 1)) s_.extraSpace = a[0] * kUnderlineStep;
        break;
      case '!':
        if (take(a, 1)) masterSelect(a[0]);
        break;
      case '#': s_.msb = -1; break;
      case '=': s_.msb = 0; break;
      case '>': s_.msb = 1; break;
      case '$':
        if (take(a, 2)) absoluteMove(a[0] + 256 * a[1]);
        break;
      case '\\':
        // The cast makes the distance signed: bytes 246 and 255 give 65526, which becomes -10, a
        // move to the left.
        if (take(a, 2)) relativeMove(int16_t(a[0] + 256 * a[1]));
        break;
      case '&': userCharacters(); break;
      case '(':
        // a[0] is the command's letter and the length follows, low byte first, so a command not
        // drawn here is still passed over whole.
        if (take(a, 3)) skip(a[1] + 256u * a[2]);
        break;
      case '*':
        if (take(a, 3)) bitImage(a[0], a[1] + 256 * a[2]);
        break;
      case '^':
        if (take(a, 3)) nineNeedleImage(a[0], a[1] + 256 * a[2]);
        break;
      case 'K':
      case 'L':
      case 'Y':
      case 'Z':
        if (take(a, 2)) bitImage(s_.imageDensity[imageCommand(c)], a[0] + 256 * a[1]);
        break;
      case '?':
        // take comes first, so both bytes are read even when a[0] names none of the four commands
        // and imageCommand gives 4.
        if (take(a, 2) && imageCommand(a[0]) < 4) s_.imageDensity[imageCommand(a[0])] = a[1];
        break;
      case '-':
        if (take(a, 1)) s_.underline = on(a[0]);
        break;
      case '0': s_.lineSpacing = kUnitsPerInch / 8; break;
      case '1': s_.lineSpacing = kUnitsPerInch * 7 / 72; break;
      case '2': s_.lineSpacing = kUnitsPerInch / 6; break;
      case '3':
        if (take(a, 1)) s_.lineSpacing = a[0] * kFeedUnit;
        break;
      case 'A':
        if (take(a, 1)) s_.lineSpacing = std::min<Units>(a[0], 85) * kNeedlePitch;
        break;
      case '+':
        if (take(a, 1)) s_.lineSpacing = a[0] * kUnitsPerInch / 360;
        break;
      case '4': s_.italic = true; break;
      case '5': s_.italic = false; break;
      case '6': s_.upperControlPrintable = true; break;
      case '7': s_.upperControlPrintable = false; break;
      case '@': reset(); break;
      case 'B': verticalTabs(0); break;
      case 'b':
        if (take(a, 1)) verticalTabs(a[0] & 7);
        break;
      case '/':
        if (take(a, 1)) s_.verticalChannel = a[0] & 7;
        break;
      case 'C': pageLength(); break;
      case 'D': horizontalTabs(); break;
      case 'E': s_.emphasized = true; break;
      case 'F': s_.emphasized = false; break;
      case 'G': s_.doubleStrike = true; break;
      case 'H': s_.doubleStrike = false; break;
      case 'J':
        if (take(a, 1)) feed(a[0] * kFeedUnit);
        break;
      case 'j':
        // The paper goes back no further than the top of the current form, so y never falls below
        // formTop's value.
        if (take(a, 1)) s_.y = std::max(s_.formTop, s_.y - a[0] * kFeedUnit);
        break;
      case 'M': s_.pitch = Pitch::elite; break;
      case 'P': s_.pitch = Pitch::pica; break;
      case 'g': s_.pitch = Pitch::fifteen; break;
      case 'N':
        if (take(a, 1)) skipOverPerforation(a[0]);
        break;
      case 'O': s_.skipOverPerforation = 0; break;
      case 'Q':
        if (take(a, 1)) rightMargin(a[0]);
        break;
      case 'l':
        if (take(a, 1)) leftMargin(a[0]);
        break;
      case 'R':
        // Kept unchecked: nationalCharacter returns the code unchanged for a set of 13 or more.
        if (take(a, 1)) s_.nationalSet = a[0];
        break;
      case 'S':
        // Only the lowest bit counts, so the digits work as well: "0" is 48, even, and "1" is 49,
        // odd.
        if (take(a, 1)) s_.script = (a[0] & 1) ? Script::sub : Script::super;
        break;
      case 'T': s_.script = Script::none; break;
      case 'W':
        if (take(a, 1)) s_.doubleWidth = on(a[0]);
        break;
      case 'w':
        if (take(a, 1)) s_.doubleHeight = on(a[0]);
        break;
      case 't':
        if (take(a, 1)) s_.italicTable = a[0] == 0 || a[0] == '0';
        break;
      case 'f':
        if (take(a, 2)) horizontalOrVerticalSkip(a[0], a[1]);
        break;
      // Settings that change nothing on paper, with their arguments:
      // cut-sheet feeder, quality, unidirection, typeface, proportional,
      // style, colour, speed, justification, upper-code printing, the
      // selection of user characters, enlarged, pitch by the inch, font
      // selection and copying the ROM characters.
      case 25:
      case 'x':
      case 'U':
      case 'k':
      case 'p':
      case 'q':
      case 'r':
      case 's':
      case 'a':
      case 'm':
      case '%':
      case 'h':
      case 'I':
      case 'i': skip(1); break;
      case 'c':
      case 'e': skip(2); break;
      case 'X':
      case ':': skip(3); break;
      default: break;  // ESC "8", "9", "<", "<" and unknown commands take no argument
    }
  }

  static bool on(uint8_t n) { return n == 1 || n == '1'; }
  static uint8_t imageCommand(uint8_t c) {
    switch (c) {
      case 'K': return 0;
      case 'L': return 1;
      case 'Y': return 2;
      case 'Z': return 3;
      default: return 4;
    }
  }

  void reset() {
    // The modes, margins and tabs start afresh, but the paper has not moved: without the old y,
    // later lines would print over the first ones.
    Units y = s_.y;
    s_ = EscpState(paper_.height);
    s_.y = y;
    s_.formTop = y;  // the line under the head becomes the top of form
  }

  // Sets every mode it covers, so a clear bit switches its mode off: 9 (8 + 1) gives emphasized
  // elite and ends italic and underline.
  void masterSelect(uint8_t n) {
    s_.pitch = (n & 1) ? Pitch::elite : Pitch::pica;
    s_.condensed = n & 4;
    s_.emphasized = n & 8;
    s_.doubleStrike = n & 16;
    s_.doubleWidth = n & 32;
    s_.italic = n & 64;
    s_.underline = n & 128;
  }

  // Counted from the left margin in 1/60 inch, so 60 is one inch. A target past the right margin
  // is ignored, not clamped.
  void absoluteMove(int n) {
    Units x = s_.leftMargin + n * (kUnitsPerInch / 60);
    if (x < s_.rightMargin) s_.x = x;
  }
  void relativeMove(int n) {
    Units x = s_.x + n * kUnderlineStep;
    if (x >= s_.leftMargin && x < s_.rightMargin) s_.x = x;
  }

  void leftMargin(uint8_t n) {
    // Margins are fixed with the column width of this moment; a later change of pitch does not
    // move them. At least one column must remain before the right margin.
    Units margin = n * s_.columnWidth();
    if (margin + s_.columnWidth() <= s_.rightMargin) s_.leftMargin = margin;
    s_.x = std::max(s_.x, s_.leftMargin);
  }
  void rightMargin(uint8_t n) {
    Units margin = n * s_.columnWidth();
    if (margin > s_.leftMargin && margin <= EscpState::kWidestLine) s_.rightMargin = margin;
  }

  void horizontalTabs() {
    s_.tabCount = 0;
    // The count is tested before next, so the array cannot overflow and no byte is lost; after 32
    // stops the closing zero goes to control, which ignores it.
    for (uint8_t n; s_.tabCount < 32 && next(n) && n != 0;) s_.tabs[s_.tabCount++] = n * s_.columnWidth();
  }
  void tab() {
    for (int i = 0; i < s_.tabCount; ++i) {
      Units stop = s_.leftMargin + s_.tabs[size_t(i)];
      // The first stop beyond the head, in the order given, decides; if it lies past the right
      // margin the head stays where it is.
      if (stop > s_.x) {
        if (stop < s_.rightMargin) s_.x = stop;
        return;
      }
    }
  }

  void verticalTabs(uint8_t channel) {
    uint8_t& count = s_.verticalTabCount[channel];
    count = 0;
    for (uint8_t n; count < 16 && next(n) && n != 0;) s_.verticalTabs[channel][count++] = n * s_.lineSpacing;
  }
  void verticalTab() {
    uint8_t channel = s_.verticalChannel;
    if (s_.verticalTabCount[channel] == 0) return lineFeed(s_.lineSpacing);
    Units inForm = s_.y - s_.formTop;
    for (int i = 0; i < s_.verticalTabCount[channel]; ++i) {
      Units stop = s_.verticalTabs[channel][size_t(i)];
      // With stops at 1 and 2 inches, a head 1.5 inches into the form moves half an inch; at 2.5
      // inches no stop is left and the form is fed out.
      if (stop > inForm && stop < s_.formLength) return lineFeed(stop - inForm);
    }
    formFeed();
  }

  void pageLength() {
    uint8_t n = 0, inches = 0;
    if (!next(n)) return;
    // Lines are turned into a length at once: 66 lines at 1/6 inch make 11 inches. A zero means
    // that the next byte gives inches.
    Units length = n * s_.lineSpacing;
    if (n == 0) {
      if (!next(inches) || inches == 0 || inches > 22) return;
      length = inches * kUnitsPerInch;
    }
    // A line spacing of 0 gives a length of 0, with which the loop in feed would never end.
    if (n > 127 || length <= 0) return;
    s_.formLength = length;
    s_.formTop = s_.y;
    // The skip was checked against the old length and might not fit the new one.
    s_.skipOverPerforation = 0;
  }
  void skipOverPerforation(uint8_t n) {
    Units skip = n * s_.lineSpacing;
    if (n > 0 && skip < s_.formLength) s_.skipOverPerforation = skip;
  }

  void horizontalOrVerticalSkip(uint8_t kind, uint8_t n) {
    if (kind == 0 || kind == '0') {
      // Moves over blank characters without drawing, so not even the underline appears, and stops
      // at the right margin.
      for (int i = 0; i < n && s_.x + s_.characterWidth() <= s_.rightMargin; ++i) s_.x += s_.characterWidth();
    } else {
      for (int i = 0; i < n; ++i) lineFeed(s_.lineSpacing);
    }
  }

  // The paper moves up by `distance` under the head; past the end of the
  // form the next form begins, as continuous paper runs on.
  void feed(Units distance) {
    // What passes the end carries into the next form: with 11-inch forms, 1 inch from 10.5 ends at
    // 11.5, half an inch below the new top. x is left alone, unlike in lineFeed.
    s_.y += distance;
    while (s_.y >= s_.formTop + s_.formLength) s_.formTop += s_.formLength;
  }
  void lineFeed(Units distance) {
    s_.x = s_.leftMargin;
    s_.doubleWidthLine = false;
    Units bottom = s_.formTop + s_.formLength - s_.skipOverPerforation;
    if (s_.skipOverPerforation > 0 && s_.y + distance >= bottom && s_.y < bottom) return formFeed();
    feed(distance);
  }
  void formFeed() {
    s_.x = s_.leftMargin;
    s_.doubleWidthLine = false;
    s_.formTop += s_.formLength;
    s_.y = s_.formTop;
  }

  // User-defined characters: 12 bytes each (attribute and 11 columns).
  void userCharacters() {
    uint8_t a[3];
    if (!take(a, 3)) return;
    // The range includes both ends: codes 65 to 67 take 36 bytes. The shapes are dropped, but must
    // be read past or they would print.
    if (a[2] >= a[1]) skip(12u * (a[2] - a[1] + 1u));
  }

  void bitImage(uint8_t density, int columns) {
    size_t bytesPerColumn = density >= 71 && density <= 73 ? 6 : density >= 32 && density <= 40 ? 3 : 1;
    if (bytesPerColumn > 1) return skip(bytesPerColumn * size_t(columns));  // other heads' modes: not ours to draw
    // An unknown density still has one byte per column and is drawn at density 0's 60 dots per
    // inch.
    Units pitch = kUnitsPerInch / kDensityDpi[density < 8 ? density : 0];
    for (int i = 0; i < columns; ++i) {
      uint8_t b = 0;
      if (!next(b)) return;
      // Bit 7 is the top needle.
      uint16_t pins = 0;
      for (int r = 0; r < 8; ++r)
        if (b & (0x80 >> r)) pins = uint16_t(pins | (1 << r));
      // In `pins` bit 0 is the top needle, the reverse of the job's order: 0xC0 becomes 0x03.
      imageColumn(pins, pitch);
    }
  }
  void nineNeedleImage(uint8_t density, int columns) {
    Units pitch = kUnitsPerInch / (density == 1 ? 120 : 60);
    for (int i = 0; i < columns; ++i) {
      uint8_t b[2];
      if (!take(b, 2)) return;
      // The ninth needle comes in the top bit of the second byte and goes to bit 8, below the
      // other eight.
      uint16_t pins = (b[1] & 0x80) ? 0x100 : 0;
      for (int r = 0; r < 8; ++r)
        if (b[0] & (0x80 >> r)) pins = uint16_t(pins | (1 << r));
      imageColumn(pins, pitch);
    }
  }
  // Columns past the right margin are not printed.
  void imageColumn(uint16_t pins, Units pitch) {
    // Only the drawing stops: the callers go on reading the columns, so that none is taken for
    // text or commands.
    if (s_.x + pitch > s_.rightMargin) return;
    if (pins) out_.column(s_.x + pitch / 2, s_.y, pins);
    s_.x += pitch;
  }

  void character(uint8_t b) {
    if (s_.msb == 0) b &= 0x7F;
    if (s_.msb == 1) b |= 0x80;
    bool italic = s_.italic;
    // With the italic table, 193 prints as an italic 65, "A". This must precede the national sets,
    // whose letters can be above 127: France's "{" becomes 0x82 and would be taken for italic code
    // 2.
    if (b >= 128 && s_.italicTable) {
      b = uint8_t(b - 128);
      italic = true;
      if (b < 32) return;  // the italic table's control codes print nothing
    }
    if (b < 128) b = nationalCharacter(s_.nationalSet, b);
    Units width = s_.characterWidth();
    if (s_.x + width > s_.rightMargin) {
      if (s_.x == s_.leftMargin) return;  // no room even on a fresh line
      lineFeed(s_.lineSpacing);
      if (s_.x + width > s_.rightMargin) return;
    }
    drawCharacter(b, italic);
    out_.text(s_.x, s_.y, width, b);
    s_.x += width;
  }

  void drawCharacter(uint8_t code, bool italic) {
    Units dotPitch = s_.columnWidth() / 8;
    GlyphShape shape{dotPitch, kNeedlePitch, italic ? dotPitch / 4 : 0, 1, 1};
    Units top = s_.y;
    if (s_.wide()) shape.dotPitch *= 2, shape.columnRepeat = 2;
    // Half the row pitch halves the height, and a subscript starts four needle pitches lower.
    // Double height has no effect while a script is on.
    if (s_.script != Script::none) {
      shape.rowPitch = kNeedlePitch / 2;
      if (s_.script == Script::sub) top += 4 * kNeedlePitch;
    } else if (s_.doubleHeight) {
      shape.rowPitch = 2 * kNeedlePitch;
      shape.rowRepeat = 2;
    }
    // Double strike repeats the glyph slightly lower and emphasized slightly to the right; both
    // together draw it four times.
    for (int pass = 0; pass < (s_.doubleStrike ? 2 : 1); ++pass) {
      Units y = top + pass * kDoubleStrikeShift;
      out_.glyph(s_.x, y, shape, code);
      if (s_.emphasized) out_.glyph(s_.x + kEmphasizedShift, y, shape, code);
    }
    // Drawn from s_.y, not `top`, so a subscript does not lower the line. Starting half a step in
    // keeps the dots evenly spaced: a width of 1/10 inch gets 12.
    if (s_.underline)
      for (Units x = kUnderlineStep / 2; x < s_.characterWidth(); x += kUnderlineStep)
        out_.column(s_.x + x, s_.y, 0x100);
  }

  std::span<const uint8_t> in_;
  size_t at_ = 0;
  Paper paper_;
  SheetCollector out_;
  EscpState s_;
};

}  // namespace

PrintedSheets printJob(std::span<const uint8_t> bytes, const Paper& paper, const uint8_t* glyphs) {
  return Printer(bytes, paper, glyphs).run();
}

}  // namespace printer_render
