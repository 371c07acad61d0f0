// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The source format of the shipped help and dictionary and its conversion
// into tree files: the exact bytes of small trees, and the sources that are
// refused, among them those too large for the editor's areas.
#include "tools/tree_source.h"

#include <gtest/gtest.h>

namespace {

std::string bytes(std::initializer_list<int> list) {
  std::string b;
  for (int x : list) b += char(x);
  return b;
}

TEST(TreeSource, ADictionaryWithAGroup) {
  std::string file =
      treeFromSource("# c\nroot LEX\nentry été\n  a\n\n  b\nentry Eu\ngroup été, eu\n", TreeKind::dictionary);
  EXPECT_EQ(file, bytes({30,  0,   6,   0,   2,   0,                     // root: text at 30, children at 6, 2 of them
                         40,  0,   18,  0,   2,   0,                     // été: its group at 18, 2 words
                         50,  0,   18,  0,   2,   0,                     // Eu, in the same group
                         40,  0,   0,   0,   0,   0,                     // the group: été's text,
                         50,  0,   0,   0,   0,   0,                     // Eu's
                         'L', 'E', 'X', ' ', ' ', ' ', ' ', ' ', 0,  0,  // 8 characters
                         130, 't', 130, 0,   'a', 13,  13,  'b', 13, 0,  // a final line end
                         'E', 'u', 0,   0}));
}

TEST(TreeSource, AHelpText) {
  std::string file = treeFromSource("entry Touches\n  F1\n  F2\n\n", TreeKind::help);
  EXPECT_EQ(file, bytes({12,  0,   6,   0,   1,   0,   21,  0, 0,   0,   0,  0,  // root, one topic
                         'A', 'I', 'D', 'E', ' ', ' ', ' ', 0, 0,                // the default name, 7 wide
                         'T', 'o', 'u', 'c', 'h', 'e', 's', 0, 'F', '1', 13, 'F', '2', 0}))
      << "no final line end, no empty line at the end";
  EXPECT_EQ(treeFromSource("", TreeKind::help).size(), 6u + 9u) << "a root alone";
}

TEST(TreeSource, WhatIsRefused) {
  const struct {
    const char* what;
    TreeKind kind;
    std::string source;
  } cases[] = {
      {"an unknown keyword", TreeKind::help, "topic X\n"},
      {"a body before any entry", TreeKind::help, "  text\n"},
      {"a body indented by one space", TreeKind::help, "entry X\n text\n"},
      {"a title of 20 characters", TreeKind::help, "entry " + std::string(20, 'x') + "\n"},
      {"a character beyond 166", TreeKind::help, "entry X\n  \xC2\xBF\n"},
      {"a character outside code page 437", TreeKind::help, "entry \xE2\x82\xAC\n"},
      {"text that is not UTF-8", TreeKind::help, "entry \xFF\n"},
      {"a group in a help text", TreeKind::help, "entry X\ngroup X\n"},
      {"a root name too long", TreeKind::help, "root SECOURS1\n"},
      {"a word twice, case and spaces aside", TreeKind::dictionary, "entry chat\nentry CHAT \n"},
      {"a group of an unknown word", TreeKind::dictionary, "entry chat\ngroup chat, chien\n"},
      {"a word in two groups", TreeKind::dictionary, "entry chat\nentry chien\ngroup chat\ngroup chien, chat\n"},
      // Root 6 + 9 bytes, a topic 6 + 2 + its title and body.
      {"a help text of 5000 bytes", TreeKind::help, "entry X\n  " + std::string(5000 - 15 - 6 - 3, 'y') + "\n"},
      {"a dictionary of 10000 bytes", TreeKind::dictionary,
       "entry X\n  " + std::string(10000 - 16 - 6 - 4, 'y') + "\n"},
  };
  for (const auto& k : cases) EXPECT_THROW(treeFromSource(k.source, k.kind), TreeSourceError) << k.what;
  std::string largest = treeFromSource("entry X\n  " + std::string(4999 - 15 - 6 - 3, 'y') + "\n", TreeKind::help);
  EXPECT_EQ(largest.size(), 4999u) << "what loads whole into the help area";
}

}  // namespace
