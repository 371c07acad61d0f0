// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "platform/dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/backup.h"
#include "platform/dos_names.h"
#include "platform/file_replacement.h"

namespace fs = std::filesystem;

namespace {

// Whether the file open on fd lies inside the folder once every symbolic
// link is resolved; the open file itself is asked, so that no link can be
// swapped in between the check and the use.
bool openInside(int fd, const fs::path& folder) {
  std::error_code ec;
  // The link under /proc names the file really open. A failure here shows as an empty path, since
  // the next call clears ec when it succeeds.
  fs::path real = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
  fs::path root = fs::canonical(folder, ec);
  if (real.empty() || ec) return false;
  // Compared by path components, so /a/bc/X is not taken to be inside /a/b. Something must be left
  // over after the folder, or the path is the folder itself.
  auto [r, f] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  return r == root.end() && f != real.end();
}

int openRegular(const fs::path& path, bool followLinks) {
  // Non-blocking, so that a pipe under a file's name cannot hang the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (!followLinks && !openInside(fd, path.parent_path()))) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Whether the file open on fd is the one seen, as it was then.
bool unchanged(int fd, const struct stat& seen) {
  struct stat now {};
  // A file put in its place shows by device and inode, a rewrite of the same file by its size or
  // its modification time, compared to the nanosecond.
  return ::fstat(fd, &now) == 0 && now.st_dev == seen.st_dev && now.st_ino == seen.st_ino &&
         now.st_size == seen.st_size && now.st_mtim.tv_sec == seen.st_mtim.tv_sec &&
         now.st_mtim.tv_nsec == seen.st_mtim.tv_nsec;
}

constexpr uint8_t kRetryAndFailAllowed = 0x18;
constexpr uint8_t kWriting = 0x01;
constexpr uint8_t kNotReady = 2, kOutOfPaper = 9, kWriteFault = 10;
constexpr uint16_t kCharacterDevice = 0x8000;

}  // namespace

struct Dos::Resolved {
  int drive;           // 0 for A
  bool explicitDrive;  // the name carried a drive prefix
  DosName name;
  Device device;
  // Counted from 0, and of use only when device is a printer.
  uint8_t printerNumber;
};

// False for anything that is not a link, a missing entry included. A link that cannot be followed
// to its end counts as leaving the folder.
bool linkLeavesFolder(const fs::path& entry, const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_symlink(entry, ec)) return false;
  fs::path real = fs::canonical(entry, ec);
  if (ec) return true;
  fs::path root = fs::canonical(folder, ec);
  auto [r, f] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  return ec || r != root.end() || f == real.end();
}

Dos::Dos(DataSpace& data, PrinterPort& printer) : data_(data), printer_(printer) {
  std::error_code ec;  // a working folder that is gone leaves drive A not ready
  drives_[0] = fs::current_path(ec);
}

Dos::~Dos() {
  // A file still open for writing is abandoned here: its temporary goes and its target is not
  // touched.
  for (OpenFile& f : files_) discard(f);
}

void Dos::mapDrive(char letter, fs::path folder) {
  int i = std::toupper(static_cast<unsigned char>(letter)) - 'A';
  if (i >= 0 && i < kDrives) drives_[i] = std::move(folder);
}

std::optional<fs::path> Dos::driveFolder(char letter) const {
  int i = std::toupper(static_cast<unsigned char>(letter)) - 'A';
  if (i < 0 || i >= kDrives) return std::nullopt;
  return drives_[i];
}

std::string Dos::nameAt(Pos name) const {
  std::string s;
  // The end of the space is tested before the byte is read, so a name that runs up to it counts no
  // fault. At most 128 characters are taken.
  for (uint32_t p = name; p < DataSpace::kSize && data_.byte(p) != 0 && s.size() < 128; ++p) s += char(data_.byte(p));
  return s;
}

std::optional<Dos::Resolved> Dos::resolve(const std::string& text, bool wildcards, uint16_t& error) const {
  std::string rest = text;
  int drive = 0;
  // "b:lettre.txt" gives drive 1 and leaves "lettre.txt"; without a prefix the drive is A.
  bool explicitDrive = rest.size() >= 2 && rest[1] == ':';
  if (explicitDrive) {
    drive = std::toupper(static_cast<unsigned char>(rest[0])) - 'A';
    rest = rest.substr(2);
  }
  if (drive < 0 || drive >= kDrives || !drives_[drive]) {
    error = dos_error::invalidDrive;
    return std::nullopt;
  }
  auto name = splitName(rest, wildcards);
  if (!name) {
    error = dos_error::pathNotFound;
    return std::nullopt;
  }
  // A pattern is not looked up as a device name, so a search goes to the folder.
  Device device = wildcards ? Device::none : deviceOf(name->base);
  // A base of four characters such as LPT2 gives 1, from its last character.
  uint8_t printerNumber = uint8_t(name->base.size() == 4 ? name->base[3] - '1' : 0);
  return Resolved{drive, explicitDrive, *name, device, printerNumber};
}

std::optional<fs::path> Dos::hostPath(const std::string& dosName) const {
  uint16_t error = 0;
  auto r = resolve(dosName, false, error);
  // A device has no file on the host, so its name gives nothing, as a bad name does.
  if (!r || r->device != Device::none) return std::nullopt;
  return hostFile(*drives_[r->drive], r->name.text());
}

fs::path Dos::hostFile(const fs::path& folder, const std::string& dosName) const {
  return hostFileFor(folderListings().entries(folder), folder, dosName);
}

CriticalAnswer Dos::answer(const CriticalError& error) {
  // Without a handler the answer is fail, which ends the retry loops of driveReady and
  // writeToPrinter.
  return criticalErrorHandler_ ? criticalErrorHandler_(error) : CriticalAnswer::fail;
}

bool Dos::driveReady(int drive, bool writing) {
  // The folder is looked at again after each retry, so the call goes on once the folder is back.
  // Any other answer gives up.
  for (;;) {
    std::error_code ec;
    if (fs::is_directory(*drives_[drive], ec)) return true;
    CriticalError e{uint8_t(kRetryAndFailAllowed | (writing ? kWriting : 0)), uint8_t(drive), kNotReady, 0};
    if (answer(e) != CriticalAnswer::retry) return false;
  }
}

Dos::OpenFile* Dos::file(uint16_t handle) {
  int i = handle - 5;  // 0-4 are the standard handles
  if (i < 0 || i >= kHandles || files_[i].kind == Kind::closed) return nullptr;
  return &files_[i];
}

bool Dos::freeHandle() const {
  return std::any_of(files_.begin(), files_.end(), [](const OpenFile& f) { return f.kind == Kind::closed; });
}

DosResult Dos::newHandle(Kind kind, int fd, uint8_t printerNumber, fs::path temporary, fs::path target) {
  // The caller must have checked freeHandle: with no closed entry, slot would point past the end.
  // The handle takes over fd, which close or discard later closes. The first entry is handle 5.
  auto slot = std::find_if(files_.begin(), files_.end(), [](const OpenFile& f) { return f.kind == Kind::closed; });
  slot->kind = kind;
  slot->fd = fd;
  slot->printerNumber = printerNumber;
  slot->temporary = std::move(temporary);
  slot->target = std::move(target);
  return {true, uint16_t(5 + (slot - files_.begin()))};
}

DosResult Dos::open(Pos name) { return openHandle(name, false); }
DosResult Dos::create(Pos name) { return openHandle(name, true); }

DosResult Dos::openHandle(Pos name, bool writing) {
  uint16_t error = 0;
  auto r = resolve(nameAt(name), false, error);
  if (!r) return {false, error};
  // Checked before the disk is touched, so that a create without a free handle leaves no temporary
  // file behind.
  if (!freeHandle()) return {false, dos_error::tooManyFiles};
  if (r->device == Device::printer) return newHandle(Kind::printer, -1, r->printerNumber);
  if (r->device == Device::other) return {false, dos_error::accessDenied};
  // Served bytes are looked for before the drive is tried, so they open even when its folder is
  // gone. With no descriptor, read takes them from the buffer alone. A create passes them by.
  if (!writing)
    if (const std::span<const uint8_t>* bytes = servedFile(*r)) {
      DosResult handle = newHandle(Kind::reading, -1);
      file(handle.value)->buffer.assign(bytes->begin(), bytes->end());
      return handle;
    }
  if (!driveReady(r->drive, writing)) return {false, dos_error::failedOnCriticalError};
  return writing ? createFile(*r) : openFile(*r);
}

DosResult Dos::openFile(const Resolved& r) {
  fs::path path = hostFile(*drives_[r.drive], r.name.text());
  int fd = openRegular(path, followLinks_);
  // Only a name without a drive prefix is looked for in the data directories, in their order, and
  // links there are followed. path moves along with the search, so the handle's target is the file
  // really found.
  if (!r.explicitDrive)
    for (size_t i = 0; fd < 0 && i < dataDirectories_.size(); ++i)
      fd = openRegular(path = hostFile(dataDirectories_[i], r.name.text()), true);
  if (fd < 0 && !r.explicitDrive && missingFileReport_) missingFileReport_(r.name.text());
  // A file of the drive that the host does not let us read exists all the
  // same: saying so keeps a save from replacing it unasked.
  if (fd < 0) return {false, deniedOnDrive(r) ? dos_error::accessDenied : dos_error::fileNotFound};
  DosResult handle = newHandle(Kind::reading, fd, 0, {}, path);
  // The converted bytes stand in only while the file is still the one they were made from; after a
  // change on disk its own bytes are read.
  if (converted_ && converted_->path == path && unchanged(fd, converted_->seen)) {
    OpenFile* f = file(handle.value);
    f->buffer.assign(converted_->bytes.begin(), converted_->bytes.end());
    // Being set, even to 0, keeps read away from the descriptor. close compares it with the bytes
    // given, as the size on disk is that of the unconverted file.
    f->convertedSize = f->buffer.size();
  }
  return handle;
}

bool Dos::deniedOnDrive(const Resolved& r) const {
  fs::path path = hostFile(*drives_[r.drive], r.name.text());
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), R_OK) != 0;
}

DosResult Dos::createFile(const Resolved& r) {
  const fs::path& folder = *drives_[r.drive];
  fs::path target = hostFile(folder, r.name.text());
  // This check comes before linkedFile, which would leave no link to see.
  if (!followLinks_ && linkLeavesFolder(target, folder)) return {false, dos_error::accessDenied};
  // A save over a link that is allowed replaces the file it leads to; the
  // link stays.
  target = linkedFile(target);
  struct stat st {};
  bool exists = ::stat(target.c_str(), &st) == 0;
  // A read-only file is not replaced, as DOS refuses to truncate it.
  if (exists && (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0)) return {false, dos_error::accessDenied};
  // The new bytes go to a hidden file beside the target (a name no DOS
  // listing shows, of its own for each save) and take the target's place at
  // close.
  fs::path temporary;
  int fd = createReplacement(target, r.name.text(), temporary);
  if (fd < 0) return {false, dos_error::accessDenied};
  DosResult handle = newHandle(Kind::writing, fd, 0, temporary, target);
  file(handle.value)->dosName = std::string(1, char('A' + r.drive)) + ":" + r.name.text();
  return handle;
}

DosResult Dos::read(uint16_t handle, Pos dst, uint16_t count) {
  OpenFile* f = file(handle);
  if (!f || f->kind == Kind::writing) return {false, dos_error::invalidHandle};
  if (f->kind == Kind::printer) return {true, 0};
  // The whole range is checked before any byte is read, so a bad address leaves the file position
  // where it was.
  uint8_t* to = data_.span(dst, count);
  if (!to) return {false, dos_error::accessDenied};
  uint16_t done = 0;
  while (done < count) {
    if (f->bufferUsed == f->buffer.size()) {
      f->buffer.resize(kBufferSize);
      ssize_t n = 0;  // a served or converted file held all its bytes in the buffer
      if (f->fd >= 0 && !f->convertedSize) {
        do n = ::read(f->fd, f->buffer.data(), kBufferSize);
        while (n < 0 && errno == EINTR);
      }
      // Cut to what arrived: at the end of the file the buffer is empty, and the next call tries
      // again and gives 0 bytes.
      f->buffer.resize(n > 0 ? size_t(n) : 0);
      f->bufferUsed = 0;
      // An error after some bytes were copied is not reported now; the call returns those bytes.
      if (n < 0 && done == 0) return {false, dos_error::accessDenied};
      if (n <= 0) break;
    }
    size_t take = std::min<size_t>(count - done, f->buffer.size() - f->bufferUsed);
    std::memcpy(to + done, f->buffer.data() + f->bufferUsed, take);
    f->bufferUsed += take;
    done = uint16_t(done + take);
  }
  // close compares this total with the file's size to tell whether the program read all of it.
  f->given += done;
  f->print.add(to, done);
  return {true, done};
}

bool Dos::flush(OpenFile& f) {
  size_t at = 0;
  while (at < f.buffer.size() && !f.failed) {
    size_t want = f.buffer.size() - at;
    // With 100 bytes to write and freeSpace at 60, the first pass writes 60; the second wants 0,
    // which counts as a full disk.
    if (freeSpace) want = std::min<uint64_t>(want, *freeSpace);
    ssize_t n = want ? ::write(f.fd, f.buffer.data() + at, want) : 0;
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      f.failed = true;
      bool full = n == 0 || errno == ENOSPC || errno == EDQUOT;
      // An error of 0 stands for a full disk, which write reports as success with 0 bytes.
      f.error = full ? 0 : dos_error::accessDenied;
      break;
    }
    at += size_t(n);
    if (freeSpace) *freeSpace -= uint64_t(n);
  }
  // The buffer is emptied after a failure too. failed stays set, so later writes add nothing and
  // close does not put the file in place.
  f.buffer.clear();
  return !f.failed;
}

DosResult Dos::writeToPrinter(OpenFile& f, const uint8_t* bytes, uint16_t count) {
  for (uint16_t i = 0; i < count; ++i) {
    for (;;) {
      // A retry sends the same byte again; the bytes before it are not repeated.
      uint8_t status = printer_.call(PrinterPort::print, bytes[i], f.printerNumber);
      if (!(status & 0x21)) break;  // neither time-out nor out of paper
      // The flags come to 0x99. When both status bits are set, out of paper is the one reported.
      CriticalError e{uint8_t(0x80 | kRetryAndFailAllowed | kWriting), 0, status & 0x20 ? kOutOfPaper : kWriteFault,
                      kCharacterDevice};
      if (answer(e) != CriticalAnswer::retry) return {false, dos_error::failedOnCriticalError};
    }
  }
  return {true, count};
}

DosResult Dos::write(uint16_t handle, Pos src, uint16_t count) {
  OpenFile* f = file(handle);
  if (!f || f->kind == Kind::reading) return {false, dos_error::invalidHandle};
  const uint8_t* from = data_.view(src, count);
  if (!from) return {false, dos_error::accessDenied};
  if (f->kind == Kind::printer) return writeToPrinter(*f, from, count);
  if (!f->failed) {
    f->print.add(from, count);
    f->buffer.insert(f->buffer.end(), from, from + count);
    // Bytes gather until the buffer is full, so a disk error may show only in a later write or at
    // close.
    if (f->buffer.size() >= kBufferSize) flush(*f);
  }
  if (!f->failed) return {true, count};
  // A full disk takes fewer bytes than asked; other errors set the carry.
  return f->error == 0 ? DosResult{true, 0} : DosResult{false, f->error};
}

DosResult Dos::close(uint16_t handle) {
  OpenFile* f = file(handle);
  if (!f) return {false, dos_error::invalidHandle};
  if (f->kind == Kind::reading && f->fd >= 0) {  // a served file is no host file
    // A file opened and closed unread was only looked for (as a save does
    // before it asks to replace it).
    if (f->given > 0) read_.insert(f->target);
    struct stat st {};
    bool known = ::fstat(f->fd, &st) == 0;
    fs::path file = linkedFile(f->target);  // as a save names it
    // Of a file of 10,000 bytes, 4,000 read marks it as read in part, and a later full read takes
    // the mark away. Closed unread, it keeps the mark it had, unless it is empty.
    if (known && f->given < f->convertedSize.value_or(uint64_t(st.st_size))) {
      if (f->given > 0) readInPart_.insert(file);
    } else {
      readInPart_.erase(file);
      if (known) known_.record(f->target.c_str(), st, f->print);
    }
    if (f->convertedSize && f->given > 0) readConverted_.insert(file);
  }
  if (f->kind != Kind::writing) {
    discard(*f);
    return {true, 0};
  }
  // The bytes are forced to disk before the temporary takes the target's name, so that a crash
  // does not leave the name on an incomplete file.
  bool written = flush(*f) && ::fsync(f->fd) == 0;
  struct stat fresh {};
  written = ::fstat(f->fd, &fresh) == 0 && written;
  // The call stands before "&& written" so that the descriptor is closed even after an earlier
  // failure.
  written = ::close(f->fd) == 0 && written;
  // discard must not close this number again, as it may by then belong to another file.
  f->fd = -1;
  if (written) backUp(*f);
  struct stat old {};
  // The old file's device and inode are read while the target still leads to it; known_ needs them
  // to forget it.
  bool replaces = written && ::stat(f->target.c_str(), &old) == 0;
  written = written && putInPlace(f->temporary, f->target);
  folderListings().changed(f->target.parent_path());
  if (written) {
    if (replaces) known_.forget(old.st_dev, old.st_ino);
    known_.record(f->target.c_str(), fresh, f->print);
  }
  discard(*f);
  // Called once the handle is released and the folder's listing marked as changed, so that a
  // callback finds both up to date.
  if (written && afterChange) afterChange();
  return written ? DosResult{true, 0} : DosResult{false, dos_error::accessDenied};
}

// Before a complete file takes the place of an old one.
void Dos::backUp(const OpenFile& f) {
  struct stat st {};
  if (!keepBackups || ::stat(f.target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  // Both marks are read before they are erased below. createFile has resolved the target's links,
  // as close did when it set the marks, so the paths match.
  bool inPart = readInPart_.count(f.target) != 0, converted = readConverted_.count(f.target) != 0;
  std::string error;
  auto backup = keepBackup(f.target, inPart || converted, error);
  readInPart_.erase(f.target);
  readConverted_.erase(f.target);
  // A lost backup does not stop the save: close goes on to replace the file.
  if (!backup && onBackupLost) onBackupLost("no backup of the previous " + f.dosName + " is kept: " + error);
  // A file loaded in part or converted brings a notice for that save; an ordinary backup is
  // announced only the first time for each target.
  if (!backup || !onNotice) return;
  if (inPart)
    onNotice("only part of " + f.dosName + " was loaded: the whole file it replaced is kept in " + backup->string());
  else if (converted)
    onNotice(f.dosName + " was loaded converted to the programs' format: the file it replaced, as it was, is kept in " +
             backup->string());
  else if (reported_.insert(f.target).second)
    onNotice("the previous version of " + f.dosName + " is kept in " + backup->string() + " at each save");
}

// Closes a handle without completing it: a file being written is dropped
// and the old one stays.
void Dos::discard(OpenFile& f) {
  if (f.fd >= 0) ::close(f.fd);
  if (!f.temporary.empty()) ::unlink(f.temporary.c_str());
  f = OpenFile{};
}

void Dos::serveFile(const std::string& dosName, std::span<const uint8_t> bytes) {
  uint16_t error = 0;
  auto r = resolve(dosName, false, error);
  if (!r) return;
  // The drive is always part of the key, so LETTRE.TXT and A:LETTRE.TXT name the same entry, and
  // serving a name again replaces its bytes.
  std::string key = std::string(1, char('A' + r->drive)) + ":" + r->name.text();
  for (auto& [name, served] : served_)
    if (name == key) {
      served = bytes;
      return;
    }
  // Only the span is kept, not the bytes, so the caller must keep them alive for as long as the
  // name may be opened.
  served_.emplace_back(key, bytes);
}

void Dos::readConverted(const fs::path& path, std::string bytes) {
  struct stat seen {};
  // One converted file is held at a time; a new one replaces it. Its state on disk is noted here
  // for openFile to compare.
  if (::stat(path.c_str(), &seen) == 0) converted_ = ConvertedFile{path, seen, std::move(bytes)};
}

const std::span<const uint8_t>* Dos::servedFile(const Resolved& r) const {
  if (served_.empty()) return nullptr;
  std::string key = std::string(1, char('A' + r.drive)) + ":" + r.name.text();
  // The pointer leads into served_, so it is good only until serveFile changes the list.
  for (const auto& [name, bytes] : served_)
    if (name == key) return &bytes;
  return nullptr;
}

DosResult Dos::remove(Pos name) {
  uint16_t error = 0;
  auto r = resolve(nameAt(name), false, error);
  if (!r) return {false, error};
  if (r->device != Device::none) return {false, dos_error::accessDenied};
  if (!driveReady(r->drive, true)) return {false, dos_error::failedOnCriticalError};
  fs::path path = hostFile(*drives_[r->drive], r->name.text());
  struct stat st {};
  // lstat looks at a link itself, which is what unlink removes; the file it leads to stays. The
  // device and inode have to be taken before the removal.
  if (::lstat(path.c_str(), &st) != 0) return {false, dos_error::fileNotFound};
  // Folders are not files, and DOS does not delete a read-only file.
  if (S_ISDIR(st.st_mode) || ::access(path.c_str(), W_OK) != 0 || ::unlink(path.c_str()) != 0)
    return {false, dos_error::accessDenied};
  known_.forget(st.st_dev, st.st_ino);
  folderListings().changed(path.parent_path());
  if (afterChange) afterChange();
  return {true, 0};
}

DosResult Dos::findFirst(Pos pattern) {
  // Cleared first, so that after a failed search findNext has nothing left over from the one
  // before.
  found_.clear();
  nextFound_ = 0;
  uint16_t error = 0;
  auto r = resolve(nameAt(pattern), true, error);
  if (!r) return {false, error};
  if (!driveReady(r->drive, false)) return {false, dos_error::failedOnCriticalError};
  std::error_code ec;
  const fs::path& folder = *drives_[r->drive];
  // All matches are gathered now, so files that the program creates or deletes between calls of
  // findNext do not shift its place in the list.
  for (const HostEntry& entry : folderListings().entries(folder)) {
    auto name = splitName(entry.dosName, false);
    if (name && matches(r->name, *name) &&
        (entry.plainFile ||
         (fs::is_regular_file(entry.path, ec) && (followLinks_ || !linkLeavesFolder(entry.path, folder)))))
      found_.push_back(entry);
  }
  return findNext();
}

DosResult Dos::findNext() {
  // Position 0 means that no transfer area is set; the search then ends without writing anything.
  if (transferArea_ == 0 || nextFound_ >= found_.size()) return {false, dos_error::noMoreFiles};
  fillSearchArea(found_[nextFound_++]);
  return {true, 0};
}

void Dos::fillSearchArea(const HostEntry& found) {
  const std::string& name = found.dosName;
  data_.fill(transferArea_, kSearchAreaSize, 0);
  data_.setByte(transferArea_ + 21u, 0x20);  // archive: an ordinary file
  std::error_code ec;
  uintmax_t size = fs::file_size(found.path, ec);
  // The size is read at this moment, not when the search began. A file gone since then shows 0,
  // and one too large for 32 bits shows the highest value.
  uint32_t size32 = ec ? 0 : uint32_t(std::min<uintmax_t>(size, UINT32_MAX));
  // Low word first: 70,000 bytes are stored as 4,464 and 1.
  data_.setWord(transferArea_ + 26u, uint16_t(size32));
  data_.setWord(transferArea_ + 28u, uint16_t(size32 >> 16));
  // No end mark is written, as the fill above has left zeros after the name.
  for (size_t i = 0; i < name.size(); ++i) data_.setByte(transferArea_ + kFoundName + uint32_t(i), uint8_t(name[i]));
}
