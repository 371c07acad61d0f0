// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/terminal/terminal_charset.h"

#include <langinfo.h>

#include <bit>
#include <cctype>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cwchar>

#include "convert/cp437.h"
#include "convert/transliteration.h"

namespace {

// The ASCII stand-in of each character of code page 437 that is no ASCII
// character: bytes 0-31 (their graphic shapes), then 128-255.
constexpr char kLowStandIns[33] = " oo*****#o#oodd*><|!PS-|^v><L-^v";
constexpr char kHighStandIns[129] =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--?"
    "?!<>"
    ".:#|++++++|+++++"
    "++++-++++++++-++"
    "+++++++++++#####"
    "asGpSsutFOOd8fen"
    "=+><()/~o..vn2# ";
constexpr char kHouseStandIn = '^';  // byte 127

constexpr char32_t kBrailleBlank = 0x2800;

char32_t asciiStandIn(char32_t u) {
  if (u < 128) return u;
  if (u >= kBrailleBlank && u <= kBrailleBlank + 0xFF) {
    // Each of the eight low bits is one dot: U+2807 has three and gives ':', U+28FF has eight and
    // gives '#'.
    int dots = std::popcount(unsigned(u - kBrailleBlank));
    return dots == 0 ? U' ' : dots <= 2 ? U'.' : dots <= 5 ? U':' : U'#';
  }
  // The last index, byte - 128, relies on unicodeToCp437 giving no byte from 32 to 126 for a
  // character beyond ASCII.
  if (auto b = unicodeToCp437(u))
    return *b < 32 ? kLowStandIns[*b] : *b == 127 ? kHouseStandIn : kHighStandIns[*b - 128];
  // A cell holds one character, so a longer transliteration such as oe for œ ends as '?' here;
  // line() writes it out in full.
  if (auto plain = transliterate(u); plain && plain->size() == 1) return char32_t((*plain)[0]);
  return U'?';
}

}  // namespace

// A failed iconv_open leaves iconv_t(-1) here, which has() takes as ASCII only and the destructor
// must not close.
TerminalCharset::TerminalCharset(const std::string& codeset) : toTerminal_(iconv_open(codeset.c_str(), "UTF-8")) {}

TerminalCharset::~TerminalCharset() {
  if (toTerminal_ != iconv_t(-1)) iconv_close(toTerminal_);
}

bool TerminalCharset::has(char32_t u) const {
  if (u < 128 || toTerminal_ == iconv_t(-1)) return u < 128;
  auto [it, fresh] = has_.emplace(u, false);
  if (fresh) {
    std::string in = utf8(u);
    char out[16];
    char* inAt = in.data();
    char* outAt = out;
    size_t inLeft = in.size(), outLeft = sizeof out;
    // Clears any shift state left by the character tried before, so that the answer kept for u
    // depends on u alone.
    iconv(toTerminal_, nullptr, nullptr, nullptr, nullptr);
    it->second = iconv(toTerminal_, &inAt, &inLeft, &outAt, &outLeft) != size_t(-1) && inLeft == 0;
  }
  return it->second;
}

char32_t TerminalCharset::shown(char32_t u) const { return has(u) ? u : asciiStandIn(u); }

std::string TerminalCharset::text(char32_t u) const {
  char32_t c = shown(u);
  if (c < 128) return std::string(1, char(c));
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  // wcrtomb encodes for the current LC_CTYPE, not for the constructor's codeset: the two agree
  // only if useTerminalLocale() has run and gave that codeset.
  size_t n = std::wcrtomb(bytes, wchar_t(c), &state);
  return n == size_t(-1) ? "?" : std::string(bytes, n);
}

std::wstring TerminalCharset::line(std::string_view utf8Text) const {
  std::wstring out;
  for (size_t i = 0; i < utf8Text.size();) {
    char32_t u = nextUtf8(utf8Text, i).value_or(U'?');
    auto plain = has(u) || unicodeToCp437(u) ? std::nullopt : transliterate(u);
    if (plain)
      out.append(plain->begin(), plain->end());
    else
      out += wchar_t(shown(u));
  }
  return out;
}

std::string useTerminalLocale() {
  // The environment's locale, as the C library chooses it.
  const char* name = nullptr;
  // The first variable set and not empty wins: an empty LC_ALL leaves the choice to LC_CTYPE, then
  // to LANG.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const char* value = std::getenv(variable); value && *value && !name) name = value;
  // Without a name setlocale is not tried: it would normally succeed with the C locale and so
  // bypass the UTF-8 default below.
  bool set = name && std::setlocale(LC_CTYPE, "");
  if (!set) {
    std::string wanted = name ? name : "UTF-8";
    for (char& c : wanted) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (wanted.find("utf-8") != std::string::npos || wanted.find("utf8") != std::string::npos)
      std::setlocale(LC_CTYPE, "C.UTF-8");
    else
      std::setlocale(LC_CTYPE, "C");
  }
  return nl_langinfo(CODESET);
}
