// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/dropped_files.h"

#include <fstream>

#include "convert/text_import.h"
#include "frontends/host/document_argument.h"
#include "frontends/host/printable_text.h"

namespace {

// Far more than a text area holds: a huge file is converted from its start
// alone, and loads in part all the same.
constexpr size_t kConvertedAtMost = size_t(1) << 20;

// The file's first bytes, cut before a UTF-8 character that the limit would
// split, so that a UTF-8 text still reads as one. Empty when it cannot be
// read: the load then says so as any load does.
std::string textStart(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(kConvertedAtMost + 1, '\0');
  in.read(bytes.data(), std::streamsize(bytes.size()));
  bytes.resize(size_t(in.gcount()));
  if (bytes.size() <= kConvertedAtMost) return bytes;
  bytes.resize(kConvertedAtMost);
  while (!bytes.empty() && (uint8_t(bytes.back()) & 0xC0) == 0x80) bytes.pop_back();
  if (!bytes.empty() && uint8_t(bytes.back()) >= 0xC0) bytes.pop_back();
  return bytes;
}

// A text not in the programs' format loads converted to it, as the
// browser's upload converts it; the file itself stays as it is.
void convertWhenForeign(Dos& dos, const std::string& dosName, const std::string& shown,
                        const std::function<void(const std::string&)>& tell) {
  auto path = dos.hostPath(dosName + ".TXT");
  if (!path) return;
  ImportedText text = importText(textStart(*path));
  if (text.encoding.empty()) return;
  tell(shown + " read as " + text.encoding + (text.guessed ? " (a guess)" : "") +
       " and loaded in the programs' format; the file stays as it is until it is saved");
  dos.readConverted(*path, std::move(text.bytes));
}

}  // namespace

bool dropHostFile(Machine& m, const std::filesystem::path& file,
                  const std::function<void(const std::string&)>& tellRaw) {
  // The name is the desktop's: it may hold bytes that would act on a terminal.
  auto tell = [&](const std::string& line) { tellRaw(printableText(line)); };
  std::string shown = "'" + file.string() + "'";
  if (!m.droppedFile.accepted) {
    tell(shown + " not loaded: this program has no text to load it into");
    return false;
  }
  if (m.droppedFile.pending()) {
    tell(shown + " not loaded: the file dropped before it is still to be loaded");
    return false;
  }
  bool mapped[Dos::kDrives];
  for (int i = 0; i < Dos::kDrives; ++i) mapped[i] = m.dos.driveFolder(char('A' + i)).has_value();
  std::string error;
  auto name = droppedDosName(m.dos, file, error);
  if (!name) {
    tell("not loaded: " + error);
    return false;
  }
  char letter = (*name)[0];
  if (!mapped[letter - 'A'])
    tell("drive " + std::string(1, letter) + ": is " + m.dos.driveFolder(letter)->string() +
         " for the rest of the run");
  convertWhenForeign(m.dos, *name, shown, tell);
  m.droppedFile.drop(*name);
  return true;
}
