// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The source format of the help text and the dictionary the editor ships,
// and its conversion into a tree file (the editor's tree image format).
//
// The source is UTF-8 text, line by line:
//   # ...            a comment (in column 0)
//   root TITLE       the tree's name, space-padded to 7 (help) or 8 characters
//   entry TITLE      a topic or a word, at most 19 characters
//     text           a line of the entry's body, indented by two spaces; each
//                    line is a paragraph, an empty line between two lines of
//                    a body an empty paragraph
//   group A, B, C    (dictionary) a group of related words, each an entry;
//                    a word belongs to one group at most
//
// The file: the node table (the root, its children in source order, then
// each group's run, whose records share their texts with the words), then
// the texts (the root's first): title, NUL, body, NUL. A dictionary's
// bodies end with a line end, a help text's do not. Every character must be
// one the editor's keyboard can type (code page 437, 32 to 166), words are
// told apart as the dictionary editor does (ASCII letters in either case,
// trailing spaces aside), and the file must be shorter than the editor's
// area for it (5000 or 10000 bytes), so that it loads whole.
#pragma once

#include <stdexcept>
#include <string>

enum class TreeKind { help, dictionary };

// A source that breaks a rule above, with the line it concerns.
struct TreeSourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file's bytes.
std::string treeFromSource(const std::string& source, TreeKind kind);
