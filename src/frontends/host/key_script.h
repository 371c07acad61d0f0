// Key scripts: UTF-8 text whose characters are typed as themselves (in
// code page 437, transliterated where it lacks them: œ types oe) and whose names in braces are keys ({Enter}, {F1}, {^S},
// {Alt-200}, {scan:59}) or directives ({screen:NAME.txt}, {shot:NAME.png}
// capture the screen; {drop:PATH} drops that host file on the window;
// {click:COL,ROW} clicks the cell, {drag:COL,ROW} moves there with the
// button held, {wheel:COL,ROW,N} turns the wheel N notches there, up when
// N is above 0).
// "{{" is a literal brace; line ends are ignored, so scripts can be wrapped.
#pragma once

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

struct KeyScript {
  std::vector<ScriptItem> items;
  std::string error;  // empty when the script is valid
};

KeyScript parseKeyScript(const std::string& text);
// The keystroke of a key name (without braces), when it is one.
bool keystrokeForName(const std::string& name, Keystroke& out);
