// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/web/web_front_end.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "convert/text_conversion.h"
#include "frontends/host/framebuffer_image.h"
#include "frontends/host/pasted_text.h"
#include "frontends/host/real_time.h"
#include "platform/rom_font.h"
#include "printer_render/escp_printer.h"
#include "printer_render/pdf_writer.h"

namespace {

// The page's side, in web/page/page.js (Module.web). Its JavaScript is
// left as it is written: clang-format would read it as C++ (and split its
// arrows "=>").
// clang-format off
EM_JS(void, web_present, (const uint8_t* rgba, int width), {
  Module.web.present(HEAPU8.slice(rgba, rgba + width * 200 * 4), width);
});
EM_JS(void, web_wait_input, (), { return Asyncify.handleSleep(wake => Module.web.waitInput(wake)); });
// Fills fields (scan code, key code, modifiers, repeat; for the pointer its
// cell's column and row and the wheel's notches) and *text (UTF-8, allocated
// with malloc, for the caller to free); gives the event's kind, 0 when none
// is pending.
EM_JS(int, web_next_event, (int* fields, char** text), {
  const e = Module.web.nextEvent();
  if (!e) return 0;
  HEAP32[fields >> 2] = e.scancode;
  HEAP32[(fields >> 2) + 1] = e.sym;
  HEAP32[(fields >> 2) + 2] = e.mods;
  HEAP32[(fields >> 2) + 3] = e.repeat ? 1 : 0;
  const size = lengthBytesUTF8(e.text || "") + 1;
  const at = _malloc(size);
  stringToUTF8(e.text || "", at, size);
  HEAP32[text >> 2] = at;
  return e.kind;
});
EM_JS(void, web_title, (const char* title), { Module.web.title(UTF8ToString(title)); });
EM_JS(void, web_beep, (), { Module.web.beep(); });
EM_JS(void, web_notice, (const char* line), { Module.web.notice(UTF8ToString(line)); });
EM_JS(void, web_clipboard, (const char* utf8), { Module.web.clipboard(UTF8ToString(utf8)); });
EM_JS(void, web_store, (), { return Asyncify.handleSleep(wake => Module.web.store(wake)); });
EM_JS(void, web_print, (const uint8_t* bytes, int count, const char* pdf, int pdfSize, int pages), {
  Module.web.print(HEAPU8.slice(bytes, bytes + count), HEAPU8.slice(pdf, pdf + pdfSize), pages);
});
// clang-format on

enum EventKind { noEvent = 0, keyDown = 1, keyUp = 2, textInput = 3, paste = 7, drop = 8 };
enum PointerKind { pointerPress = 4, pointerDrag = 5, pointerWheel = 6 };
enum ModifierBit { shiftBit = 1, ctrlBit = 2, leftAltBit = 4, numLockBit = 8 };

uint16_t sdlModifiers(int bits) {
  return uint16_t((bits & shiftBit ? KMOD_LSHIFT : 0) | (bits & ctrlBit ? KMOD_LCTRL : 0) |
                  (bits & leftAltBit ? KMOD_LALT : 0) | (bits & numLockBit ? KMOD_NUM : 0));
}

}  // namespace

void WebFrontEnd::attach(Machine& machine, const ProgramView& view) {
  machine_ = &machine;
  view_ = view;
  pointer_.attach(machine, view.edition, view.glyphs);
  machine.speaker.onBeep = [] { web_beep(); };
  machine.clipboard.onExport = [](const std::string& cp437Text) {
    web_clipboard(dosToUtf8(cp437Text, TextPiece::fragment).c_str());
  };
  machine.dos.onNotice = [this](const std::string& line) { notice(line); };
  machine.delay.onWait = [this](BusyLoop loop, uint32_t count) {
    auto duration = busyLoopDuration(loop, count);
    if (duration.count() == 0) return;
    present();
    emscripten_sleep(unsigned(duration.count()));  // keys typed meanwhile wait in the page
  };
  // A save is in the browser's storage before the program goes on.
  machine.dos.afterChange = [] { web_store(); };
  // Each print job, drawn by the 9-needle printer on letter fanfold.
  machine.printer.onJob = [this](const std::vector<uint8_t>& job) {
    auto sheets = printer_render::printJob(job, printer_render::kLetter, kRomFont);
    std::string pdf = printer_render::writePdf(sheets, view_.documentTitle ? view_.documentTitle() : "");
    web_print(job.data(), int(job.size()), pdf.data(), int(pdf.size()), int(sheets.sheets.size()));
  };
}

void WebFrontEnd::finish(Machine& machine, const HostExit&) {
  present();
  machine.printer.endJob();  // what was printed last, outside a command
}

void WebFrontEnd::notice(const std::string& line) { web_notice(line.c_str()); }

std::optional<Keystroke> WebFrontEnd::read(const DroppedFile* dropped) {
  waitsForDrop_ = dropped != nullptr;
  for (;;) {
    takeEvents();
    if (auto key = input_.next([this](const PointerEvent& e) { return pointer_.keysFor(e); })) return *key;
    if (dropped && dropped->pending()) return std::nullopt;
    present();
    web_wait_input();
  }
}

// A text the page put on drive A for the program to load, as a file dropped
// on the window: refused where the window refuses it, and said to wait when
// the editing screen of the text is not the one waiting.
void WebFrontEnd::takeDrop(const std::string& name) {
  DroppedFile& dropped = machine_->droppedFile;
  std::string base = name.substr(0, name.find('.'));
  if (!dropped.accepted)
    notice(name + " est sur le lecteur A ; " + view_.name + " n'a pas de texte où le charger.");
  else if (!dropped.drop("A:" + base))
    notice(name + " est sur le lecteur A, mais n'est pas chargé : le fichier déposé avant lui attend encore.");
  else if (!waitsForDrop_)
    notice(name + " se chargera dès que l'écran du texte sera revenu.");
}

void WebFrontEnd::takeEvents() {
  int fields[4];
  char* text = nullptr;
  while (int kind = web_next_event(fields, &text)) {
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    if (kind == paste) {
      for (Keystroke k : keystrokesForPaste(text)) input_.push(k);
      continue;
    }
    if (kind == drop) {
      takeDrop(text);
      continue;
    }
    if (kind >= pointerPress && kind <= pointerWheel) {
      PointerEvent::Kind pointer = kind == pointerPress  ? PointerEvent::Kind::press
                                   : kind == pointerDrag ? PointerEvent::Kind::drag
                                                         : PointerEvent::Kind::wheel;
      input_.push(PointerEvent{pointer, fields[0], fields[1], -1, fields[2]});
      continue;
    }
    SDL_Event event{};
    if (kind == textInput) {
      event.type = SDL_TEXTINPUT;
      std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    } else {
      event.type = kind == keyDown ? SDL_KEYDOWN : SDL_KEYUP;
      event.key.keysym.scancode = SDL_Scancode(fields[0]);
      event.key.keysym.sym = SDL_Keycode(fields[1]);
      event.key.keysym.mod = sdlModifiers(fields[2]);
      event.key.repeat = uint8_t(fields[3]);
    }
    std::deque<Keystroke> typed;
    keyEvents_.take(event, typed);
    input_.push(typed);
  }
}

void WebFrontEnd::present() {
  // The tab names the program and the document, as the window's title does.
  std::string document = view_.documentTitle ? view_.documentTitle() : "";
  std::string title = document.empty() ? view_.name : view_.name + " - " + document;
  if (title != title_) web_title((title_ = title).c_str());
  const Display& display = machine_->display;
  if (display.version() == shownVersion_) return;
  shownVersion_ = display.version();
  std::vector<uint32_t> pixels = framebufferPixels(display);
  std::vector<uint8_t> rgba(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    rgba[4 * i] = uint8_t(pixels[i] >> 16);
    rgba[4 * i + 1] = uint8_t(pixels[i] >> 8);
    rgba[4 * i + 2] = uint8_t(pixels[i]);
    rgba[4 * i + 3] = 255;
  }
  web_present(rgba.data(), display.pixelWidth());
}
