// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/kept_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Appends text to a NUL-ended buffer of `room` bytes, cutting it short.
struct Line {
  char* out;
  // length leaves out the final NUL; appending stops at room - 1 so that the NUL still fits.
  size_t room, length = 0;
  Line& operator<<(const char* text) {
    while (*text && length + 1 < room) out[length++] = *text++;
    if (room) out[length] = 0;
    return *this;
  }
  // The digits come out last first and are then reversed. The do loop runs at least once, so 0 is
  // written as "0".
  Line& operator<<(unsigned long n) {
    char digits[24];
    int k = 0;
    do digits[k++] = char('0' + n % 10);
    while ((n /= 10) && k < 23);
    char text[24];
    for (int i = 0; i < k; ++i) text[i] = digits[k - 1 - i];
    text[k] = 0;
    return *this << text;
  }
  // n on `width` digits, zeros first.
  Line& padded(unsigned long n, int width) {
    // One zero for each power of ten that n stays below: 7 on two digits is below 10 and gives
    // "07", 42 on four is below 100 and 1000 and gives "0042". A number wider than `width` is
    // written whole.
    for (unsigned long limit = 10; --width > 0; limit *= 10)
      if (n < limit) *this << "0";
    return *this << n;
  }
};

// "RECUP.TXT", "RECUP1.TXT"...
void recoveryName(Line& line, int n) {
  line << "RECUP";
  if (n > 0) line << (unsigned long)(n);
  line << ".TXT";
}

// "RECUP-20270102-235304.TXT", then with -2, -3... for `n` past 1. The date
// is worked out by hand: gmtime is not async-signal-safe.
void stampedName(Line& line, time_t seconds, int n) {
  // Traced for 2027-01-02: days is 20820, so z is 740288, era 5 (of 400 years, 146097 days each)
  // and dayOfEra 9803.
  long long days = seconds / 86400, inDay = seconds % 86400;
  // Days since 1970-01-01 to a civil date (the proleptic Gregorian calendar).
  long long z = days + 719468, era = z / 146097, dayOfEra = z - era * 146097;
  // Years begin on 1 March here, which puts a leap day at the very end of its year. The divisions
  // take the leap days out: (9803 - 6 + 0 - 0) / 365 is 26.
  long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // mp counts months from March as 0. dayOfYear 307 gives mp 10, which is January, and day 307 -
  // 306 + 1 = 2.
  long long mp = (5 * dayOfYear + 2) / 153, day = dayOfYear - (153 * mp + 2) / 5 + 1;
  // January and February belong to the year begun the March before, hence the one added: 26 + 2000
  // + 1 = 2027.
  long long month = mp < 10 ? mp + 3 : mp - 9, year = yearOfEra + era * 400 + (month <= 2);
  line << "RECUP-";
  line.padded((unsigned long)(year), 4).padded((unsigned long)(month), 2).padded((unsigned long)(day), 2) << "-";
  line.padded((unsigned long)(inDay / 3600), 2).padded((unsigned long)(inDay / 60 % 60), 2);
  line.padded((unsigned long)(inDay % 60), 2);
  if (n > 1) line << "-" << (unsigned long)(n);
  line << ".TXT";
}

bool writeAll(int fd, const uint8_t* bytes, size_t size) {
  // write may take only part of the bytes, so the loop goes on from where it stopped; a call
  // interrupted by a signal is made again.
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of nothing sets no errno, yet the caller reads it for the reason.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    bytes += n;
    size -= size_t(n);
  }
  return ::fsync(fd) == 0;
}

// Creates the file (never over another) and writes the bytes: 0, EEXIST
// for a name already there, or another errno.
int writeNew(const char* path, mode_t mode, const uint8_t* bytes, size_t size) {
  // O_EXCL makes the check and the creation one step. A name already there fails with EEXIST,
  // which the callers take as "try the next number".
  int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return errno;
  bool written = writeAll(fd, bytes, size);
  // Saved at once, since close and unlink may change errno.
  int error = errno;
  // A failed close counts as a failed write, but does not replace an earlier error.
  if (::close(fd) != 0 && written) written = false, error = errno;
  if (written) return 0;
  ::unlink(path);
  return error;
}

int keepOnDriveA(const char* folder, const uint8_t* bytes, size_t size, const bool* taken, char* path, size_t room) {
  if (folder[0] == 0) return ENAMETOOLONG;
  for (int n = 0; n < kMostRecoveryNames; ++n) {
    // O_EXCL alone would miss a "recup.txt" where the file system tells case apart. When given,
    // `taken` must have kMostRecoveryNames entries.
    if (taken && taken[n]) continue;
    Line line{path, room};
    line << folder;
    recoveryName(line, n);
    int error = writeNew(path, 0666, bytes, size);
    // Only a taken name is worth another number; success or any other error ends the search.
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

// In a folder of the user's own, for the user alone.
int keepInStateFolder(const char* folder, const uint8_t* bytes, size_t size, char* path, size_t room) {
  char made[kLongestStateFolder];
  size_t length = std::strlen(folder);
  // This fits with its NUL because keptTextPlaces admits only names shorter than
  // kLongestStateFolder.
  std::memcpy(made, folder, length + 1);
  // The root, "/" alone, keeps its slash, or the name would be empty.
  if (length > 1) made[length - 1] = 0;  // without its final '/'
  if (!makeStateFolder(made)) return errno;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  // The clock is read once, so each name tried bears the same second and differs only by its
  // suffix.
  for (int n = 1;; ++n) {
    Line line{path, room};
    line << folder;
    stampedName(line, now.tv_sec, n);
    int error = writeNew(path, 0600, bytes, size);
    if (error != EEXIST) return error;
  }
}

const char* reason(int error) {
  if (error == EEXIST) return "RECUP.TXT to RECUP999.TXT are all taken";
#ifdef __GLIBC__
  const char* text = strerrordesc_np(error);  // untranslated: async-signal-safe
#else
  const char* text = std::strerror(error);  // the browser's C library has no locales
#endif
  return text ? text : "failed";
}

}  // namespace

KeptTextPlaces keptTextPlaces(const std::filesystem::path& driveA,
                              const std::vector<std::filesystem::path>& fallbacks) {
  KeptTextPlaces places;
  auto add = [&](const std::filesystem::path& folder) {
    // The final "/" lets the writers append the file name directly. The size test below counts it
    // and leaves a byte for the NUL.
    std::string name = folder.string() + "/";
    if (folder.empty() || name.size() >= kLongestStateFolder) return false;
    std::memcpy(places.folders[places.count++], name.c_str(), name.size() + 1);
    return true;
  };
  // Drive A stays the first place, empty when it has no usable name.
  if (!add(driveA)) places.folders[places.count++][0] = 0;
  for (const auto& folder : fallbacks)
    if (places.count < KeptTextPlaces::kMost) add(folder);
  return places;
}

KeptTextFile writeKeptText(const KeptTextPlaces& places, const uint8_t* bytes, size_t size, const bool* takenOnDriveA) {
  KeptTextFile kept;
  for (int i = 0; i < places.count; ++i) {
    // Place 0 alone gets the RECUP numbers, which is why drive A must keep that index even when
    // its name is empty.
    int error = i == 0 ? keepOnDriveA(places.folders[0], bytes, size, takenOnDriveA, kept.path, sizeof kept.path)
                       : keepInStateFolder(places.folders[i], bytes, size, kept.path, sizeof kept.path);
    if (error == 0) {
      kept.place = i;
      return kept;
    }
    (i == 0 ? kept.driveAError : kept.lastError) = error;
  }
  // The buffer may still hold the last name tried, which must not pass for a file that was kept.
  kept.path[0] = 0;
  return kept;
}

size_t keptTextReport(const KeptTextFile& kept, const char* program, char* out, size_t room) {
  Line line{out, room};
  line << program;
  if (kept.place == 0) {
    const char* name = std::strrchr(kept.path, '/');
    line << ": the text was kept in " << (name ? name + 1 : kept.path) << " on drive A (" << kept.path << ")";
  } else if (kept.place > 0) {
    line << ": drive A could not take the text (" << reason(kept.driveAError) << "): it was kept in " << kept.path;
  } else {
    line << ": the text could not be kept: drive A: " << reason(kept.driveAError);
    // lastError is still 0 when there was no state folder to try.
    if (kept.lastError) line << "; nor could the state folder: " << reason(kept.lastError);
  }
  return line.length;
}
