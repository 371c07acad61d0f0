// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "tmux_session.h"

#include <unistd.h>

#include <atomic>
#include <sstream>

#include "processes.h"

namespace {
// Runs tmux's command line against a server on a private socket and parses what it prints. The
// constructor starts the server with one detached session, and the other operations go through
// tmux(), which runs one client command and returns its output as lines. Only the constructor
// looks at an exit status, so callers check started() first. Each read is a snapshot of the pane
// at that moment, so callers poll until the program has drawn.
std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string rstrip(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Applies the parameters of one SGR sequence to the reverse flag. Colour
// parameters (38 and 48) carry arguments that are skipped.
void applySgr(const std::string& params, bool& reverse) {
  std::vector<int> p;
  std::istringstream in(params);
  for (std::string n; std::getline(in, n, ';');) p.push_back(n.empty() ? 0 : std::stoi(n));
  // An empty parameter list, as in ESC[m, is a reset and counts as 0.
  if (p.empty()) p.push_back(0);
  for (size_t i = 0; i < p.size(); ++i) {
    if (p[i] == 0) reverse = false;
    if (p[i] == 7) reverse = true;
    if (p[i] == 27) reverse = false;
    // Skips 2 numbers after 38;5 and 4 after 38;2, so that a colour is not read as an attribute:
    // in 38;5;7 the 7 is a colour index and must not turn reverse on.
    if ((p[i] == 38 || p[i] == 48) && i + 1 < p.size()) i += p[i + 1] == 5 ? 2 : 4;
  }
}
}  // namespace

TmuxSession::TmuxSession(const std::string& command, int columns, int rows) {
  static std::atomic<int> sessions{0};
  // The process id separates test programs running side by side, the counter the sessions within
  // one of them.
  socket_ = "almadrin-test-" + std::to_string(getpid()) + "-" + std::to_string(sessions++);
  if (!onPath("tmux")) return;
  int status = -1;
  // Reading /dev/null as the configuration keeps the user's own tmux settings out of the tests.
  capture({"tmux", "-u", "-L", socket_, "-f", "/dev/null", "new-session", "-d", "-x", std::to_string(columns), "-y",
           std::to_string(rows), "sh", "-c", command},
          &status, {"LC_ALL=C.UTF-8"});
  started_ = status == 0;
  // The pane keeps the size asked for, whatever clients might attach.
  if (started_) tmux({"set-option", "-g", "window-size", "manual"});
}

TmuxSession::~TmuxSession() {
  if (started_) tmux({"kill-server"});
}

void TmuxSession::killSession() { tmux({"kill-session"}); }

// The server reads and writes UTF-8 whatever the tests' locale.
std::vector<std::string> TmuxSession::tmux(std::vector<std::string> args) {
  args.insert(args.begin(), {"tmux", "-u", "-L", socket_});
  return lines(capture(args, nullptr, {"LC_ALL=C.UTF-8"}));
}

void TmuxSession::sendKeys(const std::vector<std::string>& keys, bool literal) {
  std::vector<std::string> args = {"send-keys"};
  if (literal) args.push_back("-l");
  args.insert(args.end(), keys.begin(), keys.end());
  tmux(args);
}

void TmuxSession::paste(const std::string& text) {
  // The -- lets the text begin with a dash without being taken for an option.
  tmux({"set-buffer", "--", text});
  tmux({"paste-buffer", "-p", "-d"});
}

void TmuxSession::resize(int columns, int rows) {
  tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

std::vector<std::string> TmuxSession::text() {
  std::vector<std::string> rows = tmux({"capture-pane", "-p"});
  for (auto& r : rows) r = rstrip(r);
  return rows;
}

std::vector<std::vector<PaneCell>> TmuxSession::cells() {
  std::vector<std::vector<PaneCell>> rows;
  // Declared outside the row loop because reverse video left on at the end of one row still holds
  // on the next.
  bool reverse = false;
  for (const std::string& line : tmux({"capture-pane", "-p", "-e"})) {
    std::vector<PaneCell> row;
    for (size_t i = 0; i < line.size();) {
      if (line[i] == '\033' && i + 1 < line.size() && line[i + 1] == '[') {
        size_t end = line.find_first_of("ABCDEFGHJKSTfmnsu", i + 2);
        // A sequence without a known final letter ends the row there, keeping the cells already
        // read.
        if (end == std::string::npos) break;
        if (line[end] == 'm') applySgr(line.substr(i + 2, end - i - 2), reverse);
        i = end + 1;
        continue;
      }
      size_t length = 1;
      unsigned char b = static_cast<unsigned char>(line[i]);
      // The lead byte gives the character's length in UTF-8: E2, which begins ═, means 3 bytes.
      if (b >= 0xC0) length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
      row.push_back({line.substr(i, length), reverse});
      i += length;
    }
    rows.push_back(row);
  }
  return rows;
}

int TmuxSession::panePid() {
  std::vector<std::string> out = tmux({"display-message", "-p", "#{pane_pid}"});
  return out.empty() ? -1 : std::stoi(out[0]);
}
