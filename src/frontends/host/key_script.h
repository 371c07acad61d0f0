// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Key scripts: UTF-8 text whose characters are typed as themselves (in
// code page 437, transliterated where it lacks them: œ types oe) and whose
// names in braces are keys ({Enter}, {F1}, {^S}, {Alt-200}, {scan:59}) or
// directives ({screen:NAME.txt}, {shot:NAME.png} capture the screen;
// {drop:PATH} drops that host file on the window; {click:COL,ROW} clicks
// the cell, {drag:COL,ROW} moves there with the button held,
// {wheel:COL,ROW,N} turns the wheel N notches there, up when N is above
// 0). "{{" is a literal brace; line ends are ignored, so scripts can be
// wrapped.
#pragma once

#include <deque>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontends/host/pointer_event.h"
#include "platform/keyboard.h"

struct Directive {
  enum class Kind { screenText, image, drop, pointer } kind;
  std::string path;
  PointerEvent pointer{};
};

// A key to type, or a directive when `isDirective` is set.
struct ScriptItem {
  Keystroke key;
  bool isDirective = false;
  Directive directive{Directive::Kind::screenText, {}};
};

// A key script read as it is typed, an item at a time, so that a script of
// any size takes the same memory.
class KeyScript {
 public:
  KeyScript() = default;  // empty
  explicit KeyScript(std::string text);
  // The script of a file, read through once first so that a bad one is
  // refused before the run (a pipe or a device is read into memory, at
  // most kLongestHostFile bytes, as it cannot be read twice).
  static std::optional<KeyScript> open(const std::filesystem::path& path, std::string& error);

  // The next item: false at the end, and at an error, which error() then
  // says.
  bool next(ScriptItem& item);
  const std::string& error() const { return error_; }

 private:
  explicit KeyScript(std::unique_ptr<std::istream> in) : in_(std::move(in)) {}
  // The next character; nothing at the end or at bytes that are no UTF-8.
  std::optional<char32_t> nextCharacter();
  // Keeps at least a whole character in the buffer while the stream has one.
  void fill();

  std::unique_ptr<std::istream> in_;
  std::string buffer_;
  size_t at_ = 0;
  std::deque<Keystroke> pending_;  // the rest of a transliteration
  std::string error_;
};

// A whole script in memory, for the tests and the fuzzers.
struct ParsedKeyScript {
  std::vector<ScriptItem> items;
  std::string error;  // empty when the script is valid
};
ParsedKeyScript parseKeyScript(const std::string& text);
// The keystroke of a key name (without braces), when it is one.
bool keystrokeForName(const std::string& name, Keystroke& out);
