#include "frontends/host/dropped_files.h"

#include "frontends/host/document_argument.h"
#include "frontends/host/printable_text.h"

bool dropHostFile(Machine& m, const std::filesystem::path& file, const std::function<void(const std::string&)>& tellRaw) {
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
    tell("drive " + std::string(1, letter) + ": is " + m.dos.driveFolder(letter)->string() + " for the rest of the run");
  m.droppedFile.drop(*name);
  return true;
}
