// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "app/startup.h"

#include "app/commands.h"
#include "app/key_dispatch.h"
#include "files/area_loader.h"
#include "files/first_document.h"
#include "screen/character_screen.h"
#include "screen/images.h"
#include "text/edit_screen.h"
#include "text/text_buffer.h"
#include "text/text_display.h"
#include "ui/message_line.h"

#include "app/no_host.h"

// Takes the editor from machine set-up to its edit loop, with all state held in the Context.
// startEditor prepares the machine once, then runEditor shows the picture and loops without
// returning. Each restart builds the document anew through startDocument, and editLoop is then
// called again and again until restartRequested is set.
void loadSettings(Context& c) {
  Pos base = c.s.base();
  loadIntoArea(c, placeName(c, "REGLAGE.VAR"), base, Pos(base + c.s.recordSize()));
  // The file is outside input: its line table end mark must stay 0 and its
  // texts must end within their fields, so that nothing runs past an area.
  c.lines.setEntry(LineTable::kEndMark, 0);
  c.s.terminateTexts();
  // The file is loaded over the whole record, working fields included, so these get their built-in
  // values back.
  c.s.resetWorkingFields(c.ed);
}

void prepareMachine(Context& c) {
  installFontTable(c);
  if (c.ed.diskErrorHandler) installDiskErrorHandler(c);
  // Built-in values go in before the file, so whatever loading does not overwrite keeps them. Both
  // steps must precede setMode, because startMode reads videoMode from the record.
  c.s.writeBuiltIns(c.ed);
  loadSettings(c);
  setMode(c, startMode(c));
}

void showStartUp(Context& c) {
  setCurrentColour(c, c.s.word(Field::textColour));
  suppressCursor(c);
  showStartPicture(c, c.ed.pictureFile);
  c.m.delay.busyWait(BusyLoop::startPause, 65535);
  setCurrentColour(c, c.s.word(Field::textColour));
}

void startEditor(Context& c) {
  prepareMachine(c);
  runEditor(c);
}

uint8_t startMode(const Context& c) { return c.ed.displayModeFromSettings && c.s.word(Field::videoMode) != 6 ? 4 : 6; }

void startDocument(Context& c) {
  suppressCursor(c);
  // Cleared before the document is built, so a request made from here on ends the inner loop of
  // runEditor.
  c.s.setWord(Field::restartRequested, 0);
  c.d.fill(c.mem.textArea, c.mem.clearedBlockSize, 0);
  loadIcons(c);
  initDocument(c);
  loadStartTrees(c);
  restoreDocument(c);
  if (!loadFirstDocument(c)) warn(c, Field::titleLine);
}

void initDocument(Context& c) {
  initLineStarts(c);
  TextBufferRef saved = c.s.savedDocument();
  saved.setTitle(c.s.pos(Field::documentTitle));
  saved.setStart(c.mem.textArea);
  saved.setLimit(Pos(c.mem.textArea + c.mem.textAreaSize));
  // Even an empty document has its end one byte past its start, with the cursor on the start.
  saved.setEnd(Pos(c.mem.textArea + 1));
  saved.setCursor(c.mem.textArea);
  c.s.setWord(Field::currentLine, 0);
  c.s.setWord(Field::topLine, 0);
  sizeTextWindow(c);
  c.s.setWord(Field::fontArea, c.mem.fontArea);
}

void sizeTextWindow(Context& c) { c.s.textWindow().set(0, 1, c.s.word(Field::videoMode) == 6 ? 80 : 40, 20); }

void runEditor(Context& c) {
  c.m.droppedFile.accepted = true;
  showStartUp(c);
  // Makes the first turn of the loop enter startDocument, which clears the flag again.
  c.s.setWord(Field::restartRequested, 1);
  for (;;) {
    // Only "Quitter" ends the program, through the platform's exit.
    while (c.s.flag(Field::restartRequested)) {
      startDocument(c);
      while (!c.s.flag(Field::restartRequested)) {
        releaseCursor(c);
        editLoop(c);
      }
    }
  }
}

void editLoop(Context& c) {
  c.s.setWord(Field::statusLine, kRedrawStatus);
  enterEditScreen(c);
  dispatchKeys(c);
}
