// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "tools/tree_source.h"

#include <cstdint>
#include <map>
#include <sstream>
#include <vector>

#include "app/memory_layout.h"
#include "convert/cp437.h"

namespace {

constexpr std::size_t kTitleCharacters = 19;
constexpr std::size_t kNodeSize = 6;
constexpr char kCarriageReturn = 13;

// What differs between the two tree files; Parser and encode branch on these values and otherwise
// share all code.
struct Kind {
  bool dictionary;
  std::size_t rootWidth;
  std::size_t areaSize;
  const char* defaultRoot;
};
constexpr Kind kHelp{false, 7, kHelpAreaSize, "AIDE"};
constexpr Kind kDictionary{true, 8, kDictionaryAreaSize, "DICO"};

using Bytes = std::string;  // code page 437

// The body lines carry no line ends; text() adds them. A group of -1 means none, otherwise it
// indexes Tree::groups.
struct Entry {
  Bytes title;
  std::vector<Bytes> lines;
  int group = -1;
};

// Groups refer to entries by index, so entries must keep their source order once a group names
// them.
struct Tree {
  Bytes root;
  std::vector<Entry> entries;
  std::vector<std::vector<std::size_t>> groups;  // entry indexes
};

TreeSourceError at(int line, const std::string& what) {
  return TreeSourceError("line " + std::to_string(line) + ": " + what);
}

// UTF-8 to code page 437, refusing what the editor's keyboard cannot type.
Bytes typable(const std::string& utf8Text, int line) {
  // Decoding reports bad UTF-8 through the flag, so it is tested before any character is used.
  bool valid = true;
  std::vector<char32_t> chars = decodeUtf8(utf8Text, &valid);
  if (!valid) throw at(line, "not UTF-8");
  Bytes out;
  for (char32_t u : chars) {
    auto b = unicodeToCp437(u);
    if (!b || *b < 32 || *b > 166)
      throw at(line, "a character the editor cannot type: U+" + std::to_string(unsigned(u)));
    out += char(*b);
  }
  return out;
}

std::string trimmed(const std::string& s) {
  std::size_t from = s.find_first_not_of(' '), to = s.find_last_not_of(' ');
  return from == std::string::npos ? std::string() : s.substr(from, to - from + 1);
}

// The length is checked after conversion, when each character is one byte: an accented letter
// counts once, though it takes two bytes in UTF-8.
Bytes title(const std::string& text, int line) {
  Bytes t = typable(trimmed(text), line);
  if (t.empty()) throw at(line, "an empty title");
  if (t.size() > kTitleCharacters) throw at(line, "a title longer than 19 characters");
  return t;
}

// The key under which words are compared: "Chat" and "CHAT" both give "CHAT", while accented
// letters stay as they are. The entry keeps its own spelling.
Bytes wordKey(const Bytes& title) {
  Bytes k = title;
  while (!k.empty() && k.back() == ' ') k.pop_back();
  for (char& ch : k)
    if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
  return k;
}

class Parser {
 public:
  explicit Parser(const Kind& kind) : kind_(kind) {}

  // Sorts lines by their first character. The root may stand anywhere or be absent, so its default
  // and its padding wait until the end: "AIDE" becomes four letters and three spaces.
  Tree parse(const std::string& source) {
    std::istringstream in(source);
    for (std::string l; std::getline(in, l);) {
      ++line_;
      if (!l.empty() && l.back() == '\r') l.pop_back();
      if (l.empty()) {
        ++blanks_;
      } else if (l[0] == ' ') {
        bodyLine(l);
      } else {
        // A comment or keyword drops the waiting empty lines, so those at the end of a body never
        // reach it.
        blanks_ = 0;
        if (l[0] != '#') keywordLine(l);
      }
    }
    if (tree_.root.empty()) tree_.root = kind_.defaultRoot;
    tree_.root.resize(kind_.rootWidth, ' ');
    return tree_;
  }

 private:
  void bodyLine(const std::string& l) {
    if (tree_.entries.empty()) throw at(line_, "a body line before any entry");
    if (l.size() < 2 || l[1] != ' ') throw at(line_, "a body line must be indented by two spaces");
    auto& lines = tree_.entries.back().lines;
    // Empty lines count only between two body lines; those before the first one are discarded. A
    // line of just two spaces still makes an empty paragraph, even at the start.
    if (!lines.empty()) lines.insert(lines.end(), blanks_, Bytes());
    lines.push_back(typable(l.substr(2), line_));
    blanks_ = 0;
  }

  void keywordLine(const std::string& l) {
    std::size_t space = l.find(' ');
    std::string keyword = l.substr(0, space), rest = space == std::string::npos ? "" : l.substr(space + 1);
    if (keyword == "root")
      root(rest);
    else if (keyword == "entry")
      entry(rest);
    else if (keyword == "group")
      group(rest);
    else
      throw at(line_, "\"" + keyword + "\" is neither root, entry nor group");
  }

  void root(const std::string& rest) {
    if (!tree_.root.empty()) throw at(line_, "a second root");
    tree_.root = typable(trimmed(rest), line_);
    if (tree_.root.empty() || tree_.root.size() > kind_.rootWidth)
      throw at(line_, "a root title of 1 to " + std::to_string(kind_.rootWidth) + " characters");
  }

  void entry(const std::string& rest) {
    Entry e{title(rest, line_), {}, -1};
    // The index stored is the one the entry gets from the push_back below, so this must run before
    // it. Help topics skip the check and may repeat.
    if (kind_.dictionary && !words_.emplace(wordKey(e.title), tree_.entries.size()).second)
      throw at(line_, "\"" + trimmed(rest) + "\" is in the dictionary already");
    tree_.entries.push_back(e);
  }

  // Looks names up in words_, so a group can only name entries above it.
  void group(const std::string& list) {
    if (!kind_.dictionary) throw at(line_, "a group in a help text");
    std::vector<std::size_t> members;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
      auto found = words_.find(wordKey(title(item, line_)));
      if (found == words_.end()) throw at(line_, "\"" + trimmed(item) + "\" is no entry above");
      Entry& e = tree_.entries[found->second];
      if (e.group >= 0) throw at(line_, "\"" + trimmed(item) + "\" has a group already");
      // Set at once, so that a word listed twice in the same group is refused too.
      e.group = int(tree_.groups.size());
      members.push_back(found->second);
    }
    tree_.groups.push_back(members);
  }

  const Kind& kind_;
  Tree tree_;
  std::map<Bytes, std::size_t> words_;
  int line_ = 0;
  std::size_t blanks_ = 0;  // empty lines waiting for a body line after them
};

// Low byte first. Only 16 bits are kept, which the size check at the end of encode makes enough.
void putWord(Bytes& out, std::size_t at, std::size_t value) {
  out[at] = char(value & 0xFF);
  out[at + 1] = char(value >> 8);
}

void putRecord(Bytes& out, std::size_t at, std::size_t text, std::size_t children, std::size_t count) {
  putWord(out, at, text);
  putWord(out, at + 2, children);
  putWord(out, at + 4, count);
}

// For lines A and B the body is A, CR, B, with another CR if finalLineEnd is set. Without lines it
// is empty either way.
Bytes text(const Bytes& title, const std::vector<Bytes>& lines, bool finalLineEnd) {
  Bytes t = title + '\0';
  for (std::size_t i = 0; i < lines.size(); ++i) {
    t += lines[i];
    if (i + 1 < lines.size() || finalLineEnd) t += kCarriageReturn;
  }
  return t + '\0';
}

// Sizes the node table first, because text offsets count from the start of the file. With three
// words and one group of two, the run starts at 4 * 6 = 24, the table has 6 records, and the
// root's text starts at 36.
Bytes encode(const Tree& tree, const Kind& kind) {
  std::size_t records = 1 + tree.entries.size();
  std::vector<std::size_t> groupRun;
  for (const auto& g : tree.groups) {
    groupRun.push_back(records * kNodeSize);
    records += g.size();
  }
  Bytes out(records * kNodeSize, '\0');
  out += text(tree.root, {}, false);
  std::vector<std::size_t> textAt;
  for (const Entry& e : tree.entries) {
    textAt.push_back(out.size());
    out += text(e.title, e.lines, kind.dictionary);
  }
  std::size_t n = tree.entries.size();
  putRecord(out, 0, records * kNodeSize, n ? kNodeSize : 0, n);
  for (std::size_t i = 0; i < n; ++i) {
    // A grouped word's children are its group's whole run, the word itself included.
    int g = tree.entries[i].group;
    putRecord(out, (1 + i) * kNodeSize, textAt[i], g < 0 ? 0 : groupRun[g], g < 0 ? 0 : tree.groups[g].size());
  }
  // Run records reuse the words' text offsets and have no children, so the tree ends there.
  for (std::size_t g = 0; g < tree.groups.size(); ++g)
    for (std::size_t k = 0; k < tree.groups[g].size(); ++k)
      putRecord(out, groupRun[g] + kNodeSize * k, textAt[tree.groups[g][k]], 0, 0);
  if (out.size() >= kind.areaSize)
    throw TreeSourceError("the tree takes " + std::to_string(out.size()) + " bytes; the editor's area loads at most " +
                          std::to_string(kind.areaSize - 1));
  return out;
}

}  // namespace

std::string treeFromSource(const std::string& source, TreeKind kind) {
  const Kind& k = kind == TreeKind::help ? kHelp : kDictionary;
  return encode(Parser(k).parse(source), k);
}
