// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A short run of a fuzz target without libFuzzer, for the test suite: every
// seed file given (or every file of a folder given), then inputs made from
// them by random byte changes for the given number of seconds. A broken
// invariant aborts, as under libFuzzer.
//
// Usage: TARGET SECONDS [SEED_FILE_OR_FOLDER...]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {

using Input = std::vector<uint8_t>;

void addSeed(const fs::path& path, std::vector<Input>& seeds) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    for (const auto& entry : fs::directory_iterator(path, ec)) addSeed(entry.path(), seeds);
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (in) seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Input mutated(const Input& seed, std::mt19937& rng) {
  Input out = seed;
  int changes = 1 + int(rng() % 8);
  for (int i = 0; i < changes; ++i) {
    uint8_t b = uint8_t(rng());
    size_t at = out.empty() ? 0 : rng() % out.size();
    switch (rng() % 4) {
      case 0:
        if (!out.empty()) out[at] = b;
        break;
      case 1:
        if (!out.empty()) out[at] ^= uint8_t(1u << (rng() % 8));
        break;
      case 2:
        if (out.size() < 8192) out.insert(out.begin() + long(at), b);
        break;
      default:
        if (!out.empty()) out.erase(out.begin() + long(at));
        break;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SECONDS [SEED_FILE_OR_FOLDER...]\n", argv[0]);
    return 2;
  }
  auto limit = std::chrono::seconds(std::atoi(argv[1]));
  std::vector<Input> seeds{Input{}};
  for (int i = 2; i < argc; ++i) addSeed(argv[i], seeds);
  long runs = 0;
  for (const Input& seed : seeds) LLVMFuzzerTestOneInput(seed.data(), seed.size()), ++runs;
  std::mt19937 rng(1987);
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    Input input = mutated(seeds[rng() % seeds.size()], rng);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  }
  std::printf("%ld inputs run, %zu seeds\n", runs, seeds.size());
  return 0;
}
