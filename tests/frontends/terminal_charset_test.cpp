// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives the terminal's character set: what a cell shows and how a notice
// is written in UTF-8, Latin-1, Latin-9 and ASCII terminals.
#include "frontends/terminal/terminal_charset.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalCharset, CellsShowWhatTheEncodingHasAndAsciiForTheRest) {
  struct {
    const char* codeset;
    char32_t u, shown;
  } cases[] = {
      {"UTF-8", U'é', U'é'},
      {"UTF-8", U'╔', U'╔'},
      {"UTF-8", U'\u2847', U'\u2847'},
      {"ISO-8859-1", U'é', U'é'},
      {"ISO-8859-1", U'½', U'½'},
      {"ISO-8859-1", U'╔', U'+'},
      {"ISO-8859-1", U'═', U'-'},
      {"ISO-8859-1", U'│', U'|'},
      {"ISO-8859-1", U'░', U'.'},
      {"ISO-8859-1", U'►', U'>'},
      {"ISO-8859-15", U'é', U'é'},
      {"ISO-8859-15", U'½', U'?'},
      {"ANSI_X3.4-1968", U'é', U'e'},
      {"ANSI_X3.4-1968", U'Ç', U'C'},
      {"ANSI_X3.4-1968", U'║', U'|'},
      {"ANSI_X3.4-1968", U'█', U'#'},
      {"ANSI_X3.4-1968", U'A', U'A'},
      // Braille dots by how many are set.
      {"ANSI_X3.4-1968", U'\u2800', U' '},
      {"ANSI_X3.4-1968", U'\u2801', U'.'},
      {"ANSI_X3.4-1968", U'\u2847', U':'},
      {"ANSI_X3.4-1968", U'\u28FF', U'#'},
      // An encoding the system does not know is taken as ASCII.
      {"NO-SUCH-CODESET", U'é', U'e'},
  };
  for (const auto& c : cases) {
    TerminalCharset charset(c.codeset);
    EXPECT_EQ(charset.shown(c.u), c.shown) << c.codeset << " U+" << std::hex << unsigned(c.u);
  }
}

TEST(TerminalCharset, BrailleOnlyWhereTheEncodingHasIt) {
  EXPECT_TRUE(TerminalCharset("UTF-8").showsBraille());
  EXPECT_FALSE(TerminalCharset("ISO-8859-1").showsBraille());
  EXPECT_FALSE(TerminalCharset("ANSI_X3.4-1968").showsBraille());
}

TEST(TerminalCharset, NoticesAreTransliterated) {
  struct {
    const char* codeset;
    const char* line;
    const wchar_t* shown;
  } cases[] = {
      {"UTF-8", "Mémoire œuvre ═", L"Mémoire œuvre ═"},
      {"ISO-8859-1", "Mémoire œuvre ═ €", L"Mémoire oeuvre - EUR"},
      {"ISO-8859-15", "Mémoire œuvre €", L"Mémoire œuvre €"},
      {"ANSI_X3.4-1968", "Mémoire œuvre ’", L"Memoire oeuvre '"},
      {"ANSI_X3.4-1968", "bad \xFF byte", L"bad ? byte"},
  };
  for (const auto& c : cases) EXPECT_EQ(TerminalCharset(c.codeset).line(c.line), c.shown) << c.codeset;
}

}  // namespace
