// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives the window's keyboard translation: host keys (physical position,
// layout symbol, modifiers) to BIOS keystrokes on the US and French AZERTY
// layouts, text input to code page 437, and event sequences with Alt and
// the numeric keypad.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frontends/sdl/key_events.h"
#include "frontends/sdl/key_mapping.h"

namespace {

// One key press and what mapKey must make of it. Rows that expect text, a modifier or nothing
// leave character and scan at 0, and neither is then compared.
struct KeyCase {
  const char* what;
  SDL_Scancode scancode;
  SDL_Keycode sym;
  uint16_t mod;
  KeyAction::Kind kind;
  uint8_t character = 0, scan = 0;  // of a keystroke; the digit of a keypad digit
};

// A failed ASSERT leaves only this function, so a row of the wrong kind does not stop the rows
// after it. The trace names the row, since the failing line is the same for every table.
void expectMapping(const KeyCase& c) {
  SCOPED_TRACE(c.what);
  KeyAction a = mapKey(c.scancode, c.sym, c.mod);
  ASSERT_EQ(a.kind, c.kind);
  if (c.kind == KeyAction::keystroke) {
    EXPECT_EQ(a.key.character, c.character);
    EXPECT_EQ(a.key.scan, c.scan);
  }
  // A keypad digit is no keystroke yet, only part of a number that ends when Alt is released.
  // Alt+keypad 3 must therefore give the digit 3, not the scan code 81 of PgDn.
  if (c.kind == KeyAction::keypadDigit) {
    EXPECT_EQ(a.digit, c.character);
  }
}

// Short names that keep each table row on one line. T means that the key press itself gives no
// keystroke and the character is left to the text event.
constexpr auto K = KeyAction::keystroke;
constexpr auto T = KeyAction::text;

// Keys whose place does not depend on the layout.
const KeyCase kLayoutFree[] = {
    {"Up", SDL_SCANCODE_UP, SDLK_UP, 0, K, 0, 72},
    {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, 0, K, 0, 80},
    {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, 0, K, 0, 75},
    {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, K, 0, 77},
    {"Shift+Right is Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_LSHIFT, K, 0, 77},
    {"Home", SDL_SCANCODE_HOME, SDLK_HOME, 0, K, 0, 71},
    {"End", SDL_SCANCODE_END, SDLK_END, 0, K, 0, 79},
    {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0, K, 0, 73},
    {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, K, 0, 81},
    {"Ins", SDL_SCANCODE_INSERT, SDLK_INSERT, 0, K, 0, 82},
    {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, K, 0, 83},
    {"Ctrl+Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, K, 0, 115},
    {"Ctrl+Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_RCTRL, K, 0, 116},
    {"Ctrl+Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_LCTRL, K, 0, 119},
    {"Ctrl+End", SDL_SCANCODE_END, SDLK_END, KMOD_LCTRL, K, 0, 117},
    {"Ctrl+Up, no table entry", SDL_SCANCODE_UP, SDLK_UP, KMOD_LCTRL, K, 0, 141},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, K, 0, 59},
    {"F5", SDL_SCANCODE_F5, SDLK_F5, 0, K, 0, 63},
    {"F10", SDL_SCANCODE_F10, SDLK_F10, 0, K, 0, 68},
    {"Shift+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT, K, 0, 84},
    {"Ctrl+F2", SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL, K, 0, 95},
    {"Alt+F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_LALT, K, 0, 113},
    {"F12", SDL_SCANCODE_F12, SDLK_F12, 0, K, 0, 134},
    {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, K, 27, 1},
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, K, 13, 28},
    {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, K, 13, 28},
    {"Ctrl+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, K, 10, 28},
    {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, K, 8, 14},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, 0, K, 9, 15},
    {"Shift+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, K, 0, 15},
    {"keypad 8 without Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, 0, K, 0, 72},
    {"keypad 7 with Ctrl", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_LCTRL, K, 0, 119},
    {"keypad . without Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, K, 0, 83},
    {"keypad 8 with Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, T},
    {"Shift+keypad 8 with Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM | KMOD_LSHIFT, K, 0, 72},
    {"Alt+keypad 3", SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_LALT, KeyAction::keypadDigit, 3},
    {"Alt+keypad 0 with Num Lock", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_LALT | KMOD_NUM, KeyAction::keypadDigit, 0},
    {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, T},
    {"Alt+Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_LALT, K, ' ', 57},
    {"Shift alone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, KeyAction::modifier},
    {"left Alt alone", SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT, KeyAction::modifier},
    {"Num Lock", SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, 0, KeyAction::modifier},
};

// With Ctrl a letter gives its place in the alphabet, so S is 19, and Shift changes nothing:
// Ctrl+Shift+D is still 4. With left Alt the character is 0 and only the scan code tells the key.
// Right Alt is left to the layout, which may type a character with it, so it must not be taken for
// left Alt.
const KeyCase kUs[] = {
    {"a", SDL_SCANCODE_A, SDLK_a, 0, T},
    {"Shift+a", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, T},
    {"2", SDL_SCANCODE_2, SDLK_2, 0, T},
    {"Ctrl+A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, K, 1, 30},
    {"Ctrl+S", SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL, K, 19, 31},
    {"Ctrl+Shift+D", SDL_SCANCODE_D, SDLK_d, KMOD_LCTRL | KMOD_LSHIFT, K, 4, 32},
    {"Ctrl+Z", SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL, K, 26, 44},
    {"Ctrl+2 gives nothing", SDL_SCANCODE_2, SDLK_2, KMOD_LCTRL, KeyAction::ignored},
    {"Alt+A", SDL_SCANCODE_A, SDLK_a, KMOD_LALT, K, 0, 30},
    {"Alt+1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, K, 0, 120},
    {"Alt+=", SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_LALT, K, 0, 131},
    {"Ctrl+Alt+A gives nothing", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL | KMOD_LALT, KeyAction::ignored},
    {"right Alt+A is the layout's", SDL_SCANCODE_A, SDLK_a, KMOD_RALT, T},
};

// AZERTY: the letters A, Q, Z, W and M sit where the US keyboard has Q, A,
// W, Z and ';'; the digit row types é, è, ç, à unshifted.
const KeyCase kAzerty[] = {
    {"a", SDL_SCANCODE_Q, SDLK_a, 0, T},
    {"é", SDL_SCANCODE_2, 0xE9, 0, T},
    {"è", SDL_SCANCODE_7, 0xE8, 0, T},
    {"ç", SDL_SCANCODE_9, 0xE7, 0, T},
    {"à", SDL_SCANCODE_0, 0xE0, 0, T},
    {"ù", SDL_SCANCODE_APOSTROPHE, 0xF9, 0, T},
    {"AltGr+z gives «", SDL_SCANCODE_W, SDLK_z, KMOD_RALT, T},
    {"the key beside left Shift", SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, 0, T},
    {"Ctrl+A", SDL_SCANCODE_Q, SDLK_a, KMOD_LCTRL, K, 1, 16},
    {"Ctrl+Q", SDL_SCANCODE_A, SDLK_q, KMOD_LCTRL, K, 17, 30},
    {"Ctrl+Z", SDL_SCANCODE_W, SDLK_z, KMOD_LCTRL, K, 26, 17},
    {"Ctrl+W", SDL_SCANCODE_Z, SDLK_w, KMOD_LCTRL, K, 23, 44},
    {"Ctrl+M", SDL_SCANCODE_SEMICOLON, SDLK_m, KMOD_LCTRL, K, 13, 39},
    {"Ctrl+S", SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL, K, 19, 31},
    {"Ctrl+é gives nothing", SDL_SCANCODE_2, 0xE9, KMOD_LCTRL, KeyAction::ignored},
    {"Alt+A", SDL_SCANCODE_Q, SDLK_a, KMOD_LALT, K, 0, 16},
    {"Alt+& (the 1 key)", SDL_SCANCODE_1, SDLK_AMPERSAND, KMOD_LALT, K, 0, 120},
    {"Alt+<", SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, KMOD_LALT, K, 0, 86},
};

// The function keys run in blocks of ten: F1 to F10 start at 59, with Shift at 84, with Ctrl at 94
// and with Alt at 104, so Ctrl+F2 is 95 and Alt+F10 is 113. F12 lies outside the blocks, at 134.
// On the keypad, Shift undoes Num Lock: keypad 8 is then Up, scan code 72, and not text.
TEST(SdlKeyMapping, KeysOfEveryLayout) {
  for (const KeyCase& c : kLayoutFree) expectMapping(c);
}
TEST(SdlKeyMapping, UsLayout) {
  for (const KeyCase& c : kUs) expectMapping(c);
}
// The character must follow the layout's symbol and the scan code the physical key. Ctrl+A on
// AZERTY gives character 1 with scan code 16, that of the US Q key; taking both from the position
// would give Ctrl+Q, and both from the symbol would give scan code 30.
TEST(SdlKeyMapping, FrenchAzertyLayout) {
  for (const KeyCase& c : kAzerty) expectMapping(c);
}

// One character of text may give several keystrokes or none: the euro sign becomes E, U, R and the
// snowman is dropped without ending the text, so the b after it still arrives.
TEST(SdlKeyMapping, TextBecomesCodePage437) {
  struct {
    const char* text;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"a", {'a'}},
      {"é", {130}},
      {"àâçèéêëîïôöùûü", {133, 131, 135, 138, 130, 136, 137, 140, 139, 147, 148, 151, 150, 129}},
      {"ÇÉÄÖÜ", {128, 144, 142, 153, 154}},
      {"«»", {174, 175}},
      {"œ€", {'o', 'e', 'E', 'U', 'R'}},  // written as code page 437 has them
      {"a☃b", {'a', 'b'}},                // nothing stands for it
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> got;
    for (Keystroke k : keystrokesForText(c.text)) {
      got.push_back(k.character);
      // Text does not tell which key typed it, so its keystrokes carry scan code 0.
      EXPECT_EQ(k.scan, 0);
    }
    // Comparing the whole list also catches a byte too many, one missing or a changed order.
    EXPECT_EQ(got, c.bytes) << c.text;
  }
}

// Builds a key event as SDL would deliver it; mod holds the modifiers in force at that event, not
// just the key pressed.
SDL_Event key(uint32_t type, SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}
SDL_Event down(SDL_Scancode sc, SDL_Keycode sym, uint16_t mod = 0) { return key(SDL_KEYDOWN, sc, sym, mod); }
SDL_Event up(SDL_Scancode sc, SDL_Keycode sym, uint16_t mod = 0) { return key(SDL_KEYUP, sc, sym, mod); }
SDL_Event text(const char* t) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event holds the text in a fixed array, so snprintf cuts what does not fit and still ends
  // it with a zero.
  std::snprintf(e.text.text, sizeof e.text.text, "%s", t);
  return e;
}

// One translator takes the whole sequence, because the digits typed under Alt and the text to be
// dropped depend on earlier events. Each call starts with a new one, so no sequence affects the
// next.
std::vector<Keystroke> translate(const std::vector<SDL_Event>& events) {
  KeyEvents translator;
  std::deque<Keystroke> out;
  for (const SDL_Event& e : events) translator.take(e, out);
  return {out.begin(), out.end()};
}

// Both values are compared as integers, so 'a' and 130 can be given alike. The empty description
// lets gmock write one from the matcher's name and its values.
MATCHER_P2(IsKey, character, scan, "") { return arg.character == character && arg.scan == scan; }

const uint16_t kAlt = KMOD_LALT, kNum = KMOD_NUM;
SDL_Event altDown() { return down(SDL_SCANCODE_LALT, SDLK_LALT, kAlt); }
// The modifiers are 0 here, as Alt is no longer held once it is released; the end of a number must
// be seen from the key going up.
SDL_Event altUp() { return up(SDL_SCANCODE_LALT, SDLK_LALT); }
// The symbol is keypad 0 whichever digit is pressed, so the digit can come only from the scancode.
SDL_Event pad(SDL_Scancode sc) { return down(sc, SDLK_KP_0, kAlt | kNum); }

TEST(SdlKeyEvents, AltWithKeypadDigitsGivesTheByteOnRelease) {
  using testing::ElementsAre;
  using testing::IsEmpty;
  // Num Lock on: each digit also comes as text, which Alt keeps out.
  EXPECT_THAT(translate({altDown(), pad(SDL_SCANCODE_KP_1), text("1"), pad(SDL_SCANCODE_KP_3), text("3"),
                         pad(SDL_SCANCODE_KP_0), text("0"), altUp()}),
              ElementsAre(IsKey(130, 0)));
  EXPECT_THAT(translate({altDown(), pad(SDL_SCANCODE_KP_2), pad(SDL_SCANCODE_KP_0), pad(SDL_SCANCODE_KP_0), altUp()}),
              ElementsAre(IsKey(200, 0)));
  // The number is kept modulo 256; 0 gives nothing.
  EXPECT_THAT(translate({altDown(), pad(SDL_SCANCODE_KP_3), pad(SDL_SCANCODE_KP_2), pad(SDL_SCANCODE_KP_1), altUp()}),
              ElementsAre(IsKey(65, 0)));
  // 256 leaves 0 after the modulo, which must give no keystroke rather than one with character 0
  // and scan code 0.
  EXPECT_THAT(translate({altDown(), pad(SDL_SCANCODE_KP_2), pad(SDL_SCANCODE_KP_5), pad(SDL_SCANCODE_KP_6), altUp()}),
              IsEmpty());
  // Pressing Alt alone must not send the 0 that an empty number would hold.
  EXPECT_THAT(translate({altDown(), altUp()}), IsEmpty());
  // Each press of Alt starts a new number.
  EXPECT_THAT(translate({altDown(), pad(SDL_SCANCODE_KP_6), pad(SDL_SCANCODE_KP_5), altUp(), altDown(),
                         pad(SDL_SCANCODE_KP_6), pad(SDL_SCANCODE_KP_6), altUp()}),
              ElementsAre(IsKey(65, 0), IsKey(66, 0)));
}

TEST(SdlKeyEvents, TextArrivesUnlessTheKeyGaveItsOwnKeystroke) {
  using testing::ElementsAre;
  // The key press maps to text and adds nothing itself; if it did, the letter would be typed
  // twice.
  EXPECT_THAT(translate({down(SDL_SCANCODE_A, SDLK_a), text("a"), up(SDL_SCANCODE_A, SDLK_a)}),
              ElementsAre(IsKey('a', 0)));
  // A character of the layout with no key of its own (a dead key's result,
  // an input method) comes as text alone.
  EXPECT_THAT(translate({down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), text("É")}), ElementsAre(IsKey(144, 0)));
  // Ctrl+S has already given 19 with scan code 31, so the "s" that follows must be dropped.
  EXPECT_THAT(translate({down(SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL), text("s"), up(SDL_SCANCODE_S, SDLK_s)}),
              ElementsAre(IsKey(19, 31)));
  // Alt was used with a letter and no digits, so its release adds nothing after the keystroke of
  // Alt+X.
  EXPECT_THAT(translate({down(SDL_SCANCODE_X, SDLK_x, kAlt), text("x"), up(SDL_SCANCODE_X, SDLK_x), altUp()}),
              ElementsAre(IsKey(0, 45)));
  // Ctrl+é gives no keystroke, yet its text must be dropped as well. The dropping ends with the
  // key's release at the latest: the "è" after it arrives as 138.
  EXPECT_THAT(translate({down(SDL_SCANCODE_2, 0xE9, KMOD_LCTRL), text("é"), up(SDL_SCANCODE_2, 0xE9), text("è")}),
              ElementsAre(IsKey(138, 0)));
  // These keys bring no text event, so they must give their keystrokes on the press; the release
  // of F5 adds none.
  EXPECT_THAT(translate({down(SDL_SCANCODE_F5, SDLK_F5), up(SDL_SCANCODE_F5, SDLK_F5),
                         down(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)}),
              ElementsAre(IsKey(0, 63), IsKey(8, 14)));
}

}  // namespace
