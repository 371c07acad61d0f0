// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The PC the engine runs on: its data segment and memory, and the BIOS and
// DOS services, gathered in one place. The front-end supplies the keyboard.
#pragma once

#include "platform/data_space.h"
#include "platform/delay.h"
#include "platform/display.h"
#include "platform/dos.h"
#include "platform/dropped_file.h"
#include "platform/far_memory.h"
#include "platform/host_clipboard.h"
#include "platform/host_exit.h"
#include "platform/keyboard.h"
#include "platform/printer_port.h"
#include "platform/speaker.h"

struct Machine {
  explicit Machine(Keyboard& keys) : keyboard(keys) {}
  Machine(const Machine&) = delete;

  DataSpace data;
  FarMemory memory{data};
  Display display{memory};
  Keyboard& keyboard;
  Speaker speaker;
  Delay delay;
  PrinterPort printer;
  Dos dos{data, printer};
  HostClipboard clipboard;
  DroppedFile droppedFile;

  // DOS "terminate with return code": unwinds to the program's main.
  [[noreturn]] void terminate(int code) { throw HostExit{ExitReason::programExit, code}; }
};
