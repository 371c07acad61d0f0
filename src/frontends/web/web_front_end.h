// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The browser edition's front-end. The page (web/page/almadrin.js) shows
// the screen on a canvas, gathers the keyboard's events, plays the beep,
// keeps drive A in the browser's storage and lists the print jobs' PDFs;
// its pointer events (mouse, pen, touch) come as the cells they fall on;
// this side gives them to the machine. The engine's blocking key read waits
// through Asyncify: the program's stack is set aside while the page runs,
// and taken up again when a key arrives.
#pragma once

#include <deque>
#include <string>

#include "frontends/host/front_end.h"
#include "frontends/host/input_queue.h"
#include "frontends/host/pointer_keys.h"
#include "frontends/sdl/key_events.h"

class WebFrontEnd : public FrontEnd, private Keyboard {
 public:
  Keyboard& keyboard() override { return *this; }
  void attach(Machine& machine, const ProgramView& view) override;
  void finish(Machine& machine, const HostExit& exit) override;
  // Shown in the page until the user puts it away.
  void notice(const std::string& line) override;

 private:
  Keystroke readKeystroke() override { return *read(nullptr); }
  std::optional<Keystroke> readKeystrokeOrDrop(const DroppedFile& dropped) override { return read(&dropped); }
  // The next key; nothing when `dropped` is given and holds a file.
  std::optional<Keystroke> read(const DroppedFile* dropped);
  // Moves the page's pending events into input_.
  void takeEvents();
  void takeDrop(const std::string& name);
  void present();

  Machine* machine_ = nullptr;
  ProgramView view_;
  std::string title_;
  KeyEvents keyEvents_;
  InputQueue input_;  // the keys and the pointer's events (mouse, pen, touch)
  Pointer pointer_{true};
  uint32_t shownVersion_ = ~0u;
  bool waitsForDrop_ = false;  // the program waits where a dropped file is taken
};
