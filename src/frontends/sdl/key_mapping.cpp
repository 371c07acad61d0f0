// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/key_mapping.h"

#include "convert/cp437.h"
#include "frontends/host/pasted_text.h"
#include "platform/pc_keys.h"

namespace {

// The editing and function keys (F1-F10 apart: they follow each other).
struct SpecialKey {
  SDL_Scancode scancode;
  PcKeystrokes keystrokes;
};

// Searched by specialKey. F11 has no row, so mapKey takes it as a key the PC lacks.
constexpr SpecialKey kSpecialKeys[] = {
    {SDL_SCANCODE_ESCAPE, pc_key::escape},
    {SDL_SCANCODE_BACKSPACE, pc_key::backspace},
    {SDL_SCANCODE_TAB, pc_key::tab},
    {SDL_SCANCODE_RETURN, pc_key::enter},
    {SDL_SCANCODE_KP_ENTER, pc_key::keypadEnter},
    {SDL_SCANCODE_UP, pc_key::up},
    {SDL_SCANCODE_DOWN, pc_key::down},
    {SDL_SCANCODE_LEFT, pc_key::left},
    {SDL_SCANCODE_RIGHT, pc_key::right},
    {SDL_SCANCODE_HOME, pc_key::home},
    {SDL_SCANCODE_END, pc_key::end},
    {SDL_SCANCODE_PAGEUP, pc_key::pageUp},
    {SDL_SCANCODE_PAGEDOWN, pc_key::pageDown},
    {SDL_SCANCODE_INSERT, pc_key::insert},
    {SDL_SCANCODE_DELETE, pc_key::del},
    {SDL_SCANCODE_F12, pc_key::function(12)},
};

// The numeric keypad's editing keys, used when Num Lock is off (or Shift
// inverts it); their index is the keypad digit, 10 the decimal point.
constexpr SDL_Scancode kKeypad[] = {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2,     SDL_SCANCODE_KP_3,
                                    SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_6,     SDL_SCANCODE_KP_7,
                                    SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_9, SDL_SCANCODE_KP_PERIOD};
// Runs parallel to kKeypad, so both must keep the same order. The 5 has no editing key: its
// SDL_SCANCODE_UNKNOWN matches no row of kSpecialKeys, and mapKey gives it a keystroke of its own.
constexpr SDL_Scancode kKeypadEditing[] = {SDL_SCANCODE_INSERT,   SDL_SCANCODE_END,   SDL_SCANCODE_DOWN,
                                           SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_LEFT,  SDL_SCANCODE_UNKNOWN,
                                           SDL_SCANCODE_RIGHT,    SDL_SCANCODE_HOME,  SDL_SCANCODE_UP,
                                           SDL_SCANCODE_PAGEUP,   SDL_SCANCODE_DELETE};

// Physical keys of the PC keyboard and their scan codes (the letters'
// apart: they follow each other).
struct ScanPair {
  SDL_Scancode scancode;
  uint8_t scan;
};
// Two host keys may share a code, as the slash and the keypad's divide key do. The arrows and
// keypad Enter have no row: pcScanCode gives nothing for them, and mapKey finds them through
// specialKeystroke first.
constexpr ScanPair kScanCodes[] = {
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_1, 2},
    {SDL_SCANCODE_2, 3},
    {SDL_SCANCODE_3, 4},
    {SDL_SCANCODE_4, 5},
    {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},
    {SDL_SCANCODE_7, 8},
    {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10},
    {SDL_SCANCODE_0, 11},
    {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},
    {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_LEFTBRACKET, 26},
    {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_SEMICOLON, 39},
    {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41},
    {SDL_SCANCODE_BACKSLASH, 43},
    {SDL_SCANCODE_NONUSHASH, 43},
    {SDL_SCANCODE_COMMA, 51},
    {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},
    {SDL_SCANCODE_KP_DIVIDE, 53},
    {SDL_SCANCODE_KP_MULTIPLY, 55},
    {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_PLUS, 78},
    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_NONUSBACKSLASH, 86},
};

// Points into the constant table, or is null for a key without a row.
const SpecialKey* specialKey(SDL_Scancode scancode) {
  for (const SpecialKey& k : kSpecialKeys)
    if (k.scancode == scancode) return &k;
  return nullptr;
}

// The digit on the key, 10 for the decimal point, or -1 for a key outside these eleven.
int keypadIndex(SDL_Scancode scancode) {
  for (int i = 0; i < 11; ++i)
    if (kKeypad[i] == scancode) return i;
  return -1;
}

KeyAction press(Keystroke k) { return {KeyAction::keystroke, k}; }

// An editing key or a function key, with the modifier that changes it;
// nothing for other keys.
std::optional<Keystroke> specialKeystroke(SDL_Scancode scancode, bool shift, bool ctrl, bool alt) {
  // SDL numbers these ten keys in a row, so F3 lies 2 after F1 and gives function(3).
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
    return pc_key::function(1 + (scancode - SDL_SCANCODE_F1)).held(shift, ctrl, alt);
  const SpecialKey* k = specialKey(scancode);
  if (!k) return std::nullopt;
  return k->keystrokes.held(shift, ctrl, alt);
}

}  // namespace

// Goes by the key's place, whatever the layout prints on it. The table is searched first, then the
// function keys and letters are worked out from their distance to F1 and A.
std::optional<uint8_t> pcScanCode(SDL_Scancode scancode) {
  for (const ScanPair& p : kScanCodes)
    if (p.scancode == scancode) return p.scan;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
    return pc_key::function(1 + (scancode - SDL_SCANCODE_F1)).plain.scan;
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return pc_key::letterScan(char('A' + (scancode - SDL_SCANCODE_A)));
  return std::nullopt;
}

// The order of the tests matters: modifiers alone, the keypad, the editing and function keys, then
// the main block by its modifiers. The keypad must come before the scan codes, because its keys
// have rows there too.
KeyAction mapKey(SDL_Scancode scancode, SDL_Keycode sym, uint16_t modifiers) {
  // SDL numbers the left and right Ctrl, Shift, Alt and GUI keys in one row, so the range covers
  // all eight.
  if ((scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) || scancode == SDL_SCANCODE_MODE ||
      scancode == SDL_SCANCODE_CAPSLOCK || scancode == SDL_SCANCODE_NUMLOCKCLEAR || scancode == SDL_SCANCODE_SCROLLLOCK)
    return {KeyAction::modifier};
  bool shift = modifiers & KMOD_SHIFT;
  bool ctrl = modifiers & KMOD_CTRL;
  // Right Alt is not counted, so a key held with it alone can still end as text.
  bool alt = modifiers & KMOD_LALT;
  bool numLock = modifiers & KMOD_NUM;

  int pad = keypadIndex(scancode);
  if (pad >= 0) {
    // Tested before Num Lock, so that Alt numbers work with it on or off. The decimal point is no
    // digit and goes on.
    if (alt && pad < 10) return {KeyAction::keypadDigit, {}, uint8_t(pad)};
    // Shift inverts Num Lock, as on the PC.
    if (numLock != shift) return {KeyAction::text};
    // Shift has done its work by inverting Num Lock and is passed as false: with Num Lock on,
    // Shift + keypad 4 gives plain Left.
    if (auto k = specialKeystroke(kKeypadEditing[pad], false, ctrl, alt)) return press(*k);
    return press(pc_key::keypadCentre);
  }
  if (auto k = specialKeystroke(scancode, shift, ctrl, alt)) return press(*k);

  std::optional<uint8_t> scan = pcScanCode(scancode);
  // A key the PC lacks may still give a character of the layout.
  if (!scan) return {ctrl || alt ? KeyAction::ignored : KeyAction::text};
  // Space with Ctrl goes on to the tests below and is ignored, as it is no letter.
  if (scancode == SDL_SCANCODE_SPACE && !ctrl) return alt ? press({' ', *scan}) : KeyAction{KeyAction::text};
  if (alt && !ctrl) {
    // Alt with the digit row gives the codes 120-131, as the BIOS does.
    bool digitRow = *scan >= 2 && *scan <= 13;
    // The 1 key has scan code 2 and gives 120; the equals key has 13 and gives 131. Other keys
    // keep their scan code.
    return press(pc_key::extended(digitRow ? uint8_t(*scan + 118) : *scan));
  }
  if (ctrl && !alt) {
    // The byte follows the layout's letter and the scan code the key's place: Ctrl+C gives 3, and
    // on a French layout Ctrl+A gives 1 with the scan code of the Q position.
    if (sym >= SDLK_a && sym <= SDLK_z) return press({uint8_t(sym - SDLK_a + 1), *scan});
    return {KeyAction::ignored};
  }
  // Ctrl and left Alt together are what is left here.
  if (ctrl) return {KeyAction::ignored};
  return {KeyAction::text};
}

// Keeps the order of the text, also where one character becomes several keystrokes.
std::vector<Keystroke> keystrokesForText(const std::string& utf8Text) {
  std::vector<Keystroke> keys;
  for (char32_t u : decodeUtf8(utf8Text))
    for (Keystroke k : keystrokesForTypedCharacter(u)) keys.push_back(k);
  return keys;
}
