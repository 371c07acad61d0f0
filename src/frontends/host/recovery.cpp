// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/recovery.h"

#include <algorithm>
#include <array>

#include "app/settings.h"
#include "frontends/host/crash_rescue.h"
#include "platform/folder_listings.h"

namespace fs = std::filesystem;

namespace {

// The n of a name RECUP.TXT (0) or RECUPn.TXT (1 to 999, as written), or -1.
int recoveryNumber(const std::string& dosName) {
  if (!dosName.starts_with("RECUP") || !dosName.ends_with(".TXT")) return -1;
  std::string digits = dosName.substr(5, dosName.size() - 9);
  if (digits.empty()) return 0;
  if (digits.size() > 3 || digits[0] == '0' ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoi(digits);
}

}  // namespace

std::array<bool, kMostRecoveryNames> recoveryNamesTaken(Dos& dos) {
  std::array<bool, kMostRecoveryNames> taken{};
  // One look at the listing, not one per name: a folder just changed is
  // read again at each look-up.
  if (auto folder = dos.driveFolder('A'))
    for (const HostEntry& entry : folderListings().entries(*folder))
      if (int n = recoveryNumber(entry.dosName); n >= 0) taken[size_t(n)] = true;
  return taken;
}

TextPlace textPlace(const Edition& edition) {
  DataSpace none;
  Settings s(none, *edition.layout, edition.memory.settings);
  return {{s.document().at(), s.savedDocument().at()}, edition.memory.textArea, edition.memory.textAreaSize};
}

bool textToKeep(const DataSpace& d, const TextPlace& place, const KnownContents& known, Pos& from, uint32_t& size) {
  // The main text is the one in the text area: the working buffer, or the
  // saved copy while an outline or dictionary entry is open.
  for (Pos words : place.documents) {
    TextBufferRef doc(const_cast<DataSpace&>(d), words);
    Pos start = doc.start(), end = doc.end();
    if (start != place.textArea || end <= start || end > start + place.textAreaSize) continue;
    if (end - start <= 1) return false;
    from = start;
    size = uint32_t(end - start - 1);
    const uint8_t* bytes = d.view(from, size);
    return bytes && !known.holds(contentPrint(bytes, size));
  }
  return false;
}

std::optional<std::string> textToKeep(Machine& machine, const Edition& edition) {
  Pos from = 0;
  uint32_t size = 0;
  if (!textToKeep(machine.data, textPlace(edition), machine.dos.knownContents(), from, size)) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(machine.data.view(from, size)), size);
}

KeptTextFile writeRecoveryFile(Dos& dos, const std::string& text, const std::vector<fs::path>& fallbacks) {
  auto driveA = dos.hostPath("A:RECUP.TXT");
  auto taken = recoveryNamesTaken(dos);
  KeptTextPlaces places = keptTextPlaces(driveA ? driveA->parent_path() : fs::path(), fallbacks);
  return writeKeptText(places, reinterpret_cast<const uint8_t*>(text.data()), text.size(), taken.data());
}

bool keepsText(const HostExit& exit) {
  return exit.reason == ExitReason::windowClosed || exit.reason == ExitReason::displayLost ||
         exit.reason == ExitReason::signal;
}

std::optional<std::string> recoverText(Machine& machine, const Edition& edition, const HostExit& exit,
                                       const std::vector<fs::path>& fallbacks) {
  // The engine that installed a critical-error handler has stopped.
  machine.dos.setCriticalErrorHandler({});
  if (!keepsText(exit)) return std::nullopt;
  auto text = textToKeep(machine, edition);
  if (!text || !claimTextKeeping()) return std::nullopt;
  KeptTextFile kept = writeRecoveryFile(machine.dos, *text, fallbacks);
  char line[sizeof kept.path * 2 + 256];
  size_t length = keptTextReport(kept, edition.programName, line, sizeof line);
  return std::string(line, length);
}
