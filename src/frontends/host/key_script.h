// Key scripts: UTF-8 text whose characters are typed as themselves (in
// code page 437, transliterated where it lacks them: œ types oe) and whose names in braces are keys ({Enter}, {F1}, {^S},
// {Alt-200}, {scan:59}) or directives ({screen:NAME.txt}, {shot:NAME.png}).
// "{{" is a literal brace; line ends are ignored, so scripts can be wrapped.
#pragma once

#include <string>
#include <vector>

#include "platform/keyboard.h"

struct CaptureDirective {
  enum class Kind { text, image } kind;
  std::string path;
};

// A key to type, or a capture when `capture` is set.
struct ScriptItem {
  Keystroke key;
  bool isCapture = false;
  CaptureDirective capture{CaptureDirective::Kind::text, {}};
};

struct KeyScript {
  std::vector<ScriptItem> items;
  std::string error;  // empty when the script is valid
};

KeyScript parseKeyScript(const std::string& text);
// The keystroke of a key name (without braces), when it is one.
bool keystrokeForName(const std::string& name, Keystroke& out);
