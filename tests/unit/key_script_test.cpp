// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives the key script read as a stream: characters, doubled braces and key
// names cut by the reader's blocks, a bad script refused before the run
// wherever its fault lies, a script from a pipe.
#include "frontends/host/key_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "support/test_machine.h"

namespace {

constexpr size_t kBlock = 65536;  // what the reader takes from its file at a time

// Each key as its character byte and scan code.
using Key = std::pair<int, int>;

std::vector<Key> keysOf(KeyScript script) {
  std::vector<Key> keys;
  for (ScriptItem item; script.next(item);)
    if (!item.isDirective) keys.emplace_back(item.key.character, item.key.scan);
  EXPECT_EQ(script.error(), "");
  return keys;
}

TEST(KeyScript, WhatStraddlesTwoBlocksIsReadWhole) {
  struct {
    const char* what;
    std::string tail;
    std::vector<Key> keys;
  } cases[] = {
      {"a two-byte character", "\xC3\xA9", {{130, 0}}},
      {"a three-byte character", "\xE2\x82\xAC", {{'E', 0}, {'U', 0}, {'R', 0}}},
      {"a doubled brace", "{{", {{'{', 26}}},
      {"a key name", "{Enter}", {{13, 28}}},
  };
  for (const auto& c : cases)
    for (size_t cut = 1; cut < c.tail.size(); ++cut) {
      std::string text = std::string(kBlock - cut, 'a') + c.tail + "z";
      std::vector<Key> keys = keysOf(KeyScript(text));
      ASSERT_EQ(keys.size(), kBlock - cut + c.keys.size() + 1) << c.what << ", cut after " << cut;
      std::vector<Key> tail(keys.end() - long(c.keys.size()) - 1, keys.end() - 1);
      EXPECT_EQ(tail, c.keys) << c.what << ", cut after " << cut;
      EXPECT_EQ(keys.back(), Key('z', 0));
    }
}

TEST(KeyScript, ABadScriptIsRefusedBeforeTheRunWhereverItsFaultIs) {
  TempFolder dir;
  const std::string typing(3 * kBlock, 'a');
  struct {
    std::string tail;
    const char* error;
  } cases[] = {
      {"{Entr}", "unknown key name {Entr} in the key script"},
      {"\xC3", "the key script is not valid UTF-8"},
      {"{Enter", "unclosed brace in the key script"},
      {"{" + std::string(5000, 'x') + "}", "a name in braces longer than 4096 bytes in the key script"},
      {"\xE4\xB8\x80", "has no code page 437 byte"},
  };
  for (const auto& c : cases) {
    dir.write("keys", typing + c.tail);
    std::string error;
    EXPECT_FALSE(KeyScript::open(dir.path() / "keys", error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(error.rfind((dir.path() / "keys").string(), 0), 0u) << error;
  }
}

// A pipe cannot be read twice: it is read once, then played from memory.
TEST(KeyScript, AScriptFromAPipe) {
  TempFolder dir;
  std::filesystem::path fifo = dir.path() / "keys";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] { std::ofstream(fifo) << "été{Enter}"; });
  std::string error;
  std::optional<KeyScript> script = KeyScript::open(fifo, error);
  writer.join();
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(keysOf(std::move(*script)), (std::vector<Key>{{130, 0}, {'t', 0}, {130, 0}, {13, 28}}));
}

}  // namespace
