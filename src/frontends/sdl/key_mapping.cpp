#include "frontends/sdl/key_mapping.h"

#include "convert/cp437.h"
#include "frontends/host/pasted_text.h"

namespace {

// An editing or function key's keystrokes, plain and with Shift, Ctrl or
// Alt held (the BIOS's extended codes).
struct SpecialKey {
  SDL_Scancode scancode;
  Keystroke plain, shift, ctrl, alt;
};

constexpr Keystroke ext(uint8_t scan) { return {0, scan}; }

constexpr SpecialKey kSpecialKeys[] = {
    {SDL_SCANCODE_ESCAPE, {27, 1}, {27, 1}, {27, 1}, ext(1)},
    {SDL_SCANCODE_BACKSPACE, {8, 14}, {8, 14}, {127, 14}, ext(14)},
    {SDL_SCANCODE_TAB, {9, 15}, ext(15), ext(148), ext(165)},
    {SDL_SCANCODE_RETURN, {13, 28}, {13, 28}, {10, 28}, ext(28)},
    {SDL_SCANCODE_KP_ENTER, {13, 28}, {13, 28}, {10, 28}, ext(166)},
    {SDL_SCANCODE_UP, ext(72), ext(72), ext(141), ext(152)},
    {SDL_SCANCODE_DOWN, ext(80), ext(80), ext(145), ext(160)},
    {SDL_SCANCODE_LEFT, ext(75), ext(75), ext(115), ext(155)},
    {SDL_SCANCODE_RIGHT, ext(77), ext(77), ext(116), ext(157)},
    {SDL_SCANCODE_HOME, ext(71), ext(71), ext(119), ext(151)},
    {SDL_SCANCODE_END, ext(79), ext(79), ext(117), ext(159)},
    {SDL_SCANCODE_PAGEUP, ext(73), ext(73), ext(132), ext(153)},
    {SDL_SCANCODE_PAGEDOWN, ext(81), ext(81), ext(118), ext(161)},
    {SDL_SCANCODE_INSERT, ext(82), ext(82), ext(146), ext(162)},
    {SDL_SCANCODE_DELETE, ext(83), ext(83), ext(147), ext(163)},
    {SDL_SCANCODE_F12, ext(134), ext(136), ext(138), ext(140)},
};

// The numeric keypad's editing keys, used when Num Lock is off (or Shift
// inverts it); their index is the keypad digit, 10 the decimal point.
constexpr SDL_Scancode kKeypad[] = {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_3,
                                    SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_7,
                                    SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_9, SDL_SCANCODE_KP_PERIOD};
constexpr SDL_Scancode kKeypadEditing[] = {SDL_SCANCODE_INSERT, SDL_SCANCODE_END,  SDL_SCANCODE_DOWN,
                                           SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_UNKNOWN,
                                           SDL_SCANCODE_RIGHT, SDL_SCANCODE_HOME, SDL_SCANCODE_UP,
                                           SDL_SCANCODE_PAGEUP, SDL_SCANCODE_DELETE};

// Physical keys of the PC keyboard and their scan codes.
struct ScanPair {
  SDL_Scancode scancode;
  uint8_t scan;
};
constexpr ScanPair kScanCodes[] = {
    {SDL_SCANCODE_ESCAPE, 1},        {SDL_SCANCODE_1, 2},           {SDL_SCANCODE_2, 3},
    {SDL_SCANCODE_3, 4},             {SDL_SCANCODE_4, 5},           {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},             {SDL_SCANCODE_7, 8},           {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10},            {SDL_SCANCODE_0, 11},          {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},       {SDL_SCANCODE_BACKSPACE, 14},  {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16},            {SDL_SCANCODE_W, 17},          {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},            {SDL_SCANCODE_T, 20},          {SDL_SCANCODE_Y, 21},
    {SDL_SCANCODE_U, 22},            {SDL_SCANCODE_I, 23},          {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},            {SDL_SCANCODE_LEFTBRACKET, 26}, {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},       {SDL_SCANCODE_A, 30},          {SDL_SCANCODE_S, 31},
    {SDL_SCANCODE_D, 32},            {SDL_SCANCODE_F, 33},          {SDL_SCANCODE_G, 34},
    {SDL_SCANCODE_H, 35},            {SDL_SCANCODE_J, 36},          {SDL_SCANCODE_K, 37},
    {SDL_SCANCODE_L, 38},            {SDL_SCANCODE_SEMICOLON, 39},  {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41},        {SDL_SCANCODE_BACKSLASH, 43},  {SDL_SCANCODE_NONUSHASH, 43},
    {SDL_SCANCODE_Z, 44},            {SDL_SCANCODE_X, 45},          {SDL_SCANCODE_C, 46},
    {SDL_SCANCODE_V, 47},            {SDL_SCANCODE_B, 48},          {SDL_SCANCODE_N, 49},
    {SDL_SCANCODE_M, 50},            {SDL_SCANCODE_COMMA, 51},      {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},        {SDL_SCANCODE_KP_DIVIDE, 53},  {SDL_SCANCODE_KP_MULTIPLY, 55},
    {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_KP_7, 71},         {SDL_SCANCODE_KP_8, 72},       {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74},     {SDL_SCANCODE_KP_4, 75},       {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77},         {SDL_SCANCODE_KP_PLUS, 78},    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80},         {SDL_SCANCODE_KP_3, 81},       {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},    {SDL_SCANCODE_NONUSBACKSLASH, 86},
};

const SpecialKey* specialKey(SDL_Scancode scancode) {
  for (const SpecialKey& k : kSpecialKeys)
    if (k.scancode == scancode) return &k;
  return nullptr;
}

int keypadIndex(SDL_Scancode scancode) {
  for (int i = 0; i < 11; ++i)
    if (kKeypad[i] == scancode) return i;
  return -1;
}

KeyAction press(Keystroke k) { return {KeyAction::keystroke, k}; }

// An editing key or a function key, with the modifier that changes it;
// nothing for other keys.
std::optional<Keystroke> specialKeystroke(SDL_Scancode scancode, bool shift, bool ctrl, bool alt) {
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    uint8_t n = uint8_t(scancode - SDL_SCANCODE_F1);
    return ext(uint8_t(alt ? 104 + n : ctrl ? 94 + n : shift ? 84 + n : 59 + n));
  }
  const SpecialKey* k = specialKey(scancode);
  if (!k) return std::nullopt;
  return alt ? k->alt : ctrl ? k->ctrl : shift ? k->shift : k->plain;
}

}  // namespace

std::optional<uint8_t> pcScanCode(SDL_Scancode scancode) {
  for (const ScanPair& p : kScanCodes)
    if (p.scancode == scancode) return p.scan;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) return uint8_t(59 + (scancode - SDL_SCANCODE_F1));
  return std::nullopt;
}

KeyAction mapKey(SDL_Scancode scancode, SDL_Keycode sym, uint16_t modifiers) {
  if ((scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) || scancode == SDL_SCANCODE_MODE ||
      scancode == SDL_SCANCODE_CAPSLOCK || scancode == SDL_SCANCODE_NUMLOCKCLEAR || scancode == SDL_SCANCODE_SCROLLLOCK)
    return {KeyAction::modifier};
  bool shift = modifiers & KMOD_SHIFT;
  bool ctrl = modifiers & KMOD_CTRL;
  bool alt = modifiers & KMOD_LALT;
  bool numLock = modifiers & KMOD_NUM;

  int pad = keypadIndex(scancode);
  if (pad >= 0) {
    if (alt && pad < 10) return {KeyAction::keypadDigit, {}, uint8_t(pad)};
    // Shift inverts Num Lock, as on the PC.
    if (numLock != shift) return {KeyAction::text};
    if (auto k = specialKeystroke(kKeypadEditing[pad], false, ctrl, alt)) return press(*k);
    return press(ext(76));  // the keypad's 5, which edits nothing
  }
  if (auto k = specialKeystroke(scancode, shift, ctrl, alt)) return press(*k);

  std::optional<uint8_t> scan = pcScanCode(scancode);
  // A key the PC lacks may still give a character of the layout.
  if (!scan) return {ctrl || alt ? KeyAction::ignored : KeyAction::text};
  if (scancode == SDL_SCANCODE_SPACE && !ctrl) return alt ? press({' ', 57}) : KeyAction{KeyAction::text};
  if (alt && !ctrl) {
    // Alt with the digit row gives the codes 120-131, as the BIOS does.
    bool digitRow = *scan >= 2 && *scan <= 13;
    return press(ext(digitRow ? uint8_t(*scan + 118) : *scan));
  }
  if (ctrl && !alt) {
    if (sym >= SDLK_a && sym <= SDLK_z) return press({uint8_t(sym - SDLK_a + 1), *scan});
    return {KeyAction::ignored};
  }
  if (ctrl) return {KeyAction::ignored};
  return {KeyAction::text};
}

std::vector<Keystroke> keystrokesForText(const std::string& utf8Text) {
  std::vector<Keystroke> keys;
  for (char32_t u : decodeUtf8(utf8Text))
    for (Keystroke k : keystrokesForTypedCharacter(u)) keys.push_back(k);
  return keys;
}
