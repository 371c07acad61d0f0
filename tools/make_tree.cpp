// Converts the source of a help text or a dictionary (UTF-8 text) into the
// tree file the editor loads at start: secours.aid or lexique.dic.
//
//   make_tree help       SOURCE OUT
//   make_tree dictionary SOURCE OUT
//   make_tree selftest
//
// The source, line by line:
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
// one the editor's keyboard can type (code page 437, 32 to 166), and the
// file must be shorter than the editor's area for it (5000 or 10000 bytes),
// so that it loads whole. OUT is written beside its final name and renamed
// into place only when complete.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/memory_layout.h"
#include "frontends/host/cp437.h"

namespace {

constexpr std::size_t kTitleCharacters = 19;
constexpr std::uint16_t kNodeSize = 6;
constexpr std::uint8_t kCarriageReturn = 13;

struct Kind {
  bool dictionary;
  std::size_t rootWidth;
  std::size_t areaSize;
  const char* defaultRoot;
};
constexpr Kind kHelp{false, 7, kHelpAreaSize, "AIDE"};
constexpr Kind kDictionary{true, 8, kDictionaryAreaSize, "DICO"};

using Bytes = std::string;  // code page 437

struct Entry {
  Bytes title;
  std::vector<Bytes> lines;
  int group = -1;
};

struct Tree {
  Bytes root;
  std::vector<Entry> entries;
  std::vector<std::vector<std::size_t>> groups;  // entry indexes
};

// A failure with the source line it concerns.
struct Error {
  std::string text;
};

Error at(int line, const std::string& what) { return {"line " + std::to_string(line) + ": " + what}; }

// UTF-8 to code page 437, refusing what the editor's keyboard cannot type.
Bytes typable(const std::string& utf8Text, int line) {
  bool valid = true;
  std::vector<char32_t> chars = decodeUtf8(utf8Text, &valid);
  if (!valid) throw at(line, "not UTF-8");
  Bytes out;
  for (char32_t u : chars) {
    auto b = unicodeToCp437(u);
    if (!b || *b < 32 || *b > 166) throw at(line, "a character the editor cannot type: U+" + std::to_string(unsigned(u)));
    out += char(*b);
  }
  return out;
}

std::string trimmed(const std::string& s) {
  std::size_t from = s.find_first_not_of(' '), to = s.find_last_not_of(' ');
  return from == std::string::npos ? std::string() : s.substr(from, to - from + 1);
}

Bytes title(const std::string& text, int line) {
  Bytes t = typable(trimmed(text), line);
  if (t.empty()) throw at(line, "an empty title");
  if (t.size() > kTitleCharacters) throw at(line, "a title longer than 19 characters");
  return t;
}

// ASCII letters in either case and trailing spaces make no difference, as
// in the dictionary editor's check.
Bytes wordKey(const Bytes& title) {
  Bytes k = title;
  while (!k.empty() && k.back() == ' ') k.pop_back();
  for (char& ch : k)
    if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
  return k;
}

void addGroup(Tree& tree, const Kind& kind, const std::string& list, int line, const std::map<Bytes, std::size_t>& words) {
  if (!kind.dictionary) throw at(line, "a group in a help text");
  std::vector<std::size_t> members;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) {
    auto found = words.find(wordKey(title(item, line)));
    if (found == words.end()) throw at(line, "\"" + trimmed(item) + "\" is no entry above");
    Entry& e = tree.entries[found->second];
    if (e.group >= 0) throw at(line, "\"" + trimmed(item) + "\" has a group already");
    e.group = int(tree.groups.size());
    members.push_back(found->second);
  }
  if (members.empty()) throw at(line, "an empty group");
  tree.groups.push_back(members);
}

Tree parse(const std::string& source, const Kind& kind) {
  Tree tree;
  std::map<Bytes, std::size_t> words;
  std::istringstream in(source);
  int line = 0;
  std::size_t blanks = 0;  // empty lines waiting for a body line after them
  for (std::string l; std::getline(in, l);) {
    ++line;
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.empty()) {
      ++blanks;
      continue;
    }
    if (l[0] == '#') continue;
    if (l[0] == ' ') {
      if (tree.entries.empty()) throw at(line, "a body line before any entry");
      if (l.size() < 2 || l[1] != ' ') throw at(line, "a body line must be indented by two spaces");
      auto& lines = tree.entries.back().lines;
      if (!lines.empty()) lines.insert(lines.end(), blanks, Bytes());
      lines.push_back(typable(l.substr(2), line));
      blanks = 0;
      continue;
    }
    blanks = 0;
    std::size_t space = l.find(' ');
    std::string keyword = l.substr(0, space), rest = space == std::string::npos ? "" : l.substr(space + 1);
    if (keyword == "root") {
      if (!tree.root.empty()) throw at(line, "a second root");
      tree.root = typable(trimmed(rest), line);
      if (tree.root.empty() || tree.root.size() > kind.rootWidth) throw at(line, "a root title of 1 to " + std::to_string(kind.rootWidth) + " characters");
    } else if (keyword == "entry") {
      Entry e{title(rest, line), {}, -1};
      if (kind.dictionary && !words.emplace(wordKey(e.title), tree.entries.size()).second)
        throw at(line, "\"" + trimmed(rest) + "\" is in the dictionary already");
      tree.entries.push_back(e);
    } else if (keyword == "group") {
      addGroup(tree, kind, rest, line, words);
    } else {
      throw at(line, "\"" + keyword + "\" is neither root, entry nor group");
    }
  }
  if (tree.root.empty()) tree.root = kind.defaultRoot;
  tree.root.resize(kind.rootWidth, ' ');
  return tree;
}

void putWord(Bytes& out, std::size_t at, std::size_t value) {
  out[at] = char(value & 0xFF);
  out[at + 1] = char(value >> 8);
}

Bytes text(const Bytes& title, const std::vector<Bytes>& lines, bool finalLineEnd) {
  Bytes t = title + '\0';
  for (std::size_t i = 0; i < lines.size(); ++i) {
    t += lines[i];
    if (i + 1 < lines.size() || finalLineEnd) t += char(kCarriageReturn);
  }
  return t + '\0';
}

Bytes encode(const Tree& tree, const Kind& kind) {
  std::size_t records = 1 + tree.entries.size();
  std::vector<std::size_t> groupRun;
  for (const auto& g : tree.groups) {
    groupRun.push_back(records * kNodeSize);
    records += g.size();
  }
  Bytes out(records * kNodeSize, '\0');
  std::vector<std::size_t> textAt;
  out += text(tree.root, {}, false);
  for (const Entry& e : tree.entries) {
    textAt.push_back(out.size());
    out += text(e.title, e.lines, kind.dictionary);
  }
  putWord(out, 0, records * kNodeSize);
  if (!tree.entries.empty()) putWord(out, 2, kNodeSize), putWord(out, 4, tree.entries.size());
  for (std::size_t i = 0; i < tree.entries.size(); ++i) {
    std::size_t record = (1 + i) * kNodeSize;
    putWord(out, record, textAt[i]);
    if (int g = tree.entries[i].group; g >= 0) putWord(out, record + 2, groupRun[g]), putWord(out, record + 4, tree.groups[g].size());
  }
  for (std::size_t g = 0; g < tree.groups.size(); ++g)
    for (std::size_t k = 0; k < tree.groups[g].size(); ++k) putWord(out, groupRun[g] + kNodeSize * k, textAt[tree.groups[g][k]]);
  if (out.size() >= kind.areaSize)
    throw Error{"the tree takes " + std::to_string(out.size()) + " bytes; the editor's area loads at most " +
                std::to_string(kind.areaSize - 1)};
  return out;
}

Bytes convert(const std::string& source, const Kind& kind) { return encode(parse(source, kind), kind); }

std::string writeFile(const std::string& path, const Bytes& bytes) {
  std::string temp = path + ".tmp";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ec);
      return "cannot write " + temp;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (!ec) return {};
  std::filesystem::remove(temp, ec);
  return "cannot rename " + temp + " to " + path;
}

// ---------------------------------------------------------------------------
// Self-test

int selftest() {
  int failures = 0;
  auto expect = [&](bool ok, const std::string& what) {
    if (ok) return;
    ++failures;
    std::fprintf(stderr, "make_tree selftest: FAILED: %s\n", what.c_str());
  };
  auto bytes = [](std::initializer_list<int> list) {
    Bytes b;
    for (int x : list) b += char(x);
    return b;
  };
  // Root, two words (one with a two-line body), a group of both.
  Bytes dictionary = convert("# c\nroot LEX\nentry été\n  a\n\n  b\nentry Eu\ngroup été, eu\n", kDictionary);
  Bytes expectedDictionary = bytes({30, 0, 6, 0, 2, 0,     // root: text 30, children 6, count 2
                                    40, 0, 18, 0, 2, 0,    // été: group at 18, 2 words
                                    50, 0, 18, 0, 2, 0,    // Eu
                                    40, 0, 0, 0, 0, 0,     // the group: été,
                                    50, 0, 0, 0, 0, 0,     // Eu
                                    'L', 'E', 'X', ' ', ' ', ' ', ' ', ' ', 0, 0,
                                    130, 't', 130, 0, 'a', 13, 13, 'b', 13, 0,
                                    'E', 'u', 0, 0});
  expect(dictionary == expectedDictionary, "a dictionary with a group");
  Bytes help = convert("entry Touches\n  F1\n  F2\n", kHelp);
  expect(help == bytes({12, 0, 6, 0, 1, 0, 21, 0, 0, 0, 0, 0, 'A', 'I', 'D', 'E', ' ', ' ', ' ', 0, 0,
                        'T', 'o', 'u', 'c', 'h', 'e', 's', 0, 'F', '1', 13, 'F', '2', 0}),
         "a help text: no final line end, the default root");
  expect(convert("", kHelp).size() == 6 + 9, "an empty source gives a root alone");

  const struct {
    const char* what;
    const Kind& kind;
    std::string source;
  } refused[] = {
      {"an unknown keyword", kHelp, "topic X\n"},
      {"a body before any entry", kHelp, "  text\n"},
      {"a body indented by one space", kHelp, "entry X\n text\n"},
      {"a title of 20 characters", kHelp, "entry " + std::string(20, 'x') + "\n"},
      {"a character beyond 166", kHelp, "entry X\n  \xC2\xBF\n"},
      {"a character outside code page 437", kHelp, "entry \xE2\x82\xAC\n"},
      {"a group in a help text", kHelp, "entry X\ngroup X\n"},
      {"a word twice (case and spaces aside)", kDictionary, "entry chat\nentry CHAT \n"},
      {"a group of an unknown word", kDictionary, "entry chat\ngroup chat, chien\n"},
      {"a word in two groups", kDictionary, "entry chat\nentry chien\ngroup chat\ngroup chien, chat\n"},
      {"a root title too long", kHelp, "root SECOURS1\n"},
      {"a help text of 5000 bytes", kHelp, "entry X\n  " + std::string(5000 - 6 - 9 - 6 - 3, 'y') + "\n"},
      {"a dictionary of 10000 bytes", kDictionary, "entry X\n  " + std::string(10000 - 6 - 10 - 6 - 4, 'y') + "\n"},
  };
  for (const auto& r : refused) {
    bool thrown = false;
    try {
      convert(r.source, r.kind);
    } catch (const Error&) {
      thrown = true;
    }
    expect(thrown, r.what + std::string(" is refused"));
  }
  Bytes largest = convert("entry X\n  " + std::string(4999 - 6 - 9 - 6 - 3, 'y') + "\n", kHelp);
  expect(largest.size() == 4999, "a help text of 4999 bytes is taken");
  return failures == 0 ? 0 : 1;
}

int usage() {
  std::fprintf(stderr, "usage: make_tree help|dictionary SOURCE OUT\n       make_tree selftest\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "selftest") return selftest();
  if (args.size() != 3 || (args[0] != "help" && args[0] != "dictionary")) return usage();
  const Kind& kind = args[0] == "help" ? kHelp : kDictionary;
  std::ifstream in(args[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "make_tree: cannot read %s\n", args[1].c_str());
    return 1;
  }
  std::string source{std::istreambuf_iterator<char>(in), {}};
  try {
    std::string problem = writeFile(args[2], convert(source, kind));
    if (problem.empty()) return 0;
    std::fprintf(stderr, "make_tree: %s\n", problem.c_str());
  } catch (const Error& e) {
    std::fprintf(stderr, "make_tree: %s: %s\n", args[1].c_str(), e.text.c_str());
  }
  return 1;
}
