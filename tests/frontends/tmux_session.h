// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A private tmux server for the terminal tests: one pane running a shell
// command, keys sent to it, its contents read back.
#pragma once

#include <string>
#include <vector>

struct PaneCell {
  std::string character;  // UTF-8
  bool reverse = false;
};

class TmuxSession {
 public:
  // Starts a detached session of the given size running `command` (sh -c).
  TmuxSession(const std::string& command, int columns, int rows);
  ~TmuxSession();
  bool started() const { return started_; }

  // tmux key names ("F5", "Left", "BSpace"), or literal text when `literal`.
  void sendKeys(const std::vector<std::string>& keys, bool literal = false);
  // Pastes the text as a terminal pastes it, bracketed when the program
  // asked for bracketed paste.
  void paste(const std::string& text);
  void resize(int columns, int rows);
  // tmux kill-session: the pane's pty goes with it.
  void killSession();
  // The pane's rows, trailing blanks removed.
  std::vector<std::string> text();
  // The pane's cells with their reverse-video attribute.
  std::vector<std::vector<PaneCell>> cells();
  // The process id of the pane's command (the shell).
  int panePid();

 private:
  std::vector<std::string> tmux(std::vector<std::string> args);
  std::string socket_;
  bool started_ = false;
};
