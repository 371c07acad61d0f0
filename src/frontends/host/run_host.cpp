// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/run_host.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>

#include "frontends/host/crash_rescue.h"
#include "frontends/host/document_argument.h"
#include "frontends/host/document_printing.h"
#include "frontends/host/document_title.h"
#include "frontends/host/framebuffer_image.h"
#include "frontends/host/host_files.h"
#include "frontends/host/install_paths.h"
#include "frontends/host/printable_text.h"
#include "frontends/host/recovery.h"
#include "frontends/host/recovery_notice.h"
#include "frontends/host/screen_text.h"
#include "frontends/host/start_refusal.h"
#include "frontends/host/state_folder.h"
#include "frontends/host/version.h"
#include "platform/folder_listings.h"
#include "platform/rom_font.h"
#include "printer_output/printer_connection.h"

namespace {

// A table, or why not: a file that cannot be read, or one of another size.
bool readGlyphTable(const std::filesystem::path& path, std::string& out, std::string& why) {
  auto bytes = readHostFile(path, 2048, &why);
  if (bytes && bytes->size() != 2048) why = path.string() + " is not a 2048-byte glyph table";
  if (!bytes || bytes->size() != 2048) return false;
  out.assign(bytes->begin(), bytes->end());
  return true;
}

// The programs' own files that were looked for and found nowhere, told
// once, when the front-end has handed the terminal back. The settings
// file is optional and not told.
class MissingFiles {
 public:
  MissingFiles(std::string program, std::filesystem::path dataDirectory)
      : program_(std::move(program)), dataDirectory_(std::move(dataDirectory)) {}
  void add(const std::string& name) {
    if (name != "REGLAGE.VAR" && std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
  }
  void tell(std::ostream& out) const {
    if (names_.empty()) return;
    out << program_ << ":";
    for (const auto& name : names_) out << " " << lowerCase(name);
    out << (names_.size() == 1 ? " was" : " were") << " found neither in the working directory nor in ";
    if (!dataDirectory_.empty()) {
      out << dataDirectory_.string() << " (--data-dir)\n";
      return;
    }
    auto folders = installedDataDirectories();
    for (size_t i = 0; i < folders.size(); ++i) out << (i ? ", " : "") << folders[i].string();
    out << "\n";
  }

 private:
  static std::string lowerCase(std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  }
  std::string program_;
  std::filesystem::path dataDirectory_;
  std::vector<std::string> names_;
};

// The keys of the front-end, after a look at the stop signals: a front-end
// that reads no keyboard of its own (headless) stops at the next key too.
class StoppableKeyboard : public Keyboard {
 public:
  StoppableKeyboard(Keyboard& keys, const StopSignals& stops) : keys_(keys), stops_(stops) {}
  Keystroke readKeystroke() override {
    stops_.stopIfReceived();
    return keys_.readKeystroke();
  }
  std::optional<Keystroke> readKeystrokeOrDrop(const DroppedFile& dropped) override {
    stops_.stopIfReceived();
    return keys_.readKeystrokeOrDrop(dropped);
  }

 private:
  Keyboard& keys_;
  const StopSignals& stops_;
};

// How long an engine may take after a stop signal to come back to a key or
// a pause before it is taken to be stuck.
constexpr std::chrono::seconds kStopGrace{5};

// GLYPHES.TAB, the table that glyphor saves, in drive A's folder or else in
// the data directories: offered as the resident table, as --glyphs=FILE is.
// A file of the wrong size is passed over with a note.
std::string savedGlyphTable(const Edition& edition, const std::filesystem::path& driveA,
                            const std::vector<std::filesystem::path>& dataFolders) {
  std::vector<std::filesystem::path> folders{driveA};
  for (const auto& f : dataFolders) folders.push_back(f);
  for (const auto& folder : folders) {
    const HostEntry* file = folderListings().entry(folder, "GLYPHES.TAB");
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(file->path, ec)) continue;
    std::string table, why;
    if (readGlyphTable(file->path, table, why)) return table;
    std::cerr << edition.programName << ": " << why << "; the built-in shapes are used\n";
    return {};
  }
  return {};
}

}  // namespace

std::vector<std::filesystem::path> dataDirectoriesFor(const std::filesystem::path& dataDirectory,
                                                      const Edition& edition) {
  if (dataDirectory.empty()) return {};
  return {dataDirectory / edition.programName, dataDirectory};
}

std::vector<std::filesystem::path> dataDirectoriesFor(const HostOptions& options, const Edition& edition) {
  std::vector<std::filesystem::path> roots = installedDataDirectories();
  if (!options.dataDirectory.empty()) roots = {options.dataDirectory};
  std::vector<std::filesystem::path> folders;
  for (const auto& root : roots)
    for (auto& folder : dataDirectoriesFor(root, edition)) folders.push_back(std::move(folder));
  return folders;
}

void prepareDos(Dos& dos, const HostOptions& options, const std::vector<std::filesystem::path>& dataFolders,
                const std::string& document) {
  for (const auto& [letter, folder] : options.drives) dos.mapDrive(letter, folder);
  dos.setFollowLinks(options.followLinks);
  dos.programFolder = executableDirectory();
  dos.programsFromDriveA = options.toolsFromDrive;
  dos.setDataDirectories(dataFolders);
  dos.commandTail = document;
}

namespace {

// The kept texts that wait on drive A and in the state folders; a state
// folder that holds some becomes a drive of the run.
std::vector<KeptTexts> waitingTexts(HostOptions& options, const std::filesystem::path& driveA) {
  std::vector<KeptTexts> kept{{'A', driveA, unloadedRecoveryFiles(driveA)}};
  for (const auto& folder : stateFolders()) {
    std::error_code ec;
    if (std::filesystem::equivalent(folder, driveA, ec)) continue;  // told as drive A's
    auto files = unloadedRecoveryFiles(folder);
    if (files.empty()) continue;
    auto letter = driveForFolder(options, folder);
    kept.push_back({letter.value_or('\0'), folder, std::move(files)});
  }
  return kept;
}

// A start that cannot go on: the reason, and status 2.
int cannotStart(const std::string& program, const std::string& why) {
  std::cerr << program << ": " << why << "\n";
  return 2;
}

// The host's own failures at start, each told plainly: a working folder
// that is gone, a data folder that cannot be read.
std::optional<std::string> startProblem(const HostOptions& options) {
  std::error_code ec;
  if (std::filesystem::current_path(ec).empty() || ec)
    return "the working folder cannot be used (" + ec.message() + "): start the program in a folder that exists";
  const std::filesystem::path& data = options.dataDirectory;
  // A data folder that is not there leaves the programs without their files,
  // each named once at the end.
  if (data.empty() || !std::filesystem::exists(data, ec)) return std::nullopt;
  if (!std::filesystem::is_directory(data, ec)) return "the data folder " + data.string() + " is no folder";
  if (::access(data.c_str(), R_OK | X_OK) != 0)
    return "the data folder " + data.string() + " cannot be read (" + std::strerror(errno) + ")";
  return std::nullopt;
}

int runProgram(int argc, char** argv, const Program& program, FrontEndFactory makeFrontEnd) {
  std::string error;
  auto options = parseHostOptions(argc, argv, error);
  if (!options) {
    std::cerr << program.edition.programName << ": " << error << "\n"
              << "try --help\n";
    return 2;
  }
  const std::string& name = program.edition.programName;
  if (options->version) {
    std::cout << versionLine(name);
    return 0;
  }
  if (options->help) {
    std::cout << hostUsage(name, program.takesDocument);
    return 0;
  }
  if (auto problem = startProblem(*options)) {
    tellStartRefusal(*options, name, *problem);
    return 2;
  }
  if (options->print) {
    if (!program.print) {
      std::cerr << name << ": prints no documents (--print)\ntry --help\n";
      return 2;
    }
    return printDocuments(*options, program);
  }
  std::string document;
  if (!options->documentPath.empty()) {
    if (!program.takesDocument) {
      std::cerr << name << ": takes no FILE ('" << printableText(options->documentPath) << "' given)\ntry --help\n";
      return 2;
    }
    auto dosName = documentDosName(*options, error);
    if (!dosName) {
      tellStartRefusal(*options, name, printableText(error));
      return 2;
    }
    document = *dosName;
  }
  std::string glyphs, why;
  if (!options->glyphsPath.empty() && !readGlyphTable(options->glyphsPath, glyphs, why)) {
    tellStartRefusal(*options, name, why);
    return 2;
  }
  auto dataFolders = dataDirectoriesFor(*options, program.edition);
  std::filesystem::path driveA = std::filesystem::current_path();  // there: startProblem saw it
  for (const auto& [letter, folder] : options->drives)
    if (letter == 'A') driveA = folder;
  if (options->glyphsPath.empty()) glyphs = savedGlyphTable(program.edition, driveA, dataFolders);
  auto waiting = waitingTexts(*options, driveA);
  std::string recovery = recoveryNotice(waiting);
  // Before the front-end starts: a stop signal from then on is taken.
  StopSignals stops;
  auto frontEnd = makeFrontEnd(*options, error);
  if (!frontEnd) {
    std::cerr << program.edition.programName << ": " << error << "\n";
    return 2;
  }
  StoppableKeyboard keys(frontEnd->keyboard(), stops);
  Machine machine(keys);
  prepareDos(machine.dos, *options, dataFolders, document);
  // Said once the front-end has given the terminal back.
  std::vector<std::string> notices;
  machine.dos.keepBackups = options->backups;
  machine.dos.onNotice = [&notices](const std::string& notice) { notices.push_back(notice); };
  machine.dos.onBackupLost = [&](const std::string& line) { frontEnd->notice(name + ": " + line); };
  MissingFiles missing(program.edition.programName, options->dataDirectory);
  machine.dos.setMissingFileReport([&missing](const std::string& file) { missing.add(file); });
  const uint8_t* screenGlyphs = kRomFont;
  if (!glyphs.empty()) {
    machine.memory.installResidentGlyphs(reinterpret_cast<const uint8_t*>(glyphs.data()));
    screenGlyphs = reinterpret_cast<const uint8_t*>(glyphs.data());
  }
  std::string printerError;
  auto destination = chooseDestination(options->printer, frontEnd->interactive(),
                                       *printer_render::paperNamed(options->paper), printerError);
  if (!printerError.empty()) {
    tellStartRefusal(*options, name, printerError);
    return 2;
  }
  std::optional<PrinterConnection> printing;
  if (destination) {
    printing.emplace(*destination, *printer_render::paperNamed(options->paper), printKeepFolders(), makeStateFolder,
                     [&](const std::string& line) { frontEnd->notice(name + ": " + line); });
    printing->attach(machine.printer, documentTitle(machine, program.edition));
  }
  auto fallbacks = stateFolders();
  armRescue(machine.data, machine.dos.knownContents(), textPlace(program.edition), keptTextPlaces(driveA, fallbacks),
            program.edition.programName);
  auto noteNames = [&machine] { noteRecoveryNamesTaken(recoveryNamesTaken(machine.dos)); };
  noteNames();
  machine.dos.afterChange = noteNames;
  stops.setRescue(
      [](int signal) {
        rescue();
        _exit(128 + signal);
      },
      kStopGrace);
  bool outputFailed = false;
  frontEnd->attach(
      machine, {program.edition.programName, documentTitle(machine, program.edition), screenGlyphs, &stops,
                machine.data.view(program.edition.memory.iconArea, kIconAreaSize), &outputFailed, &program.edition});
  if (!recovery.empty()) frontEnd->notice(std::string(program.edition.programName) + ": " + recovery);
  HostExit exit{ExitReason::scriptEnd, 0};
  try {
    Context context(machine, program.edition);
    program.start(context);
  } catch (const HostExit& e) {
    exit = e;
  }
  machine.printer.endJob();  // what was printed last, outside a command
  // The text is kept first, while the stop signals are still held, then
  // the screen is put back.
  stops.ended();
  // Said where the front-end can, and on standard error.
  if (auto kept = recoverText(machine, program.edition, exit, fallbacks)) frontEnd->notice(*kept);
  frontEnd->finish(machine, exit);
  disarmRescue();
  markLoaded(waiting, machine.dos.filesRead());
  // Said once the front-end has given the terminal back.
  for (const std::string& notice : notices) std::cerr << program.edition.programName << ": " << notice << "\n";
  missing.tell(std::cerr);
  if (printing) finishPrinting(*printing, name);
  if (!options->screenPath.empty() && !writeScreenText(machine, screenGlyphs, options->screenPath)) {
    std::cerr << program.edition.programName << ": cannot write " << options->screenPath << "\n";
    return 1;
  }
  if (!options->shotPath.empty() && !writePng(machine.display, options->shotPath, error)) {
    std::cerr << program.edition.programName << ": " << error << "\n";
    return 1;
  }
  return outputFailed && exit.code == 0 ? 1 : exit.code;
}

}  // namespace

int runHost(int argc, char** argv, const Program& program, FrontEndFactory makeFrontEnd) {
  // What no check foresaw still ends with its reason, never with an abort.
  try {
    return runProgram(argc, argv, program, makeFrontEnd);
  } catch (const std::exception& e) {
    return cannotStart(program.edition.programName, std::string("stopped by a failure of the host: ") + e.what());
  }
}
