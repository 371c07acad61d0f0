#include "glyphor/glyphor_program.h"

#include <string>

#include "glyphor/glyph_shapes.h"
#include "screen/character_screen.h"
#include "screen/key_table.h"
#include "tool_screens/tool_screens.h"
#include "ui/frames.h"
#include "ui/message_line.h"
#include "app/no_host.h"

namespace {

// Places in the text area: the table edited, the editor's variables, a
// pattern being painted and a text being shown.
constexpr uint16_t kTable = 0, kVars = 2100, kPattern = 2200, kShownText = 2300;
namespace var {
constexpr uint16_t code = 0, column = 2, row = 4, editing = 6, modified = 8, copying = 10, source = 12;
}

constexpr const char* kFileName = "A:GLYPHES.TAB";
constexpr const char* kTitle = "GLYPHOR  EDITEUR DE CARACTERES DE L'ALMADRIN";
constexpr const char* kScratchRefused = "LE CARACTERE 255 SERT AU DESSIN : NON MODIFIABLE";
constexpr const char* kChooseSource = "CHOISISSEZ LE CARACTERE A COPIER, PUIS ENTREE";
constexpr const char* kSample = "Exemple : ";
constexpr const char* kHelpTable[] = {
    "\x18 \x19 \x1B \x1A CHOISIR UN CARACTERE   ENTREE LE MODIFIER",
    "F10 ENREGISTRER   ESC FIN",
    "",
};
constexpr const char* kHelpEdit[] = {
    "\x18 \x19 \x1B \x1A POINT   ESPACE ALLUMER/ETEINDRE   E EFFACER   I INVERSER   C COPIER",
    "H B G D DECALER VERS LE HAUT, LE BAS, LA GAUCHE, LA DROITE",
    "M MIROIR GAUCHE-DROITE   R RENVERSER HAUT-BAS   ENTREE OU ESC : FIN",
};

// The table of 16 x 16 characters, framed, and the enlarged glyph.
constexpr uint16_t kTableColumn = 2, kTableRow = 3;  // first cell
constexpr uint16_t kGridColumn = 40, kGridRow = 3;   // first dot (two cells a dot)
constexpr uint16_t kInfoColumn = 60;
constexpr uint16_t kSampleRow = 21;
constexpr uint8_t kDotOn = 219, kDotOff = 250;

Pos at(const Context& c, uint16_t offset) { return Pos(c.mem.textArea + offset); }
uint16_t get(const Context& c, uint16_t v) { return c.d.word(at(c, kVars + v)); }
void put(Context& c, uint16_t v, uint16_t value) { c.d.setWord(at(c, kVars + v), value); }

Pos glyphAt(const Context& c, uint8_t code) { return Pos(at(c, kTable) + kGlyphBytes * code); }
Glyph glyph(Context& c, uint8_t code) { return Glyph(c.d.span(glyphAt(c, code), kGlyphBytes), kGlyphBytes); }
uint8_t current(const Context& c) { return uint8_t(get(c, var::code)); }

void sayText(Context& c, const std::string& text, bool warning) { sayToolText(c, at(c, kShownText), text, warning); }

// A character drawn with its shape from the table being edited, plain or
// inverse, whatever shapes the display itself has.
void paintGlyph(Context& c, uint8_t code, uint16_t column, uint16_t row, bool inverse) {
  Pos pattern = at(c, kPattern);
  for (int i = 0; i < kGlyphBytes; ++i) {
    uint8_t b = c.d.byte(glyphAt(c, code) + uint32_t(i));
    c.d.setByte(pattern + uint32_t(i), inverse ? uint8_t(~b) : b);
  }
  paintPattern(c, pattern, column, row);
}

void drawTable(Context& c) {
  uint8_t chosen = uint8_t(get(c, get(c, var::copying) ? var::source : var::code));
  for (int code = 0; code < kGlyphCount; ++code)
    paintGlyph(c, uint8_t(code), uint16_t(kTableColumn + 2 * (code % 16)), uint16_t(kTableRow + code / 16),
               code == chosen);
}

void drawGrid(Context& c) {
  auto g = glyph(c, current(c));
  for (int row = 0; row < 8; ++row) {
    moveTo(c, kGridColumn, uint16_t(kGridRow + row));
    for (int column = 0; column < 8; ++column) repeatChar(c, dot(g, column, row) ? kDotOn : kDotOff, 2);
  }
}

void drawInfo(Context& c) {
  uint8_t code = current(c);
  moveTo(c, kInfoColumn, kGridRow);
  std::string number = "CARACTERE " + std::to_string(code);
  number.resize(16, ' ');
  putToolText(c, number);
  moveTo(c, kInfoColumn, kGridRow + 2);
  putToolText(c, "TAILLE REELLE ");
  paintGlyph(c, code, kInfoColumn + 14, kGridRow + 2, false);
  moveTo(c, kInfoColumn, kGridRow + 3);
  putToolText(c, "EN INVERSE    ");
  paintGlyph(c, code, kInfoColumn + 14, kGridRow + 3, true);
  // A line of text with the character among others, all from the table.
  std::string sample = std::string(kSample) + "L'ALMADRIN " + std::string(3, char(code)) + " texte " + char(code);
  for (int inverse = 0; inverse < 2; ++inverse)
    for (size_t i = 0; i < sample.size(); ++i)
      paintGlyph(c, uint8_t(sample[i]), uint16_t(2 + i + (inverse ? 40 : 0)), kSampleRow, inverse && i >= 10);
}

void drawHelp(Context& c) {
  const char* const* help = get(c, var::editing) ? kHelpEdit : kHelpTable;
  for (int i = 0; i < 3; ++i) {
    moveTo(c, 1, uint16_t(22 + i));
    std::string line = help[i];
    line.resize(79, ' ');
    putToolText(c, line);
  }
}

void drawScreen(Context& c) {
  suppressCursor(c);
  drawTable(c);
  drawGrid(c);
  drawInfo(c);
  drawHelp(c);
  releaseCursor(c);
}

void drawFrames(Context& c) {
  WindowRef w = c.s.popupWindow();
  setCurrentColour(c, c.s.word(Field::frameColour));
  w.set(kTableColumn - 2, kTableRow - 1, 35, 18);
  drawFrame(c, w, Field::singleFrame);
  w.set(kGridColumn - 1, kGridRow - 1, 18, 10);
  drawFrame(c, w, Field::singleFrame);
  w.set(0, 1, 80, 20);
  setCurrentColour(c, c.s.word(Field::textColour));
  w.set(0, 0, 30, 0);
}

void loadTable(Context& c) {
  FarMemory& memory = c.m.memory;
  uint32_t from = memory.residentInstalled() ? memory.residentTable().linear() : 0;
  for (uint16_t i = 0; i < kGlyphTableSize; ++i)
    c.d.setByte(at(c, kTable) + i, from ? memory.read(from + i) : c.d.byte(c.mem.fontTable + i));
  // The scratch glyph keeps no shape of its own.
  clearGlyph(glyph(c, kScratchGlyph));
}

// Moves a code of the 16 x 16 table with an arrow.
uint16_t step(uint16_t code, uint16_t k) {
  if (k == key::left) return uint16_t((code + 255) % 256);
  if (k == key::right) return uint16_t((code + 1) % 256);
  if (k == key::up) return uint16_t((code + 240) % 256);
  if (k == key::down) return uint16_t((code + 16) % 256);
  return code;
}

void changed(Context& c) { put(c, var::modified, 1); }

// One key while a glyph is edited; false when the editing ends.
bool editKey(Context& c, uint16_t k) {
  auto g = glyph(c, current(c));
  int column = get(c, var::column), row = get(c, var::row);
  if (get(c, var::copying)) {
    if (k == key::enter) {
      uint8_t source = uint8_t(get(c, var::source));
      for (int i = 0; i < kGlyphBytes; ++i) c.d.setByte(glyphAt(c, current(c)) + uint32_t(i), c.d.byte(glyphAt(c, source) + uint32_t(i)));
      changed(c);
    }
    if (k == key::enter || k == key::escape) put(c, var::copying, 0), clearMessage(c);
    else put(c, var::source, step(get(c, var::source), k));
    return true;
  }
  switch (k < 256 ? std::toupper(k) : k) {
    case key::enter:
    case key::escape: return false;
    case key::left: column = (column + 7) % 8; break;
    case key::right: column = (column + 1) % 8; break;
    case key::up: row = (row + 7) % 8; break;
    case key::down: row = (row + 1) % 8; break;
    case ' ': toggleDot(g, column, row), changed(c); break;
    case 'E': clearGlyph(g), changed(c); break;
    case 'I': invertGlyph(g), changed(c); break;
    case 'H': shiftGlyph(g, Direction::up), changed(c); break;
    case 'B': shiftGlyph(g, Direction::down), changed(c); break;
    case 'G': shiftGlyph(g, Direction::left), changed(c); break;
    case 'D': shiftGlyph(g, Direction::right), changed(c); break;
    case 'M': mirrorGlyph(g, true), changed(c); break;
    case 'R': mirrorGlyph(g, false), changed(c); break;
    case 'C':
      put(c, var::copying, 1), put(c, var::source, current(c));
      sayText(c, kChooseSource, false);
      c.s.setWord(Field::messageShown, 0);  // stays while the source is chosen
      break;
    default: break;
  }
  put(c, var::column, uint16_t(column)), put(c, var::row, uint16_t(row));
  return true;
}

}  // namespace

const Edition& editionGlyphor() {
  static const Edition e = toolEdition("glyphor");
  return e;
}

void startGlyphor(Context& c) {
  prepareTool(c);
  loadTable(c);
  suppressCursor(c);
  clearScreen(c, 0);
  drawFrames(c);
  drawScreen(c);
  sayText(c, kTitle, true);
  releaseCursor(c);
  for (;;) {
    bool editing = get(c, var::editing);
    if (editing && !get(c, var::copying))
      moveTo(c, uint16_t(kGridColumn + 2 * get(c, var::column)), uint16_t(kGridRow + get(c, var::row)));
    else
      moveTo(c, 0, 24), suppressCursor(c);
    uint16_t k = readKey(c);
    releaseCursor(c);
    if (editing) {
      if (!editKey(c, k)) put(c, var::editing, 0);
    } else if (k == key::escape) {
      if (get(c, var::modified) && !askLeaveUnsaved(c, at(c, kShownText))) continue;
      leaveTool(c);
    } else if (k == key::f10) {
      if (saveToolFile(c, at(c, kShownText), kFileName, at(c, kTable), kGlyphTableSize)) put(c, var::modified, 0);
    } else if (k == key::enter) {
      if (current(c) == kScratchGlyph)
        sayText(c, kScratchRefused, true);
      else
        put(c, var::editing, 1), put(c, var::column, 0), put(c, var::row, 0);
    } else {
      put(c, var::code, step(get(c, var::code), k));
    }
    drawScreen(c);
  }
}
