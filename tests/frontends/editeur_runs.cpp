// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "editeur_runs.h"

#include <gtest/gtest.h>

#include <sstream>

#include "processes.h"
#include "x_session.h"

// Runs editeur on a key script in a temporary folder that doubles as drive A, then gathers its
// final text and picture for comparison. The headless run appends its own options to the shared
// arguments; the text is cut into rows only on request.
std::vector<std::string> editeurArguments(const TempFolder& work) {
  return {EDITEUR, "--drive=A=" + work.path().string(), std::string("--data-dir=") + ALMADRIN_DATA_DIR};
}

namespace {
// Keeps lines first to first + 24; a shorter text gives fewer rows, without padding.
std::vector<std::string> rowsOf(const std::string& text, int first) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  std::string line;
  for (int i = 0; std::getline(in, line); ++i)
    if (i >= first && i < first + 25) rows.push_back(line);
  return rows;
}
}  // namespace

std::vector<std::string> HeadlessScreen::rows() const { return rowsOf(text, 0); }
std::vector<std::string> HeadlessScreen::marks() const { return rowsOf(text, 26); }

HeadlessScreen runHeadless(const std::string& keyScript) {
  TempFolder work;
  work.write("keys", keyScript);
  std::vector<std::string> args = editeurArguments(work);
  args.insert(args.end(),
              {"--front=headless", "--keys=" + (work.path() / "keys").string(),
               "--screen=" + (work.path() / "screen.txt").string(), "--shot=" + (work.path() / "screen.png").string()});
  int status = -1;
  capture(args, &status);
  // ASSERT needs a void function, so a failed run is recorded and reading goes on.
  EXPECT_EQ(status, 0) << "headless run";
  HeadlessScreen screen;
  screen.text = work.read("screen.txt");
  WindowImage png = readImage((work.path() / "screen.png").string());
  screen.width = png.width;
  screen.height = png.height;
  screen.pixels = std::move(png.pixels);
  return screen;
}
