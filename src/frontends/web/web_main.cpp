// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The browser edition's entry points, called by the page: run one of the
// three programs until it ends, map a host file name onto drive A, and
// keep the running program's text when the tab goes away.
#include <emscripten.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "app/startup.h"
#include "convert/cp437.h"
#include "convert/text_conversion.h"
#include "convert/text_import.h"
#include "frontends/host/document_title.h"
#include "frontends/host/recovery.h"
#include "frontends/host/run_host.h"
#include "frontends/web/web_front_end.h"
#include "platform/rom_font.h"
#include "utilities/run_utilities.h"

namespace {

constexpr const char* kDriveA = "/drive_a";
constexpr const char* kDataDirectory = "/data";

// The program running, for the page's calls while it waits for a key.
Machine* runningMachine = nullptr;
const Edition* runningEdition = nullptr;

// Drive A's names, as the host maps them, for the page's calls outside a
// run: a Dos of its own on drive A's folder.
struct DriveA {
  DataSpace data;
  PrinterPort printer;
  Dos dos{data, printer};
  DriveA() { dos.mapDrive('A', kDriveA); }
};

const Program* programNamed(const std::string& name) {
  static const Program kPrograms[] = {{edition102(), [](Context& c) { startEditor(c); }},
                                      {edition101(), [](Context& c) { startEditor(c); }},
                                      {editionUtilities(), [](Context& c) { startUtilities(c); }}};
  for (const Program& p : kPrograms)
    if (name == p.edition.programName) return &p;
  return nullptr;
}

}  // namespace

// Runs the program of that name; gives its exit code, or -1 for an unknown
// name. Returns only once the program has ended (Asyncify makes the call a
// promise for the page).
extern "C" EMSCRIPTEN_KEEPALIVE int almadrin_run(const char* name) {
  const Program* program = programNamed(name);
  if (!program) return -1;
  // Emscripten's file mask starts as 0777, which would leave every file the
  // program creates unreadable; a host's usual one is 022.
  ::umask(022);
  WebFrontEnd frontEnd;
  auto machine = std::make_unique<Machine>(frontEnd.keyboard());
  machine->dos.mapDrive('A', kDriveA);
  // The programs' own files, as in the host's data directory: the folder
  // of the edition first.
  std::filesystem::path data = kDataDirectory;
  machine->dos.setDataDirectories({data / program->edition.programName, data});
  frontEnd.attach(*machine, {program->edition.programName, documentTitle(*machine, program->edition), kRomFont, nullptr,
                             nullptr, nullptr, &program->edition});
  HostExit exit{ExitReason::programExit, 0};
  runningMachine = machine.get();
  runningEdition = &program->edition;
  try {
    Context context(*machine, program->edition);
    program->start(context);
  } catch (const HostExit& e) {
    exit = e;
  }
  runningMachine = nullptr;
  frontEnd.finish(*machine, exit);
  return exit.code;
}

// The name an uploaded host file takes on drive A, written to out (13
// bytes): the host mapping's own upper-case 8.3 name. Empty when the host
// name is no DOS name (too long, a second dot, a device, a forbidden byte).
extern "C" EMSCRIPTEN_KEEPALIVE void almadrin_drive_name(const char* hostName, char* out) {
  out[0] = 0;
  DriveA drive;
  auto path = drive.dos.hostPath(std::string("A:") + hostName);
  if (!path) return;
  // The entry already there under that name, in whatever case, is the one
  // replaced; a name that DOS would cut short is refused.
  std::string name = path->filename().string();
  auto upper = [](std::string s) {
    for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
  };
  if (upper(name) != upper(hostName) || name.size() > 12) return;
  std::memcpy(out, name.c_str(), name.size() + 1);
}

// The running program's main text, as a closed window would keep it: its
// bytes, their count in *size; nullptr when no program runs or nothing would
// be lost (the text is empty, or a file holds it as it was loaded or saved).
// Valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* almadrin_main_text(int* size) {
  static std::string text;
  *size = 0;
  if (!runningMachine) return nullptr;
  auto kept = textToKeep(*runningMachine, *runningEdition);
  if (!kept) return nullptr;
  text = std::move(*kept);
  *size = int(text.size());
  return text.data();
}

// Keeps a text in a new RECUP file on drive A, never over another file,
// and waits until the file is in the browser's storage; writes the file's
// name to out (13 bytes), empty when it could not.
extern "C" EMSCRIPTEN_KEEPALIVE void almadrin_keep_text(const char* bytes, int size, char* out) {
  out[0] = 0;
  DriveA drive;
  KeptTextFile kept = writeRecoveryFile(drive.dos, std::string(bytes, size_t(size)), {});
  if (kept.place != 0) return;
  std::string name = std::filesystem::path(kept.path).filename().string();
  std::memcpy(out, name.c_str(), name.size() + 1);
}

namespace {

// What the conversion of an uploaded text changed, a line for each change,
// in the page's words.
std::string changeReport(const ImportedText& text) {
  auto became = [](const DosChar& to) {
    if (to.kind == DosChar::unknown) return std::string(" : absent de la page de code 437, écrit « ? »");
    if (to.bytes.empty()) return std::string(" : omis");
    return " : écrit « " + dosToUtf8(to.bytes, TextPiece::fragment) + " »";
  };
  std::string report;
  for (const TextChange& c : text.changes)
    report += "ligne " + std::to_string(c.line) + ", colonne " + std::to_string(c.column) + " : « " + utf8(c.from) +
              " »" + became(c.to) + "\n";
  for (const auto& [u, count] : text.unlistedChanges)
    report += "au-delà des " + std::to_string(DosText::kListedChanges) + " premiers : « " + utf8(u) + " »" +
              became(dosCharFor(u)) + ", " + std::to_string(count) + " fois de plus\n";
  return report;
}

}  // namespace

// An uploaded text in the programs' format (see convert/text_import.h):
// its bytes, their count in *size, valid until the next call. *encoding is
// what it was read as, followed by "?" when that is a guess, empty when the
// text was kept as it was; *report says what the conversion changed, a line
// for each change.
extern "C" EMSCRIPTEN_KEEPALIVE const char* almadrin_import_text(const char* bytes, int size, int* outSize,
                                                                 const char** encoding, const char** report) {
  static std::string text, said, changes;
  ImportedText imported = importText(std::string_view(bytes, size_t(size)));
  text = std::move(imported.bytes);
  *outSize = int(text.size());
  said = imported.encoding + (imported.guessed ? "?" : "");
  changes = changeReport(imported);
  *encoding = said.c_str();
  *report = changes.c_str();
  return text.data();
}

// A text of the programs as the host's UTF-8 text file, as almadrin-convert
// --to=utf8 writes it: its bytes, their count in *outSize, valid until the
// next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* almadrin_export_text(const char* bytes, int size, int* outSize) {
  static std::string text;
  text = dosToUtf8(std::string_view(bytes, size_t(size)), TextPiece::wholeFile);
  *outSize = int(text.size());
  return text.data();
}
