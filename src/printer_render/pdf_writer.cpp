// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_render/pdf_writer.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "convert/cp437.h"
#include "printer_render/deflate.h"

namespace printer_render {

namespace {

// Fixed objects; the pages and their contents follow, then the forms.
enum : int { kCatalog = 1, kPageTree, kResources, kFont, kToUnicode, kInfo, kFirstPage };

// Text space: Courier is 600/1000 wide; its cells are stretched to the
// printed pitch. The baseline sits 7 needles below the top of the line.
constexpr double kTextSize = 8;
// Advance per point of type size: at 8 points a character moves 4.8 points before any stretching.
constexpr double kCourierAdvance = 0.6;
constexpr Units kBaseline = 7 * kNeedlePitch;

// Appends plain decimal digits; 24 bytes hold the longest Units value, 20 characters with its
// sign.
void number(std::string& out, Units n) {
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
  out.append(buffer, end);
}

// Fixed notation because PDF numbers have no exponent form; to_chars also ignores the locale, so
// the separator is a point: 612 gives "612.000".
void decimal(std::string& out, double v) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 3).ptr;
  out.append(buffer, end);
}

// A PDF string of code page 437 bytes.
void pdfString(std::string& out, const std::string& bytes) {
  out += '(';
  for (unsigned char b : bytes) {
    if (b == '(' || b == ')' || b == '\\') {
      out += '\\';
      out += char(b);
    } else if (b < 32 || b >= 127) {
      // Three octal digits even for small values, so that a digit following in the text is not
      // read as part of the escape: byte 130 gives \202.
      char octal[5] = {'\\', char('0' + (b >> 6)), char('0' + ((b >> 3) & 7)), char('0' + (b & 7)), 0};
      out += octal;
    } else {
      out += char(b);
    }
  }
  out += ')';
}

// A PDF text string in UTF-16 for a UTF-8 string.
std::string textString(const std::string& utf8Text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "<FEFF";
  auto unit = [&](unsigned u) {
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(u >> shift) & 15];
  };
  for (char32_t c : decodeUtf8(utf8Text)) {
    if (c >= 0x10000) {
      // Codes past FFFF become a surrogate pair: 1F600 less 10000 is F600, whose upper bits give
      // D83D and lower ten DE00.
      c -= 0x10000;
      unit(0xD800 + unsigned(c >> 10));
      unit(0xDC00 + unsigned(c & 0x3FF));
    } else {
      unit(unsigned(c));
    }
  }
  return out + ">";
}

// Builds the file in one string and notes where each object starts, for the cross-reference table.
// Objects may come in any order, but each begin needs its end before the next begin, and every
// number up to the highest must have been begun by the time finish runs.
class PdfFile {
 public:
  std::string& begin(int object) {
    // Object n has slot n - 1; slots skipped by an early high number hold 0 until their own begin.
    if (offsets_.size() < size_t(object)) offsets_.resize(size_t(object), 0);
    offsets_[size_t(object - 1)] = out_.size();
    number(out_, object);
    out_ += " 0 obj\n";
    return out_;
  }
  void end() { out_ += "\nendobj\n"; }
  void stream(int object, const std::string& dictionary, const std::string& data) {
    // When deflated gives nothing the data go in as they are, without the /Filter entry; /Length
    // counts the bytes really written, not the line end before endstream.
    std::optional<std::string> packed = deflated(data);
    begin(object) += "<<" + dictionary + (packed ? " /Filter /FlateDecode /Length " : " /Length ");
    const std::string& bytes = packed ? *packed : data;
    number(out_, Units(bytes.size()));
    out_ += ">>\nstream\n";
    out_ += bytes;
    out_ += "\nendstream";
    end();
  }
  std::string finish() {
    size_t xref = out_.size();
    out_ += "xref\n0 ";
    number(out_, Units(offsets_.size() + 1));
    out_ += "\n0000000000 65535 f \n";
    // Readers find an entry by multiplying, so each must be exactly 20 bytes: ten digits, five
    // digits, the letter, the blanks and a two-byte ending of space and newline.
    for (size_t at : offsets_) {
      char line[24];
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", at);
      out_ += line;
    }
    out_ += "trailer\n<< /Size ";
    number(out_, Units(offsets_.size() + 1));
    // The numbers 1 and 6 are kCatalog and kInfo spelled out; a change to the enum has to be made
    // here too, as in the other literal references.
    out_ += " /Root 1 0 R /Info 6 0 R >>\nstartxref\n";
    number(out_, Units(xref));
    out_ += "\n%%EOF\n";
    return std::move(out_);
  }

 private:
  // Offsets are counted from the start of this string, so the header has to be in it before the
  // first object.
  std::string out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> offsets_;
};

// The forms the pages place: a character picture in a shape, or a column
// of needles. Each gets a name in the shared resources and an object.
class Forms {
 public:
  // `firstObject` must lie past every page object, since new forms count up from it; `sheets` is
  // kept by reference and must outlive this object.
  Forms(const PrintedSheets& sheets, int firstObject) : sheets_(sheets), next_(firstObject) {}

  // The form's name, or nothing when the picture has no dot.
  const std::string* glyph(uint16_t shape, uint8_t code) {
    const uint8_t* picture = sheets_.glyphs + 8 * code;
    bool blank = true;
    for (int r = 0; r < 8; ++r) blank = blank && picture[r] == 0;
    // No form is made for a blank such as a space; placeMarks passes over the null.
    if (blank) return nullptr;
    return &name({shape, code}, 'G');
  }
  // 0xFFFF in the shape's place marks a needle column, so a real shape index must stay below it
  // for the two kinds of key to remain apart.
  const std::string& column(uint16_t pins) { return name({0xFFFF, pins}, 'C'); }

  // Runs after the last page is drawn, as only then is the set of forms complete.
  void write(PdfFile& pdf) const {
    for (const auto& [key, form] : forms_) {
      std::string dots;
      Units right = 0, bottom = 0;
      // Each dot is a line of no length: with the round caps and line width the page has set,
      // which a form inherits, it is stroked as a disc.
      auto dot = [&](Units x, Units y) {
        number(dots, x);
        dots += ' ';
        number(dots, y);
        dots += " m ";
        number(dots, x);
        dots += ' ';
        number(dots, y);
        dots += " l\n";
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      };
      if (key.first == 0xFFFF) {
        // Needle r is centred at r * 120 + 60, from 60 for the top one to 1020 for the ninth.
        for (int r = 0; r < 9; ++r)
          if (key.second & (1 << r)) dot(0, r * kNeedlePitch + kNeedlePitch / 2);
      } else {
        const GlyphShape& s = sheets_.shapes[key.first];
        const uint8_t* picture = sheets_.glyphs + 8 * key.second;
        // Repeats split the pitch evenly, so neither count may be 0. A dotPitch of 216 printed
        // twice gives a step of 108: without slant, picture column 0 puts dots at 54 and 162.
        Units columnStep = s.dotPitch / s.columnRepeat, rowStep = s.rowPitch / s.rowRepeat;
        for (int r = 0; r < 8; ++r)
          for (int j = 0; j < 8; ++j)
            if (picture[r] & (0x80 >> j))
              for (int cr = 0; cr < s.columnRepeat; ++cr)
                for (int rr = 0; rr < s.rowRepeat; ++rr)
                  dot(j * s.dotPitch + cr * columnStep + columnStep / 2 + (7 - r) * s.slant,
                      r * s.rowPitch + rr * rowStep + kNeedlePitch / 2);
      }
      dots += "S";
      std::string dictionary = " /Type /XObject /Subtype /Form /BBox [";
      // A form is clipped to its box. Discs reach 66 units beyond their centres, so a margin of
      // 132 leaves them whole.
      number(dictionary, -kDotDiameter);
      dictionary += ' ';
      number(dictionary, -kDotDiameter);
      dictionary += ' ';
      number(dictionary, right + kDotDiameter);
      dictionary += ' ';
      number(dictionary, bottom + kDotDiameter);
      dictionary += "]";
      pdf.stream(form.object, dictionary, dots);
    }
  }

  std::string resources() const {
    std::string out = "<< /Font << /F1 4 0 R >> /XObject <<";
    for (const auto& [key, form] : forms_) {
      out += " /" + form.name + " ";
      number(out, form.object);
      out += " 0 R";
    }
    return out + " >> >>";
  }

 private:
  struct Form {
    std::string name;
    int object;
  };
  // Returns the name already given to this key or makes a new one. The number is the map's size
  // before the insertion, shared by both kinds: G0, then C1. References stay valid as forms are
  // added, because std::map does not move its elements.
  const std::string& name(std::pair<uint16_t, uint16_t> key, char prefix) {
    auto found = forms_.find(key);
    if (found != forms_.end()) return found->second.name;
    std::string n(1, prefix);
    number(n, Units(forms_.size()));
    return forms_.emplace(key, Form{n, next_++}).first->second.name;
  }

  const PrintedSheets& sheets_;
  std::map<std::pair<uint16_t, uint16_t>, Form> forms_;
  int next_;
};

// Marks placed one after the other along a line share one translation:
// each moves on from the one before.
template <typename Mark, typename NameOf>
void placeMarks(std::string& out, const std::vector<Mark>& marks, NameOf nameOf) {
  bool open = false;
  Units x = 0, y = 0;
  for (const Mark& m : marks) {
    const std::string* name = nameOf(m);
    // x and y keep the last mark drawn, so the next move is still reckoned from the right place.
    if (!name) continue;
    // A new line closes the group: Q undoes the moves added up in it, and the next cm can give a
    // full position again.
    if (!open || m.y != y) {
      if (open) out += "Q\n";
      out += "q 1 0 0 1 ";
      number(out, m.x);
      out += ' ';
      number(out, m.y);
      out += " cm ";
      open = true;
    } else if (m.x != x) {
      out += "1 0 0 1 ";
      // cm adds to the translation in force, so only the difference is written: marks at 2160 and
      // 3024 give 2160, then 864.
      number(out, m.x - x);
      out += " 0 cm ";
    }
    x = m.x;
    y = m.y;
    out += '/';
    out += *name;
    out += " Do\n";
  }
  if (open) out += "Q\n";
}

// Runs of characters that follow each other at one pitch on one line.
void textLayer(std::string& out, const Sheet& sheet, Units pageHeight) {
  if (sheet.text.empty()) return;
  // Text rendering mode 3 neither fills nor strokes, which keeps the text unseen but selectable.
  out += "BT 3 Tr /F1 ";
  decimal(out, kTextSize);
  out += " Tf\n";
  // No mark is expected to have this width, so the first run writes its Tz; later runs write one
  // only when the width changes.
  Units width = -1;
  for (size_t i = 0; i < sheet.text.size();) {
    const TextMark& first = sheet.text[i];
    std::string run(1, char(first.code));
    size_t j = i + 1;
    for (; j < sheet.text.size(); ++j) {
      const TextMark& m = sheet.text[j];
      const TextMark& before = sheet.text[j - 1];
      // Each mark must start exactly where the one before it ended; a gap, a step back or another
      // width starts a new run.
      if (m.y != first.y || m.width != first.width || m.x != before.x + before.width) break;
      run += char(m.code);
    }
    if (first.width != width) {
      width = first.width;
      // Horizontal scaling in percent: a cell of 864 units is 7.2 points, against Courier's 4.8,
      // giving 150.
      decimal(out, 100.0 * double(width) / double(kUnitsPerPoint) / (kCourierAdvance * kTextSize));
      out += " Tz ";
    }
    out += "1 0 0 1 ";
    decimal(out, double(first.x) / double(kUnitsPerPoint));
    out += ' ';
    // PDF counts y upwards from the bottom: the first line of an 11-inch sheet gives (95040 - 0 -
    // 840) / 120 = 785 points.
    decimal(out, double(pageHeight - first.y - kBaseline) / double(kUnitsPerPoint));
    out += " Tm ";
    pdfString(out, run);
    out += " Tj\n";
    i = j;
  }
  out += "ET\n";
}

std::string toUnicodeMap() {
  std::string out =
      "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Almadrin-CP437-UCS def /CMapType 2 def\n"
      "1 begincodespacerange <00> <FF> endcodespacerange\n";
  static const char* hex = "0123456789ABCDEF";
  // A bfchar block may hold at most 100 entries, so the 256 codes go out in four blocks of 64.
  for (int block = 0; block < 256; block += 64) {
    out += "64 beginbfchar\n";
    for (int code = block; code < block + 64; ++code) {
      unsigned u = unsigned(cp437ToUnicode(uint8_t(code)));
      out += '<';
      out += hex[code >> 4];
      out += hex[code & 15];
      out += "> <";
      for (int shift = 12; shift >= 0; shift -= 4) out += hex[(u >> shift) & 15];
      out += ">\n";
    }
    out += "endbfchar\n";
  }
  return out + "endcmap CMapName currentdict /CMap defineresource pop end end\n";
}

}  // namespace

// Writes the objects that refer ahead by number first, then the pages, whose drawing fills
// `forms`, and last the forms and the resources that name them.
std::string writePdf(const PrintedSheets& sheets, const std::string& title) {
  PdfFile pdf;
  int pageCount = int(sheets.sheets.size());
  // Page i takes objects 7 + 2i and 8 + 2i for itself and its contents; with three pages the forms
  // start at 13.
  Forms forms(sheets, kFirstPage + 2 * pageCount);
  std::string width, height;
  decimal(width, double(sheets.paper.width) / double(kUnitsPerPoint));
  decimal(height, double(sheets.paper.height) / double(kUnitsPerPoint));

  pdf.begin(kCatalog) += "<< /Type /Catalog /Pages 2 0 R >>";
  pdf.end();
  // `kids` is the file's whole buffer, so everything appended must come before the object's end.
  std::string& kids = pdf.begin(kPageTree) += "<< /Type /Pages /Count ";
  number(kids, pageCount);
  kids += " /Kids [";
  for (int i = 0; i < pageCount; ++i) {
    number(kids, kFirstPage + 2 * i);
    kids += " 0 R ";
  }
  kids += "] >>";
  pdf.end();
  pdf.begin(kFont) += "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /ToUnicode 5 0 R >>";
  pdf.end();
  pdf.stream(kToUnicode, "", toUnicodeMap());
  pdf.begin(kInfo) += "<< /Producer (almadrin-print) /Title " + textString(title) + " >>";
  pdf.end();

  for (int i = 0; i < pageCount; ++i) {
    const Sheet& sheet = sheets.sheets[size_t(i)];
    std::string& page = pdf.begin(kFirstPage + 2 * i) +=
        "<< /Type /Page /Parent 2 0 R /Resources 3 0 R /MediaBox [0 0 ";
    page += width + " " + height + "] /Contents ";
    number(page, kFirstPage + 2 * i + 1);
    page += " 0 R >>";
    pdf.end();
    // Dots in units of 1/8640 inch from the top-left corner, y going down.
    std::string content = "q 0.00833333 0 0 -0.00833333 0 " + height + " cm 1 J ";
    number(content, kDotDiameter);
    content += " w 0.1 0.1 0.15 RG\n";
    placeMarks(content, sheet.glyphs, [&](const GlyphMark& m) { return forms.glyph(m.shape, m.code); });
    placeMarks(content, sheet.columns, [&](const ColumnMark& m) { return &forms.column(m.pins); });
    // Back to points from the bottom-left corner, in which textLayer reckons.
    content += "Q\n";
    textLayer(content, sheet, sheets.paper.height);
    pdf.stream(kFirstPage + 2 * i + 1, "", content);
  }
  forms.write(pdf);
  pdf.begin(kResources) += forms.resources();
  pdf.end();
  return pdf.finish();
}

}  // namespace printer_render
