// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "reglo/reglo_program.h"

#include <string>
#include <vector>

#include "reglo/record_conversion.h"
#include "reglo/setting_entries.h"
#include "screen/character_screen.h"
#include "screen/key_table.h"
#include "tool_screens/tool_screens.h"
#include "ui/frames.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

// Places in the text area: the record edited, room for the conversions
// between layouts, the screens' variables, a text being shown, and the
// record as the file last held it (what is unsaved is what differs).
constexpr uint16_t kRecord = 0, kBuiltIns = 4000, kConverted = 8000, kVars = 12000, kShownText = 12100,
                   kSavedRecord = 12400;
constexpr uint16_t kLargestFile = 3766;
// The layouts, as the variables hold them: none, editeur's, editeur101's
// and utilitaires'.
constexpr uint16_t kNoLayout = 0, kLayout3766 = 1, kLayout1764 = 2;
namespace var {
// The layout edited, of the file read (or none), of the record last saved;
// the program that started reglo, in kPrograms.
constexpr uint16_t screen = 0, row = 2, top = 4, layout = 6, fileLayout = 8, savedLayout = 10, caller = 12;
}  // namespace var

constexpr const char* kFileName = "A:REGLAGE.VAR";
constexpr const char* kTitle = "REGLO  CONFIGURATION DE L'ALMADRIN";
constexpr const char* kScreenNames[] = {" VALEURS COURANTES ", " CADRES ET COULEURS ", " MENUS ET MESSAGES ",
                                        " NOMS RETENUS "};
constexpr int kScreens = 4;
constexpr const char* kKeys = "F1 VALEURS  F2 CADRES  F3 MENUS, MESSAGES  F4 NOMS  F10 ENREGISTRER  ESC FIN";
constexpr const char* kHintNumber = "\x1B OU \x1A OU CHIFFRES, PUIS ENTREE (ESC: ANNULER)";
constexpr const char* kHintText = "TAPEZ LE TEXTE, PUIS ENTREE (ESC: ANNULER)";
constexpr const char* kHintChoose = "\x18 \x19 CHOISIR, ENTREE MODIFIER";
constexpr const char* kHintHiddenItem = "\x18 \x19 CHOISIR, ENTREE MODIFIER  (ARTICLE QUE LE MENU NE MONTRE PAS)";
constexpr const char* kBadFile = "REGLAGE.VAR DE TAILLE INCONNUE : VALEURS D'ORIGINE";
constexpr const char* kPieceNames[] = {"COIN HAUT GAUCHE", "COIN HAUT DROIT", "COIN BAS GAUCHE",
                                       "COIN BAS DROIT",   "VERTICAL",        "HORIZONTAL"};
constexpr uint16_t kValueColumn = 33;  // inside the window
// The screen keeps to rows 0-21, so that a terminal of 22 rows shows it
// all, the keys included: the list framed on rows 1-18, then the file's
// layout, the hint and the keys.
constexpr uint16_t kListRow = 1, kListHeight = 18, kInfoRow = 19, kHintRow = 20, kKeysRow = 21;
constexpr int kRows = kListHeight - 2;

enum class RowKind : uint8_t { program, number, toggle, letter, text, menuItem, framePiece, colourPart };
struct Row {
  RowKind kind;
  const SettingEntry* entry;
  int part;  // item of a menu, piece of a frame, 0 colour / 1 background
};

Pos at(const Context& c, uint16_t offset) { return Pos(c.mem.textArea + offset); }
uint16_t get(const Context& c, uint16_t v) { return c.d.word(at(c, kVars + v)); }
void put(Context& c, uint16_t v, uint16_t value) { c.d.setWord(at(c, kVars + v), value); }

// The programs that may start reglo; none first.
const Edition* program(int i) {
  static const Edition* const kPrograms[] = {nullptr, &edition102(), &edition101(), &editionUtilities()};
  return i >= 0 && i < 4 ? kPrograms[i] : nullptr;
}
const Edition* caller(const Context& c) { return program(get(c, var::caller)); }
uint16_t layoutOf(const Edition& e) { return e.layout == edition101().layout ? kLayout1764 : kLayout3766; }
uint16_t callerLayout(const Context& c) { return caller(c) ? layoutOf(*caller(c)) : kNoLayout; }
// The edition whose layout and built-in values a record takes: the caller's
// in its layout (utilitaires has a title line of its own), else editeur's or
// editeur101's.
const Edition& editionOf(const Context& c, uint16_t layout) {
  if (layout == callerLayout(c)) return *caller(c);
  return layout == kLayout1764 ? edition101() : edition102();
}
const Edition& target(const Context& c) { return editionOf(c, get(c, var::layout)); }
Settings record(Context& c) { return {c.d, *target(c).layout, at(c, kRecord)}; }
uint16_t recordSize(uint16_t layout) { return layout == kLayout1764 ? edition101().layout->recordSize : kLargestFile; }

const char* programsOf(uint16_t layout) { return layout == kLayout1764 ? "editeur101 ET utilitaires" : "editeur"; }
std::string layoutText(uint16_t layout) {
  return std::string(programsOf(layout)) + " (" + std::to_string(recordSize(layout)) + " OCTETS)";
}

// The record as it is now becomes the one saved.
void markSaved(Context& c) {
  put(c, var::savedLayout, get(c, var::layout));
  c.d.move(at(c, kSavedRecord), at(c, kRecord), kLargestFile);
}
bool unsaved(Context& c) {
  uint16_t layout = get(c, var::layout);
  if (layout != get(c, var::savedLayout)) return true;
  for (uint16_t i = 0; i < recordSize(layout); ++i)
    if (c.d.byte(at(c, kRecord) + i) != c.d.byte(at(c, kSavedRecord) + i)) return true;
  return false;
}

Pos placeText(Context& c, const std::string& text) { return placeToolText(c, at(c, kShownText), text); }
void warnText(Context& c, const std::string& text) { sayToolText(c, at(c, kShownText), text, true); }

std::vector<Row> rowsOf(Context& c, int screen) {
  std::vector<Row> rows;
  Settings r = record(c);
  if (screen == 0) rows.push_back({RowKind::program, nullptr, 0});
  for (const auto& e : settingEntries()) {
    if (int(e.screen) != screen || !r.has(e.field)) continue;
    switch (e.kind) {
      case EntryKind::number: rows.push_back({RowKind::number, &e, 0}); break;
      case EntryKind::columns:
      case EntryKind::flag: rows.push_back({RowKind::toggle, &e, 0}); break;
      case EntryKind::letter: rows.push_back({RowKind::letter, &e, 0}); break;
      case EntryKind::text: rows.push_back({RowKind::text, &e, 0}); break;
      case EntryKind::menu:
        for (int i = 1, n = menuItemCount(r, e.field); i <= n; ++i) rows.push_back({RowKind::menuItem, &e, i});
        break;
      case EntryKind::frame:
        for (int i = 0; i < 6; ++i) rows.push_back({RowKind::framePiece, &e, i});
        break;
      case EntryKind::colour:
        rows.push_back({RowKind::colourPart, &e, 0});
        rows.push_back({RowKind::colourPart, &e, 1});
        break;
    }
  }
  return rows;
}

Bounds boundsOf(Context& c, const Row& row) {
  switch (row.kind) {
    case RowKind::framePiece: return {0, 255};
    case RowKind::colourPart: return row.part ? Bounds{0, 15} : Bounds{0, 3};
    default: return entryBounds(record(c), *row.entry);
  }
}

int32_t valueOf(Context& c, const Row& row) {
  Settings r = record(c);
  switch (row.kind) {
    case RowKind::framePiece: return framePiece(r, *row.entry, row.part);
    case RowKind::colourPart: return row.part ? entryValue(r, *row.entry) >> 8 : entryValue(r, *row.entry) & 0xFF;
    default: return entryValue(r, *row.entry);
  }
}

void setValueOf(Context& c, const Row& row, int32_t v) {
  Settings r = record(c);
  int32_t word = entryValue(r, *row.entry);
  switch (row.kind) {
    case RowKind::framePiece: setFramePiece(r, *row.entry, row.part, uint8_t(v)); break;
    case RowKind::colourPart:
      setEntryValue(r, *row.entry, row.part ? (word & 0xFF) | (v << 8) : (word & 0xFF00) | v);
      break;
    default: setEntryValue(r, *row.entry, v); break;
  }
  keepConsistent(r);
  showStatesInMenus(r);
}

// An item past the menu's count: kept in the record, never shown by the
// editor.
bool hiddenItem(Context& c, const Row& row) {
  return row.kind == RowKind::menuItem && row.part > c.d.byte(record(c).pos(row.entry->field));
}

std::string labelOf(const Row& row) {
  switch (row.kind) {
    case RowKind::program: return "PROGRAMME";
    case RowKind::menuItem: return std::string(row.entry->label) + ", ARTICLE " + std::to_string(row.part);
    case RowKind::framePiece: return std::string(row.entry->label) + ", " + kPieceNames[row.part];
    case RowKind::colourPart: return std::string(row.entry->label) + (row.part ? ", FOND" : ", COULEUR");
    default: break;
  }
  if (*row.entry->label) return row.entry->label;
  // Prompts, questions and warnings are shown by their own wording.
  std::string_view name = row.entry->name;
  if (name.starts_with("prompt")) return "INVITE";
  if (name.starts_with("ask")) return "QUESTION";
  if (name.starts_with("warn")) return "AVERTISSEMENT";
  return "TEXTE";
}

// The bytes of a text row, as the record holds them.
std::string textOf(Context& c, const Row& row) {
  Settings r = record(c);
  Pos p;
  uint16_t n;
  if (row.kind == RowKind::menuItem) {
    MenuItem item = menuItem(r, row.entry->field, row.part);
    p = item.at, n = item.length;
  } else {
    p = r.pos(row.entry->field), n = textLength(r, *row.entry);
  }
  std::string s;
  for (uint16_t i = 0; i < n; ++i) s += char(c.d.byte(p + i));
  return s;
}

uint16_t capacityOf(Context& c, const Row& row) {
  Settings r = record(c);
  return row.kind == RowKind::menuItem ? menuItemCapacity(r, row.entry->field, row.part) : textCapacity(r, *row.entry);
}

std::string valueText(Context& c, const Row& row) {
  switch (row.kind) {
    case RowKind::program: return layoutText(get(c, var::layout));
    case RowKind::toggle:
      if (row.entry->kind == EntryKind::columns) return valueOf(c, row) == 6 ? "80" : "40";
      return valueOf(c, row) ? "OUI" : "NON";
    case RowKind::letter: return std::string(1, char(valueOf(c, row)));
    case RowKind::text:
    case RowKind::menuItem: return textOf(c, row);
    case RowKind::framePiece: return std::string(1, char(valueOf(c, row))) + "  " + std::to_string(valueOf(c, row));
    default: return std::to_string(valueOf(c, row));
  }
}

// Writes one row of the list at row `line` of the window.
void drawRow(Context& c, const Row* row, int line, bool selected) {
  WindowRef w = c.s.textWindow();
  int inside = w.width() - 2;
  suppressCursor(c);
  moveInWindow(c, w, 0, line);
  std::string text;
  if (row) {
    text = std::string(1, selected ? '\x10' : ' ') + " " + labelOf(*row) + (hiddenItem(c, *row) ? " (CACHE)" : "");
    text.resize(kValueColumn, ' ');
    text += valueText(c, *row);
    if (row->kind == RowKind::text || row->kind == RowKind::menuItem) {
      text.resize(size_t(inside - 7), ' ');
      text += "MAX " + std::to_string(capacityOf(c, *row));
    }
  }
  text.resize(size_t(inside), ' ');
  putToolText(c, text);
  releaseCursor(c);
}

void drawHint(Context& c, const char* hint) {
  suppressCursor(c);
  moveTo(c, 1, kHintRow);
  std::string s = hint;
  s.resize(78, ' ');
  putToolText(c, s);
  releaseCursor(c);
}

// The two frames drawn with the characters chosen.
void drawFramePreview(Context& c) {
  constexpr int kColumn = 58, kInside = 12;
  Settings r = record(c);
  WindowRef w = c.s.textWindow();
  int line = 1;
  for (const char* name : {"doubleFrame", "singleFrame"}) {
    const SettingEntry& e = *findEntry(name);
    auto piece = [&](int i) { return framePiece(r, e, i); };
    moveInWindow(c, w, kColumn, line);
    putChar(c, piece(0)), repeatChar(c, piece(5), kInside), putChar(c, piece(1));
    for (int k = 1; k <= 2; ++k) {
      moveInWindow(c, w, kColumn, line + k);
      putChar(c, piece(4)), repeatChar(c, ' ', kInside), putChar(c, piece(4));
    }
    moveInWindow(c, w, kColumn, line + 3);
    putChar(c, piece(2)), repeatChar(c, piece(5), kInside), putChar(c, piece(3));
    line += 6;
  }
}

void drawScreen(Context& c) {
  WindowRef w = c.s.textWindow();
  int screen = get(c, var::screen);
  std::vector<Row> rows = rowsOf(c, screen);
  int top = get(c, var::top), sel = get(c, var::row);
  suppressCursor(c);
  setCurrentColour(c, c.s.word(Field::frameColour));
  drawFrame(c, w, Field::doubleFrame);
  setCurrentColour(c, c.s.word(Field::textColour));
  moveTo(c, 2, uint16_t(w.row()));
  putInverseString(c, placeText(c, kScreenNames[screen]));
  for (int line = 0; line < kRows; ++line) {
    int i = top + line;
    drawRow(c, i < int(rows.size()) ? &rows[size_t(i)] : nullptr, line, i == sel);
  }
  if (screen == int(EntryScreen::frames)) drawFramePreview(c);
  moveTo(c, 1, kInfoRow);
  std::string info = "REGLAGE.VAR POUR " + layoutText(get(c, var::layout));
  info.resize(78, ' ');
  putToolText(c, info);
  moveTo(c, 1, kKeysRow);
  putToolText(c, kKeys);
  releaseCursor(c);
  drawHint(c, sel < int(rows.size()) && hiddenItem(c, rows[size_t(sel)]) ? kHintHiddenItem : kHintChoose);
  showToolTitle(c, at(c, kShownText), kTitle);
}

std::string rangeText(const Bounds& b) {
  return "VALEUR DE " + std::to_string(b.minimum) + " A " + std::to_string(b.maximum);
}

// The number of a row edited in place: digits are taken while the value
// stays within the maximum (one past it beeps and says the range), the
// arrows step within the bounds, Enter takes a value within them.
void editNumber(Context& c, const Row& row, int line) {
  Bounds b = boundsOf(c, row);
  int32_t v = valueOf(c, row);
  bool letter = row.kind == RowKind::letter, typed = false;
  WindowRef w = c.s.textWindow();
  drawHint(c, kHintNumber);
  for (;;) {
    std::string shown = letter ? std::string(1, char(v)) : std::to_string(v);
    suppressCursor(c);
    moveInWindow(c, w, kValueColumn, line);
    putInverseString(c, placeText(c, shown));
    putToolText(c, "     ");
    uint16_t k = readKey(c);
    releaseCursor(c);
    if (k == key::escape) return;
    if (k == key::enter) {
      if (v >= b.minimum && v <= b.maximum) return setValueOf(c, row, v);
      warnText(c, rangeText(b));
      continue;
    }
    if (k == key::right && v < b.maximum) ++v, typed = true;
    if (k == key::left && v > b.minimum) --v, typed = true;
    if (letter && k < 256 && std::toupper(k) >= b.minimum && std::toupper(k) <= b.maximum) v = std::toupper(k);
    if (!letter && k >= '0' && k <= '9') {
      int32_t next = (typed ? v * 10 : 0) + (k - '0');
      if (next <= b.maximum)
        v = next, typed = true;
      else
        warnText(c, rangeText(b));
    }
    if (!letter && k == key::backspace) v /= 10, typed = true;
  }
}

// Typing a text in place: characters while the field has room (past it, a
// beep and the limit said), Backspace, Enter to take it, Esc to leave it.
// Codes from 200 are keys, not characters.
bool typeText(Context& c, std::string& text, uint16_t capacity, uint16_t column, uint16_t row) {
  for (;;) {
    std::string shown = text;
    shown.resize(capacity, ' ');
    suppressCursor(c);
    moveTo(c, column, row);
    putToolText(c, shown);
    moveTo(c, uint16_t(column + text.size()), row);
    releaseCursor(c);
    uint16_t k = readKey(c);
    if (k == key::enter) return true;
    if (k == key::escape) return false;
    if (k == key::backspace && !text.empty()) text.pop_back();
    if (k < ' ' || k >= 200) continue;
    if (text.size() < capacity)
      text += char(k);
    else
      warnText(c, "TEXTE PLEIN : " + std::to_string(capacity) + " CARACTERES AU PLUS");
  }
}

void editText(Context& c, const Row& row, int line) {
  WindowRef w = c.s.textWindow();
  drawHint(c, kHintText);
  std::string text = textOf(c, row);
  uint16_t capacity = capacityOf(c, row);
  if (!typeText(c, text, capacity, uint16_t(w.column() + 1 + kValueColumn), uint16_t(w.row() + 1 + line))) return;
  Settings r = record(c);
  std::span<const uint8_t> typed(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (row.kind == RowKind::menuItem) {
    if (!setMenuItem(r, row.entry->field, row.part, typed)) return warn(c, Field::warnImpossible);
  } else {
    c.d.fill(r.pos(row.entry->field), r.size(row.entry->field), 0);
    for (size_t i = 0; i < typed.size(); ++i) c.d.setByte(r.pos(row.entry->field) + uint32_t(i), typed[i]);
  }
}

// The record in the other layout; false, with a warning, when a text does
// not fit its field there.
bool convertTo(Context& c, uint16_t layout) {
  const Edition& from = target(c);
  const Edition& to = editionOf(c, layout);
  Settings source(c.d, *from.layout, at(c, kRecord));
  Settings builtIns(c.d, *from.layout, at(c, kBuiltIns));
  Settings converted(c.d, *to.layout, at(c, kConverted));
  if (!convertRecord(source, from, builtIns, converted, to).empty()) {
    warn(c, Field::warnImpossible);
    return false;
  }
  c.d.move(at(c, kRecord), at(c, kConverted), kLargestFile);
  put(c, var::layout, layout);
  return true;
}

void switchProgram(Context& c) { convertTo(c, get(c, var::layout) == kLayout1764 ? kLayout3766 : kLayout1764); }

void editRow(Context& c, const Row& row, int line) {
  switch (row.kind) {
    case RowKind::program: return switchProgram(c);
    case RowKind::toggle: {
      int32_t v = valueOf(c, row);
      if (row.entry->kind == EntryKind::columns) return setValueOf(c, row, v == 6 ? 4 : 6);
      return setValueOf(c, row, v ? 0 : 1);
    }
    case RowKind::text:
    case RowKind::menuItem: return editText(c, row, line);
    default: return editNumber(c, row, line);
  }
}

// REGLAGE.VAR in the layout its size names. Without one, the built-in
// values of the layout of the program that started reglo (editeur's when
// reglo was started alone); a file of another layout than that program's
// is shown in the program's, and the save asks before changing the file.
void loadRecord(Context& c) {
  uint16_t by = callerLayout(c);
  put(c, var::layout, by ? by : kLayout3766);
  put(c, var::fileLayout, kNoLayout);
  auto size = loadToolFile(c, at(c, kShownText), kFileName, at(c, kRecord), kLargestFile + 1);
  for (uint16_t layout : {kLayout3766, kLayout1764})
    if (size == recordSize(layout)) put(c, var::fileLayout, layout);
  uint16_t file = get(c, var::fileLayout);
  if (file) {
    put(c, var::layout, file);
    Settings r = record(c);
    settleReadRecord(r, target(c));
  } else {
    record(c).writeBuiltIns(target(c));
    if (size) warnText(c, kBadFile);
  }
  markSaved(c);
  if (file && by && file != by && convertTo(c, by))
    sayToolText(c, at(c, kShownText),
                std::string("REGLAGE.VAR ETAIT POUR ") + programsOf(file) + " : MONTRE POUR " + programsOf(by), true);
}

// What the record's first fault is, in the words of the screens, with the
// selection put on its row.
void showFault(Context& c, const EntryFault& fault) {
  int screen = int(fault.entry->screen);
  std::vector<Row> rows = rowsOf(c, screen);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].entry != fault.entry) continue;
    put(c, var::screen, uint16_t(screen));
    put(c, var::row, uint16_t(i)), put(c, var::top, uint16_t(i < size_t(kRows) ? 0 : i - kRows + 1));
    break;
  }
  std::string why;
  switch (fault.fault) {
    case Fault::outOfBounds: why = rangeText(fault.bounds); break;
    case Fault::badColour: why = "COULEUR DE 0 A 3, FOND DE 0 A 15"; break;
    case Fault::noTerminator: why = "TEXTE TROP LONG POUR SON CHAMP"; break;
    case Fault::badMenu: why = "MENU ABIME"; break;
  }
  warnText(c, "NON ENREGISTRE : " + labelOf({RowKind::number, fault.entry, 0}) + " : " + why);
}

// Before a save that would change the layout of the file found, or write
// one that the program which started reglo would misread: the question.
bool layoutAgreed(Context& c) {
  uint16_t layout = get(c, var::layout), file = get(c, var::fileLayout), by = callerLayout(c);
  if (file && file != layout)
    return askToolQuestion(
        c, at(c, kShownText),
        std::string("REGLAGE.VAR DE ") + programsOf(file) + " DEVIENT CELUI DE " + programsOf(layout) + " ? (O/N) : ");
  if (by && by != layout)
    return askToolQuestion(c, at(c, kShownText),
                           std::string(caller(c)->programName) + " LIRAIT MAL CE REGLAGE.VAR DE " +
                               std::to_string(recordSize(layout)) + " OCTETS : L'ECRIRE ? (O/N) : ");
  return true;
}

void save(Context& c) {
  Settings r = record(c);
  if (auto fault = checkRecord(r)) return showFault(c, *fault);
  if (!layoutAgreed(c)) return;
  if (!saveToolFile(c, at(c, kShownText), kFileName, r.base(), r.recordSize())) return;
  put(c, var::fileLayout, get(c, var::layout));
  markSaved(c);
}

}  // namespace

const Edition& editionReglo() {
  static const Edition e = toolEdition("reglo");
  return e;
}

const Edition* programNamed(std::string_view name) {
  for (int i = 1; program(i); ++i)
    if (name == program(i)->programName) return program(i);
  return nullptr;
}

void startReglo(Context& c, const Edition* startedBy) {
  prepareTool(c);
  suppressCursor(c);
  clearScreen(c, 0);
  c.s.textWindow().set(0, kListRow, 80, kListHeight);
  put(c, var::caller, 0);
  for (uint16_t i = 1; program(i); ++i)
    if (program(i) == startedBy) put(c, var::caller, i);
  loadRecord(c);
  bool warned = c.s.flag(Field::messageShown);
  drawScreen(c);
  if (!warned) warnText(c, kTitle);
  releaseCursor(c);
  for (;;) {
    std::vector<Row> rows = rowsOf(c, get(c, var::screen));
    int sel = get(c, var::row), top = get(c, var::top);
    moveTo(c, 0, 0);
    suppressCursor(c);
    uint16_t k = readKey(c);
    releaseCursor(c);
    if (k == key::escape) {
      if (!unsaved(c) || askLeaveUnsaved(c, at(c, kShownText))) leaveTool(c);
    } else if (k >= key::f1 && k < key::f1 + kScreens) {
      put(c, var::screen, uint16_t(k - key::f1));
      put(c, var::row, 0), put(c, var::top, 0);
    } else if (k == key::f10) {
      save(c);
    } else if (k == key::up && sel > 0) {
      --sel;
    } else if (k == key::down && sel + 1 < int(rows.size())) {
      ++sel;
    } else if (k == key::enter || k == ' ') {
      editRow(c, rows[size_t(sel)], sel - top);
    }
    if (k == key::up || k == key::down) {
      if (sel < top) top = sel;
      if (sel >= top + kRows) top = sel - kRows + 1;
      put(c, var::row, uint16_t(sel)), put(c, var::top, uint16_t(top));
    }
    drawScreen(c);
  }
}
