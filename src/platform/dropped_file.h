// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A text file dropped on the window. The PC had no such thing: the host
// leaves the file's DOS name here ("B:LETTRE", code page 437) and the editor
// takes it when its editing screen next waits for a key, and loads it as
// "Ramener un fichier" loads a chosen file. One file waits at a time.
#pragma once

#include <optional>
#include <string>

class DroppedFile {
 public:
  // Set by a program that loads dropped files; the others have no text.
  bool accepted = false;

  bool pending() const { return name_.has_value(); }
  // False when a file already waits: that one stays.
  bool drop(std::string dosName) {
    if (name_) return false;
    name_ = std::move(dosName);
    return true;
  }
  std::string take() {
    std::string name = name_.value_or("");
    name_.reset();
    return name;
  }

 private:
  std::optional<std::string> name_;
};
