#include "reglo/reglo_program.h"

#include <string>
#include <vector>

#include "reglo/record_conversion.h"
#include "reglo/setting_entries.h"
#include "screen/character_screen.h"
#include "screen/key_table.h"
#include "tool_screens/tool_screens.h"
#include "ui/frames.h"
#include "ui/input_fields.h"
#include "ui/message_line.h"
#include "app/no_host.h"

namespace {

// Places in the text area: the record edited, room for the conversions
// between layouts, the screens' variables and a text being shown.
constexpr uint16_t kRecord = 0, kBuiltIns = 4000, kConverted = 8000, kVars = 12000, kShownText = 12100;
constexpr uint16_t kLargestFile = 3766;
namespace var {
constexpr uint16_t screen = 0, row = 2, top = 4, edition = 6, modified = 8;
}

constexpr const char* kFileName = "A:REGLAGE.VAR";
constexpr const char* kTitle = "REGLO  CONFIGURATION DE L'ALMADRIN";
constexpr const char* kScreenNames[] = {" VALEURS COURANTES ", " CADRES ET COULEURS ", " MENUS ET MESSAGES ",
                                        " NOMS RETENUS "};
constexpr int kScreens = 4;
constexpr const char* kKeys = "F1 VALEURS  F2 CADRES  F3 MENUS, MESSAGES  F4 NOMS  F10 ENREGISTRER  ESC FIN";
constexpr const char* kHintNumber = "\x1B OU \x1A OU CHIFFRES, PUIS ENTREE (ESC: ANNULER)";
constexpr const char* kHintText = "TAPEZ LE TEXTE, PUIS ENTREE (ESC: ANNULER)";
constexpr const char* kHintChoose = "\x18 \x19 CHOISIR, ENTREE MODIFIER";
constexpr const char* kBadFile = "REGLAGE.VAR DE TAILLE INCONNUE : VALEURS D'ORIGINE";
constexpr const char* kPieceNames[] = {"COIN HAUT GAUCHE", "COIN HAUT DROIT", "COIN BAS GAUCHE",
                                       "COIN BAS DROIT",   "VERTICAL",        "HORIZONTAL"};
constexpr uint16_t kValueColumn = 33;  // inside the window
constexpr int kRows = 18;

enum class RowKind : uint8_t { program, number, toggle, letter, text, menuItem, framePiece, colourPart };
struct Row {
  RowKind kind;
  const SettingEntry* entry;
  int part;  // item of a menu, piece of a frame, 0 colour / 1 background
};

Pos at(const Context& c, uint16_t offset) { return Pos(c.mem.textArea + offset); }
uint16_t get(const Context& c, uint16_t v) { return c.d.word(at(c, kVars + v)); }
void put(Context& c, uint16_t v, uint16_t value) { c.d.setWord(at(c, kVars + v), value); }

const Edition& target(const Context& c) { return get(c, var::edition) ? edition101() : edition102(); }
Settings record(Context& c) { return {c.d, *target(c).layout, at(c, kRecord)}; }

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
    case RowKind::colourPart: setEntryValue(r, *row.entry, row.part ? (word & 0xFF) | (v << 8) : (word & 0xFF00) | v); break;
    default: setEntryValue(r, *row.entry, v); break;
  }
  keepConsistent(r);
  showStatesInMenus(r);
  put(c, var::modified, 1);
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
    case RowKind::program:
      return get(c, var::edition) ? "editeur101 ET utilitaires (1764 OCTETS)" : "editeur (3766 OCTETS)";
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
    text = std::string(1, selected ? '\x10' : ' ') + " " + labelOf(*row);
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
  moveTo(c, 1, 22);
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
  moveTo(c, 1, 21);
  std::string info = std::string("REGLAGE.VAR POUR ") + valueText(c, {RowKind::program, nullptr, 0});
  info.resize(78, ' ');
  putToolText(c, info);
  moveTo(c, 1, 24);
  putToolText(c, kKeys);
  releaseCursor(c);
  drawHint(c, kHintChoose);
}

// The number of a row edited in place: digits are taken while the value
// stays within the maximum, the arrows step within the bounds, Enter takes
// a value within them.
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
      warnText(c, "VALEUR DE " + std::to_string(b.minimum) + " A " + std::to_string(b.maximum));
      continue;
    }
    if (k == key::right && v < b.maximum) ++v, typed = true;
    if (k == key::left && v > b.minimum) --v, typed = true;
    if (letter && k < 256 && std::toupper(k) >= b.minimum && std::toupper(k) <= b.maximum) v = std::toupper(k);
    if (!letter && k >= '0' && k <= '9') {
      int32_t next = (typed ? v * 10 : 0) + (k - '0');
      if (next <= b.maximum) v = next, typed = true;
    }
    if (!letter && k == key::backspace) v /= 10, typed = true;
  }
}

void editText(Context& c, const Row& row, int line) {
  WindowRef w = c.s.textWindow();
  drawHint(c, kHintText);
  clearWorkBuffer(c);
  std::string text = textOf(c, row);
  for (size_t i = 0; i < text.size(); ++i) c.d.setByte(c.mem.workBuffer + uint32_t(i), uint8_t(text[i]));
  suppressCursor(c);
  moveInWindow(c, w, kValueColumn, line);
  putToolText(c, std::string(capacityOf(c, row), ' '));
  releaseCursor(c);
  uint16_t k = editLine(c, capacityOf(c, row), uint16_t(w.column() + 1 + kValueColumn), uint16_t(w.row() + 1 + line));
  if (k != key::enter) {
    c.s.setWord(Field::messageShown, 0);
    return;
  }
  Settings r = record(c);
  const uint8_t* typed = c.d.view(c.mem.workBuffer, capacityOf(c, row) + 1u);
  uint16_t n = 0;
  while (typed && typed[n]) ++n;
  if (row.kind == RowKind::menuItem) {
    if (!setMenuItem(r, row.entry->field, row.part, {typed, n})) return warn(c, Field::warnImpossible);
  } else {
    c.d.fill(r.pos(row.entry->field), r.size(row.entry->field), 0);
    for (uint16_t i = 0; i < n; ++i) c.d.setByte(r.pos(row.entry->field) + i, typed[i]);
  }
  put(c, var::modified, 1);
}

// The other program's layout: the record is converted and the choice shown.
void switchProgram(Context& c) {
  const Edition& from = target(c);
  const Edition& to = get(c, var::edition) ? edition102() : edition101();
  Settings source(c.d, *from.layout, at(c, kRecord));
  Settings builtIns(c.d, *from.layout, at(c, kBuiltIns));
  Settings converted(c.d, *to.layout, at(c, kConverted));
  if (!convertRecord(source, from, builtIns, converted, to).empty()) return warn(c, Field::warnImpossible);
  c.d.move(at(c, kRecord), at(c, kConverted), kLargestFile);
  put(c, var::edition, get(c, var::edition) ? 0 : 1);
  put(c, var::modified, 1);
}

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

void loadRecord(Context& c) {
  put(c, var::edition, 0);
  Pos dst = at(c, kRecord);
  uint32_t total = 0;
  DosResult f = c.m.dos.open(placeText(c, kFileName));
  if (f.ok) {
    for (;;) {
      DosResult r = c.m.dos.read(f.value, Pos(dst + total), uint16_t(kLargestFile + 1 - total));
      if (!r.ok || r.value == 0) break;
      total += r.value;
      if (total > kLargestFile) break;
    }
    c.m.dos.close(f.value);
  }
  if (f.ok && total == edition101().layout->recordSize) {
    put(c, var::edition, 1);
    Settings r = record(c);
    settleReadRecord(r, edition101());
  } else if (f.ok && total == edition102().layout->recordSize) {
    Settings r = record(c);
    settleReadRecord(r, edition102());
  } else {
    record(c).writeBuiltIns(edition102());
    if (f.ok) warnText(c, kBadFile);
  }
}

void save(Context& c) {
  Settings r = record(c);
  if (checkRecord(r)) return warn(c, Field::warnImpossible);
  if (saveToolFile(c, at(c, kShownText), kFileName, r.base(), r.recordSize())) put(c, var::modified, 0);
}

}  // namespace

const Edition& editionReglo() {
  static const Edition e = toolEdition("reglo");
  return e;
}

void startReglo(Context& c) {
  prepareTool(c);
  suppressCursor(c);
  clearScreen(c, 0);
  c.s.textWindow().set(0, 1, 80, 20);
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
      if (!askLeaveUnsaved(c, at(c, kShownText))) continue;
      leaveTool(c);
    }
    if (k >= key::f1 && k < key::f1 + kScreens) {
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
