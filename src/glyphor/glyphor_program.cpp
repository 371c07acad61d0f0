// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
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
// pattern being painted, a text being shown, the table as the file last
// held it (what is unsaved is what differs; also room to read the file) and
// the glyph being edited as it was before.
constexpr uint16_t kTable = 0, kVars = 2100, kPattern = 2200, kShownText = 2300, kSavedTable = 2600,
                   kGlyphBefore = 4700;
namespace var {
constexpr uint16_t code = 0, column = 2, row = 4, editing = 6, copying = 10, source = 12;
}

constexpr const char* kFileName = "A:GLYPHES.TAB";
constexpr const char* kTitle = "GLYPHOR  EDITEUR DE CARACTERES DE L'ALMADRIN";
constexpr const char* kBadFile = "GLYPHES.TAB DE TAILLE INCONNUE : NON LU";
constexpr const char* kScratchRefused = "LE CARACTERE 255 SERT AU DESSIN : NON MODIFIABLE";
constexpr const char* kChooseSource = "CHOISISSEZ LE CARACTERE A COPIER, PUIS ENTREE";
constexpr const char* kSample = "Exemple : ";
// The keys, beside the enlarged glyph, and the way out on the last row.
constexpr const char* kHelpTable[] = {"\x18 \x19 \x1B \x1A CHOISIR UN CARACTERE", "ENTREE LE MODIFIER", "", "", "", ""};
constexpr const char* kHelpEdit[] = {
    "\x18 \x19 \x1B \x1A POINT   ESPACE ALLUMER/ETEINDRE",
    "E EFFACER   I INVERSER   C COPIER",
    "H B G D DECALER VERS LE HAUT, LE BAS,",
    "        LA GAUCHE, LA DROITE",
    "M MIROIR GAUCHE-DROITE",
    "R RENVERSER HAUT-BAS",
};
constexpr const char* kKeysTable = "F10 ENREGISTRER   ESC FIN";
constexpr const char* kKeysEdit = "ENTREE GARDER CE DESSIN   ESC ANNULER SES CHANGEMENTS";
constexpr const char* kKeysCopy = "ENTREE COPIER CE CARACTERE   ESC NE PAS COPIER";
// What the editors do with a table's shape: the display draws codes 0-127
// from its own shapes in plain writing.
constexpr const char* kNoteLow[] = {"DANS LES EDITEURS :", "SEULE LA FORME EN", "INVERSE CHANGE"};
constexpr const char* kNoteHigh[] = {"DANS LES EDITEURS :", "LES DEUX FORMES", "CHANGENT"};
constexpr const char* kNoteScratch[] = {"SERT AU DESSIN DES", "PROGRAMMES :", "NON MODIFIABLE"};

// The screen keeps to rows 0-21, so that a terminal of 22 rows shows it
// all: the table of 16 x 16 characters and the enlarged glyph, framed on
// rows 1-18, the keys beside the glyph, the sample line, the way out.
constexpr uint16_t kTableColumn = 2, kTableRow = 2;  // first cell
constexpr uint16_t kGridColumn = 40, kGridRow = 2;   // first dot (two cells a dot)
constexpr uint16_t kInfoColumn = 60, kNoteRow = 7;
constexpr uint16_t kHelpColumn = 39, kHelpRow = 12, kHelpWidth = 41;
constexpr uint16_t kSampleRow = 19, kKeysRow = 21;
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

void putLine(Context& c, uint16_t column, uint16_t row, std::string text, size_t width) {
  moveTo(c, column, row);
  text.resize(width, ' ');
  putToolText(c, text);
}

void drawHelp(Context& c) {
  bool editing = get(c, var::editing);
  const char* const* help = editing ? kHelpEdit : kHelpTable;
  for (uint16_t i = 0; i < 6; ++i) putLine(c, kHelpColumn, uint16_t(kHelpRow + i), help[i], kHelpWidth);
  const char* keys = get(c, var::copying) ? kKeysCopy : editing ? kKeysEdit : kKeysTable;
  putLine(c, 1, kKeysRow, keys, 79);
  uint8_t code = current(c);
  const char* const* note = code == kScratchGlyph ? kNoteScratch : code < 128 ? kNoteLow : kNoteHigh;
  for (uint16_t i = 0; i < 3; ++i) putLine(c, kInfoColumn, uint16_t(kNoteRow + i), note[i], 20);
}

void drawScreen(Context& c) {
  suppressCursor(c);
  drawTable(c);
  drawGrid(c);
  drawInfo(c);
  drawHelp(c);
  showToolTitle(c, at(c, kShownText), kTitle);
  releaseCursor(c);
}

void drawFrames(Context& c) {
  WindowRef w = c.s.popupWindow();
  setCurrentColour(c, c.s.word(Field::frameColour));
  w.set(kTableColumn - 2, kTableRow - 1, 35, 18);
  drawFrame(c, w, Field::singleFrame);
  w.set(kGridColumn - 1, kGridRow - 1, 18, 10);
  drawFrame(c, w, Field::singleFrame);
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

// A GLYPHES.TAB of drive A that is no glyph table: the host passed it over
// for the table in force.
bool badTableFile(Context& c) {
  auto size = loadToolFile(c, at(c, kShownText), kFileName, at(c, kSavedTable), kGlyphTableSize + 1);
  return size && *size != kGlyphTableSize;
}

void markSaved(Context& c) { c.d.move(at(c, kSavedTable), at(c, kTable), kGlyphTableSize); }
bool unsaved(Context& c) {
  for (uint16_t i = 0; i < kGlyphTableSize; ++i)
    if (c.d.byte(at(c, kTable) + i) != c.d.byte(at(c, kSavedTable) + i)) return true;
  return false;
}

// Moves a code of the 16 x 16 table with an arrow.
uint16_t step(uint16_t code, uint16_t k) {
  if (k == key::left) return uint16_t((code + 255) % 256);
  if (k == key::right) return uint16_t((code + 1) % 256);
  if (k == key::up) return uint16_t((code + 240) % 256);
  if (k == key::down) return uint16_t((code + 16) % 256);
  return code;
}

void startEditing(Context& c) {
  put(c, var::editing, 1), put(c, var::column, 0), put(c, var::row, 0);
  c.d.move(at(c, kGlyphBefore), glyphAt(c, current(c)), kGlyphBytes);
}

// Esc while a glyph is edited: its shape as it was before.
void cancelEditing(Context& c) {
  c.d.move(glyphAt(c, current(c)), at(c, kGlyphBefore), kGlyphBytes);
  sayText(c, "CARACTERE " + std::to_string(current(c)) + " : CHANGEMENTS ANNULES", false);
}

// One key while a glyph is edited; false when the editing ends.
bool editKey(Context& c, uint16_t k) {
  auto g = glyph(c, current(c));
  int column = get(c, var::column), row = get(c, var::row);
  if (get(c, var::copying)) {
    if (k == key::enter) c.d.move(glyphAt(c, current(c)), glyphAt(c, uint8_t(get(c, var::source))), kGlyphBytes);
    if (k == key::enter || k == key::escape)
      put(c, var::copying, 0), clearMessage(c);
    else
      put(c, var::source, step(get(c, var::source), k));
    return true;
  }
  switch (k < 256 ? std::toupper(k) : k) {
    case key::enter: return false;
    case key::escape: cancelEditing(c); return false;
    case key::left: column = (column + 7) % 8; break;
    case key::right: column = (column + 1) % 8; break;
    case key::up: row = (row + 7) % 8; break;
    case key::down: row = (row + 1) % 8; break;
    case ' ': toggleDot(g, column, row); break;
    case 'E': clearGlyph(g); break;
    case 'I': invertGlyph(g); break;
    case 'H': shiftGlyph(g, Direction::up); break;
    case 'B': shiftGlyph(g, Direction::down); break;
    case 'G': shiftGlyph(g, Direction::left); break;
    case 'D': shiftGlyph(g, Direction::right); break;
    case 'M': mirrorGlyph(g, true); break;
    case 'R': mirrorGlyph(g, false); break;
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
  bool badFile = badTableFile(c);
  loadTable(c);
  markSaved(c);
  suppressCursor(c);
  clearScreen(c, 0);
  drawFrames(c);
  sayText(c, badFile ? kBadFile : kTitle, true);
  drawScreen(c);
  releaseCursor(c);
  for (;;) {
    bool editing = get(c, var::editing);
    if (editing && !get(c, var::copying))
      moveTo(c, uint16_t(kGridColumn + 2 * get(c, var::column)), uint16_t(kGridRow + get(c, var::row)));
    else
      moveTo(c, 0, kKeysRow), suppressCursor(c);
    uint16_t k = readKey(c);
    releaseCursor(c);
    if (editing) {
      if (!editKey(c, k)) put(c, var::editing, 0);
    } else if (k == key::escape) {
      if (!unsaved(c) || askLeaveUnsaved(c, at(c, kShownText))) leaveTool(c);
    } else if (k == key::f10) {
      if (saveToolFile(c, at(c, kShownText), kFileName, at(c, kTable), kGlyphTableSize)) markSaved(c);
    } else if (k == key::enter) {
      if (current(c) == kScratchGlyph)
        sayText(c, kScratchRefused, true);
      else
        startEditing(c);
    } else {
      put(c, var::code, step(get(c, var::code), k));
    }
    drawScreen(c);
  }
}
