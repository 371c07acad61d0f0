// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The DOS file services the programs use, over host folders. Drives A-F map
// to folders (A defaults to the working directory, which is also the DOS
// current directory). Names are 8.3 names in code page 437, matched
// case-insensitively against the host's UTF-8 names and created upper-case;
// host names that are no 8.3 names show under short names such as
// LETTRE~1.TXT (platform/dos_names.h); each folder's names are listed once
// and kept while it is unchanged (platform/folder_listings.h). A name can
// never leave its drive's folder, nor, unless links are followed, can a
// symbolic link that a folder holds. Reads of the programs' own files fall
// back to the installed data folders.
//
// A mapped folder that is missing is a drive that is not ready: the call
// goes through the critical-error route (interrupt 24h), whose handler the
// program may install; without one the answer is "fail". A file created for
// writing replaces the old one only when it is closed with every byte
// written and flushed, so a failed or interrupted save keeps the old file;
// the old one is kept as its backup (platform/backup.h) unless backups are
// off. A save over a symbolic link that is allowed replaces the file the
// link leads to.
// PRN and LPT1-LPT3 are the printer device, as in DOS.
//
// Program start (DOS "exec"): a DOS program name such as GLYPHOR.EXE stands
// for a host executable named after it, glyphor or glyphor.exe, looked for
// in the running program's folder and then, in lower case, in each folder of
// the host's PATH. DOS would look in the current directory first; here that
// is the documents' folder, which may come from anyone, so drive A's folder
// is looked in (first) only when the user asks for it.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/data_space.h"
#include "platform/dos_names.h"
#include "platform/folder_listings.h"
#include "platform/known_contents.h"
#include "platform/printer_port.h"

// A DOS call's outcome: carry clear with a value, or carry set with an
// error code in the value.
struct DosResult {
  bool ok;
  uint16_t value;
};

namespace dos_error {
constexpr uint16_t fileNotFound = 2;
constexpr uint16_t pathNotFound = 3;
constexpr uint16_t tooManyFiles = 4;
constexpr uint16_t accessDenied = 5;
constexpr uint16_t invalidHandle = 6;
constexpr uint16_t invalidDrive = 15;
constexpr uint16_t noMoreFiles = 18;
constexpr uint16_t failedOnCriticalError = 83;
}  // namespace dos_error

// What DOS hands the critical-error handler.
struct CriticalError {
  uint8_t errorClass;        // AH: bit 7 clear for a disk read or write error
  uint8_t drive;             // AL: 0 for A
  uint8_t code;              // low byte of DI: 2 not ready, 9 out of paper, 10 write fault
  uint16_t deviceAttribute;  // word 4 of the device header: bit 15 set for a character device
};

// The handler's answer, with DOS's action codes. Only retry repeats the
// operation; any other answer fails the call.
enum class CriticalAnswer : uint8_t { ignore = 0, retry = 1, abort = 2, fail = 3 };
using CriticalErrorHandler = std::function<CriticalAnswer(const CriticalError&)>;

// Whether `entry` is a symbolic link whose target leaves `folder` (or does
// not exist): unless links are followed, no drive lists or opens it.
bool linkLeavesFolder(const std::filesystem::path& entry, const std::filesystem::path& folder);

class Dos {
 public:
  static constexpr int kDrives = 6;  // A to F
  static constexpr uint16_t kSearchAreaSize = 43;
  static constexpr uint16_t kFoundName = 30;  // offset of the found name in the search area

  Dos(DataSpace& data, PrinterPort& printer);
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  void mapDrive(char letter, std::filesystem::path folder);
  // The folder of a drive, or nothing for a letter that is no drive.
  std::optional<std::filesystem::path> driveFolder(char letter) const;
  // Where a file opened without a drive letter is looked for, in order, when
  // the current drive lacks it.
  void setDataDirectories(std::vector<std::filesystem::path> folders) { dataDirectories_ = std::move(folders); }
  // Told the name of each file opened without a drive letter that neither
  // the current drive nor the data folders hold.
  void setMissingFileReport(std::function<void(const std::string& name)> report) {
    missingFileReport_ = std::move(report);
  }
  // Whether a file of a drive may be a symbolic link to a file outside the
  // drive's folder; by default such a link is not listed and cannot be
  // opened (the programs' own files in the data folders always may be).
  void setFollowLinks(bool follow) { followLinks_ = follow; }
  bool followsLinks() const { return followLinks_; }
  // Interrupt 24h. An empty handler restores the default answer, "fail".
  void setCriticalErrorHandler(CriticalErrorHandler handler) { criticalErrorHandler_ = std::move(handler); }

  // The names below are ASCIIZ texts in the data space.
  // Opens a file for reading. A file that exists but cannot be read is
  // "access denied", not "file not found".
  DosResult open(Pos name);
  // Creates (or truncates) a file for writing; the old file, if any, is
  // replaced at close.
  DosResult create(Pos name);
  // Reads up to count bytes into the data space at dst; 0 at end of file.
  DosResult read(uint16_t handle, Pos dst, uint16_t count);
  // Writes count bytes from src; a count below the one asked means the disk
  // is full.
  DosResult write(uint16_t handle, Pos src, uint16_t count);
  // Closes a handle; for a created file, writes out what is left, flushes
  // it to the disk and puts it in place of the old one. Fails, keeping the
  // old file, when any byte could not be written.
  DosResult close(uint16_t handle);
  DosResult remove(Pos name);

  // Directory search: the search area receives each entry found (attribute
  // at 21, size at 26, name with its dot at 30). Ordinary files are found
  // under their DOS names, in the order of those names.
  void setTransferArea(Pos area) { transferArea_ = area; }
  DosResult findFirst(Pos pattern);
  DosResult findNext();

  // The host file a DOS name stands for, or nothing when the name is not a
  // valid name on a mapped drive.
  std::optional<std::filesystem::path> hostPath(const std::string& dosName) const;
  std::string nameAt(Pos name) const;

  // Starts the program of that DOS name with an empty command line, in
  // drive A's folder and with this process's environment, and waits for its
  // end. The name is a program's own constant, never user input; it is run
  // directly, without a shell. False, with a notice saying where it was
  // looked for, when it cannot be found or started; its exit code is not
  // kept.
  bool startProgram(const std::string& dosName);
  // Where programs are looked for: the running program's own folder, and
  // drive A's folder before it when programsFromDriveA is set.
  std::filesystem::path programFolder;
  bool programsFromDriveA = false;
  // Set by the front-end: gives the terminal or window to the started
  // program, and takes it back once the program has ended.
  std::function<void()> beforeProgram, afterProgram;
  // Called once a created file is in place or a file was removed, before
  // the call returns: a front-end whose folders live in memory writes them
  // out to lasting storage there.
  std::function<void()> afterChange;

  // The host files the program has read from (not only looked for).
  const std::set<std::filesystem::path>& filesRead() const { return read_; }
  // What the files read whole or written hold, as far as the program knows.
  const KnownContents& knownContents() const { return known_; }

  // The command tail of the program's start (PSP 81h): the host's file
  // argument, as a DOS name, or empty.
  std::string commandTail;
  // Saves keep the replaced file's previous version beside it.
  bool keepBackups = true;
  // Told, in English, where each backup was kept (once per file and run,
  // and every time for a file that was loaded only in part), and why a
  // program could not be started.
  std::function<void(const std::string&)> onNotice;
  // Told at once, in English, when a save replaces a file whose backup
  // could not be made, before the file is replaced: the user must see it.
  std::function<void(const std::string&)> onBackupLost;

  // Tests: when set, the disk takes only this many more bytes; writes past
  // them fail as on a full disk.
  std::optional<uint64_t> freeSpace;

  // Fuzzing: a file of a drive served from memory, under its DOS name
  // ("A:LETTRE.TXT"). Opening it reads these bytes, which the caller keeps
  // until the file is closed, and asks nothing of the host; listings,
  // saves and removals do not see it. Empty bytes still serve an empty file.
  void serveFile(const std::string& dosName, std::span<const uint8_t> bytes);
  void stopServing() { served_.clear(); }

  // A text of another format dropped on the window: while the host file at
  // `path` stays as it is now, the program reads `bytes`, the text in the
  // programs' format, in place of the file's own; the file is not changed.
  // The first save over it keeps the file it replaces as a backup that no
  // later save replaces (platform/backup.h). The last file given is the
  // one read so.
  void readConverted(const std::filesystem::path& path, std::string bytes);

 private:
  static constexpr int kHandles = 8;
  static constexpr size_t kBufferSize = 4096;
  enum class Kind : uint8_t { closed, reading, writing, printer };
  struct OpenFile {
    Kind kind = Kind::closed;
    int fd = -1;
    uint8_t printerNumber = 0;
    bool failed = false;
    uint16_t error = 0;
    std::vector<uint8_t> buffer;
    size_t bufferUsed = 0;  // reading: the bytes of buffer already given out
    uint64_t given = 0;     // reading: the bytes given out in all
    ContentPrint print;     // the bytes given out, or taken to be written
    // reading: the size of readConverted's text, which buffer holds whole
    std::optional<uint64_t> convertedSize;
    std::filesystem::path temporary, target;  // writing; reading: target is the file read
    std::string dosName;                      // writing: "A:LETTRE.TXT"
  };
  struct Resolved;

  std::optional<Resolved> resolve(const std::string& text, bool wildcards, uint16_t& error) const;
  std::filesystem::path hostFile(const std::filesystem::path& folder, const std::string& dosName) const;
  CriticalAnswer answer(const CriticalError& error);
  // Waits for a mapped drive's folder through the critical-error route.
  bool driveReady(int drive, bool writing);
  bool freeHandle() const;
  DosResult openHandle(Pos name, bool writing);
  DosResult openFile(const Resolved& r);
  // Whether the drive holds that file but the host does not let us read it.
  bool deniedOnDrive(const Resolved& r) const;
  const std::span<const uint8_t>* servedFile(const Resolved& r) const;
  DosResult createFile(const Resolved& r);
  DosResult newHandle(Kind kind, int fd, uint8_t printerNumber = 0, std::filesystem::path temporary = {},
                      std::filesystem::path target = {});
  OpenFile* file(uint16_t handle);
  bool flush(OpenFile& f);
  DosResult writeToPrinter(OpenFile& f, const uint8_t* bytes, uint16_t count);
  void discard(OpenFile& f);
  void fillSearchArea(const HostEntry& found);
  void backUp(const OpenFile& f);

  DataSpace& data_;
  PrinterPort& printer_;
  std::array<std::optional<std::filesystem::path>, kDrives> drives_;
  std::vector<std::filesystem::path> dataDirectories_;
  CriticalErrorHandler criticalErrorHandler_;
  std::function<void(const std::string&)> missingFileReport_;
  bool followLinks_ = false;
  std::array<OpenFile, kHandles> files_;
  Pos transferArea_ = 0;
  std::vector<HostEntry> found_;
  size_t nextFound_ = 0;
  // Files that the program closed before reading them to their end, files
  // it read converted, and files whose backup was already reported.
  std::set<std::filesystem::path> readInPart_, readConverted_, reported_, read_;
  struct ConvertedFile {
    std::filesystem::path path;
    struct stat seen;  // the file as it was converted
    std::string bytes;
  };
  std::optional<ConvertedFile> converted_;
  std::vector<std::pair<std::string, std::span<const uint8_t>>> served_;
  KnownContents known_;
};
