// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/host_options.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// On a refused command line, options is empty and error says why.
struct Parsed {
  std::optional<HostOptions> options;
  std::string error;
};

// The program's name goes first, as in a real argv, so the arguments given start at index 1. The
// casts only fit the char** parameter: the strings are literals and must not be written to.
Parsed parse(std::initializer_list<const char*> args) {
  std::vector<char*> argv{const_cast<char*>("editeur")};
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  Parsed p;
  p.options = parseHostOptions(int(argv.size()), argv.data(), p.error);
  return p;
}

// Each case is refused with a message that must begin with the text given; whatever follows that
// text is not checked.
TEST(HostOptions, BadCommandLinesAreNamed) {
  struct Case {
    std::initializer_list<const char*> args;
    const char* error;
  };
  // Near misses stand side by side: --keys with nothing after it and with an empty value get the
  // same message, and --scale=10 is there because its first digit alone would be valid.
  for (const Case& c : std::initializer_list<Case>{
           {{"--bogus"}, "unknown option '--bogus'"},
           {{"--bogus=1"}, "unknown option '--bogus'"},
           {{"--keys"}, "--keys wants a value"},
           {{"--keys="}, "--keys wants a value"},
           {{"--fullscreen=yes"}, "--fullscreen takes no value"},
           {{"--help=1"}, "--help takes no value"},
           {{"--front=x11"}, "--front wants sdl, terminal or headless, not 'x11'"},
           {{"--scale=9"}, "--scale wants fit or a whole number from 1 to 8, not '9'"},
           {{"--scale=10"}, "--scale wants fit or a whole number from 1 to 8, not '10'"},
           {{"--drive=G=/tmp"}, "--drive wants X=FOLDER with X from A to F, not 'G=/tmp'"},
           {{"--drive=B"}, "--drive wants X=FOLDER with X from A to F, not 'B'"},
           {{"--paper=legal"}, "--paper wants letter or a4, not 'legal'"},
           {{"--front=headless"}, "--front=headless needs --keys=SCRIPT"},
           {{"A.TXT", "B.TXT"}, "one FILE at most ('A.TXT' and 'B.TXT' given)"},
       }) {
    Parsed p = parse(c.args);
    EXPECT_FALSE(p.options) << *c.args.begin();
    EXPECT_EQ(p.error.rfind(c.error, 0), 0u) << p.error;
  }
}

// Valid forms are mixed in one command line: values after a space or after an equals sign, flags
// without values, and a file name that looks like an option.
TEST(HostOptions, ValuesTakenInBothFormsAndTheDocumentAfterTheEnd) {
  // Headless is accepted here because --keys comes with it. In --drive=b=/data the value is
  // b=/data, and its letter is stored as a capital. After the bare --, --odd.txt is the document
  // and not an unknown option.
  Parsed p = parse({"--front", "headless", "--keys=K.txt", "--drive=b=/data", "--scale", "fit", "--aspect=square", "-h",
                    "--no-backup", "--", "--odd.txt"});
  ASSERT_TRUE(p.options) << p.error;
  const HostOptions& o = *p.options;
  EXPECT_EQ(o.front, "headless");
  EXPECT_EQ(o.keysPath, "K.txt");
  ASSERT_EQ(o.drives.size(), 1u);
  EXPECT_EQ(o.drives[0].first, 'B');
  EXPECT_EQ(o.drives[0].second, "/data");
  // Fit is stored as 0, outside the 1 to 8 of the whole-number scales.
  EXPECT_EQ(o.scale, 0);
  EXPECT_FALSE(o.exactAspect);
  EXPECT_TRUE(o.help);
  EXPECT_FALSE(o.backups);
  EXPECT_EQ(o.documentPath, "--odd.txt");
}

}  // namespace
