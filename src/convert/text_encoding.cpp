// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "convert/text_encoding.h"

#if __has_include(<iconv.h>)
#include <iconv.h>
// With this set, decodeWithIconv exists and knownToIconv asks the library. Without it, a name
// outside the alias table is refused.
#define HAVE_ICONV 1
#endif

#include <array>
#include <cctype>
#include <cerrno>

#include "convert/cp437.h"

namespace {

using UpperHalf = std::array<char16_t, 128>;

// Code page 850: code page 437 with the Greek letters, the mathematical
// signs and half of the frame pieces given up for accented capitals and
// other Latin letters.
constexpr UpperHalf kCp850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Each byte of ISO-8859-1 equals its code point, so slot 0 holds U+0080 and slot 127 U+00FF.
// windows1252() and latin9() start from this table and overwrite what differs.
constexpr UpperHalf latin1() {
  UpperHalf t{};
  for (int i = 0; i < 128; ++i) t[size_t(i)] = char16_t(0x80 + i);
  return t;
}

// Its upper half as the screen shows it; every character there is below
// U+10000.
UpperHalf cp437() {
  UpperHalf t{};
  for (int i = 0; i < 128; ++i) t[size_t(i)] = char16_t(cp437ToUnicode(uint8_t(0x80 + i)));
  return t;
}

// Windows-1252: ISO-8859-1 with printing characters in place of most of the
// controls 128-159. Its five unused bytes are read as those controls.
constexpr UpperHalf windows1252() {
  UpperHalf t = latin1();
  constexpr char16_t kC1[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  // Only bytes 0x80 to 0x9F change; from slot 32 (byte 0xA0) on, the ISO-8859-1 values stay.
  for (int i = 0; i < 32; ++i) t[size_t(i)] = kC1[i];
  return t;
}

// ISO-8859-15: ISO-8859-1 with the euro and the French and Finnish letters
// it lacked in place of eight signs.
constexpr UpperHalf latin9() {
  UpperHalf t = latin1();
  // A slot is the byte less 0x80: byte 0xA4 is slot 36 and becomes the euro, U+20AC.
  t[0xA4 - 0x80] = 0x20AC;
  t[0xA6 - 0x80] = 0x0160;
  t[0xA8 - 0x80] = 0x0161;
  t[0xB4 - 0x80] = 0x017D;
  t[0xB8 - 0x80] = 0x017E;
  t[0xBC - 0x80] = 0x0152;
  t[0xBD - 0x80] = 0x0153;
  t[0xBE - 0x80] = 0x0178;
  return t;
}

// The name must be spelled exactly as encodingNamed returns it, because readText compares the two
// as they stand.
struct SingleByte {
  const char* name;
  UpperHalf upper;
};

// guessSingleByte looks at the first kGuesses rows only, so a row's place decides whether it is a
// candidate and how it fares in a tie. ISO-8859-1 stands last, outside the guesses, and is used
// only when named.
const SingleByte kSingleBytes[] = {
    {"CP437", cp437()},        {"CP850", kCp850},        {"WINDOWS-1252", windows1252()},
    {"ISO-8859-15", latin9()}, {"ISO-8859-1", latin1()},
};
// The guesses, in the order that wins a tie: the programs' own code page
// first, and Windows-1252 before the ISO set it extends.
constexpr int kGuesses = 4;

// Cannot fail, since every byte has a value: ASCII is copied as it is and the rest goes through
// the table. Under CP850, byte 0x82 is slot 2, U+00E9, written as the two bytes C3 A9.
std::string decodeSingleByte(std::string_view bytes, const UpperHalf& upper) {
  std::string out;
  // Room for some bytes that grow in UTF-8; the string still grows by itself when more do.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) {
    auto b = uint8_t(ch);
    if (b < 128)
      out += ch;
    else
      out += utf8(upper[b - 128]);
  }
  return out;
}

// How much a character read from a byte above 127 looks like a French
// text's: its small accented letters most, the capitals and the
// typographic signs less; frame pieces are neutral (DOS texts draw boxes),
// controls, Greek and mathematical signs unlikely.
int plausibility(char32_t u) {
  static constexpr std::u32string_view kSmallLetters = U"àâäçéèêëîïôöùûüÿœæ";
  static constexpr std::u32string_view kCapitalsAndSigns = U"ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ’‘“”«»–—…€°§\u00A0";
  if (kSmallLetters.find(u) != kSmallLetters.npos) return 3;
  if (kCapitalsAndSigns.find(u) != kCapitalsAndSigns.npos) return 1;
  bool unlikely = (u >= 0x80 && u < 0xA0)          // controls
                  || (u >= 0x370 && u < 0x400)     // Greek
                  || (u >= 0x2200 && u < 0x2400);  // mathematical and technical signs
  return unlikely ? -3 : 0;
}

// Adds up the plausibility of the bytes above 127 under each candidate and takes the highest sum.
// For 0x82 0x8A, CP437 and CP850 both read "éè" and score 6, Windows-1252 scores 0 and
// ISO-8859-15, which sees two controls, -6; CP437 wins as the earlier row. With no byte above 127
// all sums stay 0 and the answer is CP437.
const char* guessSingleByte(std::string_view bytes) {
  long scores[kGuesses] = {};
  for (char ch : bytes) {
    auto b = uint8_t(ch);
    if (b < 128) continue;
    for (int k = 0; k < kGuesses; ++k) scores[k] += plausibility(kSingleBytes[k].upper[b - 128]);
  }
  int best = 0;
  // The strict comparison keeps the earlier row on equal sums. A lone 0xE9 is é, worth 3, in both
  // Windows-1252 and ISO-8859-15, and so is read as Windows-1252.
  for (int k = 1; k < kGuesses; ++k)
    if (scores[k] > scores[best]) best = k;
  return kSingleBytes[best].name;
}

// Offsets count from 0 in the code and from 1 in messages.
std::string placeOf(size_t offset) { return "byte " + std::to_string(offset + 1); }

std::optional<std::string> decodeUtf16(std::string_view bytes, bool bigEndian, std::string& error) {
  // Checked before any unit is read: unit() takes two bytes at a time and would run past the end
  // on an odd length.
  if (bytes.size() % 2) {
    error = "an odd number of bytes is no UTF-16";
    return std::nullopt;
  }
  auto unit = [&](size_t i) {
    auto a = uint8_t(bytes[i]), b = uint8_t(bytes[i + 1]);
    return char32_t(bigEndian ? a << 8 | b : b << 8 | a);
  };
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    char32_t u = unit(i);
    // A high surrogate counts only with a low one right behind it; i + 3 < size makes sure that
    // all four bytes are there before unit(i + 2) looks at them.
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
      // Each surrogate carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      // The extra step of 2 then passes over the low half.
      u = 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (u >= 0xD800 && u < 0xE000) {
      // Reached by a low surrogate on its own, or by a high one at the end or before anything but
      // a low one.
      error = "no UTF-16 at " + placeOf(i);
      return std::nullopt;
    }
    out += utf8(u);
  }
  return out;
}

#ifdef HAVE_ICONV
// Converts in as many runs as the output buffer needs. The descriptor must be closed on every way
// out once iconv_open has succeeded.
std::optional<std::string> decodeWithIconv(std::string_view bytes, const std::string& encoding, std::string& error) {
  iconv_t cd = iconv_open("UTF-8", encoding.c_str());
  if (cd == iconv_t(-1)) {
    error = "the encoding " + encoding + " is not known";
    return std::nullopt;
  }
  std::string out(bytes.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size(), done = 0;
  while (inLeft > 0) {
    // Worked out anew each time, since a resize may move the buffer; `done` is an offset and stays
    // true.
    char* at = out.data() + done;
    size_t outLeft = out.size() - done;
    size_t r = iconv(cd, &in, &inLeft, &at, &outLeft);
    done = size_t(at - out.data());
    if (r != size_t(-1)) break;
    // The output is full, not the input wrong: iconv has moved `in` and `inLeft` past what it
    // converted, so the next run goes on from there in a buffer twice as large.
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    iconv_close(cd);
    // Bytes that are no character, or a character cut off at the end. What iconv left unread
    // starts at the offending one.
    error = "no " + encoding + " at " + placeOf(bytes.size() - inLeft);
    return std::nullopt;
  }
  iconv_close(cd);
  out.resize(done);
  return out;
}
#endif

// Opens a conversion only to see whether the name is accepted, then closes it.
bool knownToIconv([[maybe_unused]] const std::string& name) {
#ifdef HAVE_ICONV
  iconv_t cd = iconv_open("UTF-8", name.c_str());
  if (cd == iconv_t(-1)) return false;
  iconv_close(cd);
  return true;
#else
  return false;
#endif
}

}  // namespace

// Case, hyphens, underscores and spaces do not count for the aliases: "iso_8859-15" becomes
// "ISO885915" and gives "ISO-8859-15". The aliases come before iconv, so these encodings get the
// names that readText tests for.
std::optional<std::string> encodingNamed(std::string_view name) {
  std::string key;
  // The cast matters: toupper is undefined for a negative char.
  for (char c : name)
    if (c != '-' && c != '_' && c != ' ') key += char(std::toupper(static_cast<unsigned char>(c)));
  static const std::pair<const char*, const char*> kAliases[] = {
      {"CP437", "CP437"},
      {"IBM437", "CP437"},
      {"437", "CP437"},
      {"CP850", "CP850"},
      {"IBM850", "CP850"},
      {"850", "CP850"},
      {"WINDOWS1252", "WINDOWS-1252"},
      {"CP1252", "WINDOWS-1252"},
      {"ISO88591", "ISO-8859-1"},
      {"LATIN1", "ISO-8859-1"},
      {"ISO885915", "ISO-8859-15"},
      {"LATIN9", "ISO-8859-15"},
      {"UTF8", "UTF-8"},
      {"UTF16", "UTF-16"},
      {"UTF16LE", "UTF-16LE"},
      {"UTF16BE", "UTF-16BE"},
  };
  for (const auto& [alias, canonical] : kAliases)
    if (key == alias) return std::string(canonical);
  std::string given(name);
  // iconv gets the name as the user wrote it, not the stripped key, because its names may need
  // their punctuation.
  if (!given.empty() && knownToIconv(given)) return given;
  return std::nullopt;
}

// Tries the tables first, then UTF-8 and UTF-16, and leaves any other name to iconv. `how` is set
// to given here; readTextOfAnyEncoding overwrites it.
std::optional<ReadText> readText(std::string_view bytes, const std::string& encoding, std::string& error) {
  ReadText text{{}, encoding, ReadText::given};
  for (const SingleByte& s : kSingleBytes)
    if (encoding == s.name) {
      text.utf8 = decodeSingleByte(bytes, s.upper);
      return text;
    }
  std::optional<std::string> utf8Text;
  if (encoding == "UTF-8") {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    for (size_t i = 0; i < bytes.size();) {
      // Kept for the message, as nextUtf8 moves i.
      size_t at = i;
      if (!nextUtf8(bytes, i)) {
        error = "not UTF-8 at " + placeOf(at);
        return std::nullopt;
      }
    }
    utf8Text = std::string(bytes);
  } else if (encoding == "UTF-16" || encoding == "UTF-16LE" || encoding == "UTF-16BE") {
    bool big = encoding == "UTF-16BE";
    // Only plain "UTF-16" looks for a mark and drops it. Under the LE and BE names the order is
    // settled, and a leading U+FEFF stays in the text as a character.
    if (encoding == "UTF-16" && (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")) {
      big = bytes[0] == '\xFE';
      bytes.remove_prefix(2);
    } else if (encoding == "UTF-16") {
      big = true;  // without its mark UTF-16 is big-endian
    }
    utf8Text = decodeUtf16(bytes, big, error);
  } else {
#ifdef HAVE_ICONV
    utf8Text = decodeWithIconv(bytes, encoding, error);
#else
    error = "the encoding " + encoding + " is not known here";
#endif
  }
  if (!utf8Text) return std::nullopt;
  text.utf8 = std::move(*utf8Text);
  return text;
}

std::optional<std::string> markedEncoding(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return "UTF-8";
  // Both marks give plain "UTF-16", because readText then finds the byte order from the mark
  // itself.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return "UTF-16";
  return std::nullopt;
}

// Each attempt runs only if the one before failed. A file that starts with FF FE but has an odd
// length fails as UTF-16, then as UTF-8, and ends as a guess.
ReadText readTextOfAnyEncoding(std::string_view bytes) {
  std::string error;
  auto as = [&](const char* encoding, ReadText::How how) -> std::optional<ReadText> {
    std::optional<ReadText> text = readText(bytes, encoding, error);
    if (text) text->how = how;
    return text;
  };
  std::optional<ReadText> text;
  if (auto marked = markedEncoding(bytes)) text = as(marked->c_str(), ReadText::byteOrderMark);
  if (!text) text = as("UTF-8", ReadText::validUtf8);
  if (!text) text = as(guessSingleByte(bytes), ReadText::guessed);
  // Never empty: the guess is a name from kSingleBytes, and decoding by those tables cannot fail.
  return *text;
}
