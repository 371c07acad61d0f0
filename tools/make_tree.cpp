// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Converts the source of a help text or a dictionary (UTF-8 text, the format
// of tools/tree_source.h) into the tree file the editor loads at start:
//
//   make_tree help|dictionary SOURCE OUT
//
// OUT is written beside its final name and renamed into place only when
// complete, so a failed run never leaves a file that a build would take as
// up to date.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "tools/tree_source.h"

namespace {

std::string writeFile(const std::string& path, const std::string& bytes) {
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

}  // namespace

int main(int argc, char** argv) {
  std::string kind = argc == 4 ? argv[1] : "";
  if (kind != "help" && kind != "dictionary") {
    std::fprintf(stderr, "usage: make_tree help|dictionary SOURCE OUT\n");
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "make_tree: cannot read %s\n", argv[2]);
    return 1;
  }
  std::string source{std::istreambuf_iterator<char>(in), {}};
  std::string problem;
  try {
    problem = writeFile(argv[3], treeFromSource(source, kind == "help" ? TreeKind::help : TreeKind::dictionary));
  } catch (const TreeSourceError& e) {
    problem = std::string(argv[2]) + ": " + e.what();
  }
  if (problem.empty()) return 0;
  std::fprintf(stderr, "make_tree: %s\n", problem.c_str());
  return 1;
}
