// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "convert/transliteration.h"

#include <algorithm>
#include <iterator>

namespace {

// An empty `to` means that the character is dropped, which is not the same as having no entry. The
// views point to string literals, so what transliterate returns stays valid for the whole run.
struct Entry {
  char32_t from;
  std::string_view to;
};

// Sorted by code point. Characters that code page 437 holds are not here,
// except the spaces that a text would keep as ordinary spaces.
constexpr Entry kTable[] = {
    {0x0009, " "},   {0x00A0, " "},  {0x00A4, "?"},   {0x00A6, "|"},   {0x00A8, "\""}, {0x00A9, "(c)"}, {0x00AD, ""},
    {0x00AE, "(R)"}, {0x00AF, "-"},  {0x00B3, "3"},   {0x00B4, "'"},   {0x00B8, ","},  {0x00B9, "1"},   {0x00BE, "3/4"},
    {0x00C0, "A"},   {0x00C1, "A"},  {0x00C2, "A"},   {0x00C3, "A"},   {0x00C8, "E"},  {0x00CA, "E"},   {0x00CB, "E"},
    {0x00CC, "I"},   {0x00CD, "I"},  {0x00CE, "I"},   {0x00CF, "I"},   {0x00D0, "D"},  {0x00D2, "O"},   {0x00D3, "O"},
    {0x00D4, "O"},   {0x00D5, "O"},  {0x00D7, "x"},   {0x00D8, "O"},   {0x00D9, "U"},  {0x00DA, "U"},   {0x00DB, "U"},
    {0x00DD, "Y"},   {0x00DE, "TH"}, {0x00E3, "a"},   {0x00F0, "d"},   {0x00F5, "o"},  {0x00F8, "o"},   {0x00FD, "y"},
    {0x00FE, "th"},  {0x0152, "OE"}, {0x0153, "oe"},  {0x0160, "S"},   {0x0161, "s"},  {0x0178, "Y"},   {0x017D, "Z"},
    {0x017E, "z"},   {0x02C6, "^"},  {0x02DC, "~"},   {0x2002, " "},   {0x2003, " "},  {0x2007, " "},   {0x2008, " "},
    {0x2009, " "},   {0x200A, " "},  {0x200B, ""},    {0x2010, "-"},   {0x2011, "-"},  {0x2012, "-"},   {0x2013, "-"},
    {0x2014, "-"},   {0x2015, "-"},  {0x2018, "'"},   {0x2019, "'"},   {0x201A, "'"},  {0x201B, "'"},   {0x201C, "\""},
    {0x201D, "\""},  {0x201E, "\""}, {0x201F, "\""},  {0x2026, "..."}, {0x202F, " "},  {0x2032, "'"},   {0x2033, "\""},
    {0x2039, "<"},   {0x203A, ">"},  {0x20AC, "EUR"}, {0x2122, "TM"},  {0x2212, "-"},  {0xFEFF, ""},
};

// A base letter and the combining accent that follows it, with the single code point that replaces
// both.
struct Composition {
  char32_t base, accent, letter;
};

// Grave, acute, circumflex, diaeresis and cedilla on the letters French
// writes with them.
constexpr Composition kCompositions[] = {
    {'A', 0x300, 0xC0}, {'A', 0x302, 0xC2}, {'A', 0x308, 0xC4}, {'C', 0x327, 0xC7}, {'E', 0x300, 0xC8},
    {'E', 0x301, 0xC9}, {'E', 0x302, 0xCA}, {'E', 0x308, 0xCB}, {'I', 0x302, 0xCE}, {'I', 0x308, 0xCF},
    {'O', 0x302, 0xD4}, {'O', 0x308, 0xD6}, {'U', 0x300, 0xD9}, {'U', 0x302, 0xDB}, {'U', 0x308, 0xDC},
    {'a', 0x300, 0xE0}, {'a', 0x301, 0xE1}, {'a', 0x302, 0xE2}, {'a', 0x308, 0xE4}, {'c', 0x327, 0xE7},
    {'e', 0x300, 0xE8}, {'e', 0x301, 0xE9}, {'e', 0x302, 0xEA}, {'e', 0x308, 0xEB}, {'i', 0x301, 0xED},
    {'i', 0x302, 0xEE}, {'i', 0x308, 0xEF}, {'n', 0x303, 0xF1}, {'o', 0x301, 0xF3}, {'o', 0x302, 0xF4},
    {'o', 0x308, 0xF6}, {'u', 0x300, 0xF9}, {'u', 0x301, 0xFA}, {'u', 0x302, 0xFB}, {'u', 0x308, 0xFC},
    {'y', 0x308, 0xFF},
};

// transliterate searches by halves and would miss entries in an unsorted table, so a misplaced one
// stops the build.
static_assert(std::is_sorted(std::begin(kTable), std::end(kTable),
                             [](const Entry& a, const Entry& b) { return a.from < b.from; }));

}  // namespace

// Finds the first entry not below `u`, which is a match only if it is equal. 0x0153 finds "oe";
// 'A' (0x41) lands on the entry for 0x00A0 and gives nothing.
std::optional<std::string_view> transliterate(char32_t u) {
  auto it =
      std::lower_bound(std::begin(kTable), std::end(kTable), u, [](const Entry& e, char32_t v) { return e.from < v; });
  // The end must be tested first: a `u` above 0xFEFF has no entry to look at.
  if (it == std::end(kTable) || it->from != u) return std::nullopt;
  return it->to;
}

// 'e' with 0x301 gives 0xE9, while 'e' with 0x303 is not listed and gives 0, which no entry uses
// as its letter. The result may still need transliterate: 'A' with 0x300 gives 0xC0, which kTable
// writes as "A".
char32_t composeAccent(char32_t base, char32_t accent) {
  for (const Composition& c : kCompositions)
    if (c.base == base && c.accent == accent) return c.letter;
  return 0;
}
