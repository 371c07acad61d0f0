// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Writes a binary file as a C++ source defining `const uint8_t NAME[SIZE]`,
// so that data files ship inside the programs.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: embed_bytes INPUT NAME OUTPUT.cpp\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "embed_bytes: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::FILE* out = std::fopen(argv[3], "w");
  if (!out) return 1;
  std::fprintf(out, "#include <cstdint>\nextern const uint8_t %s[%zu];\nconst uint8_t %s[%zu] = {", argv[2],
               bytes.size(), argv[2], bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) std::fprintf(out, "%s%u,", i % 16 ? "" : "\n", bytes[i]);
  std::fprintf(out, "\n};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
