#include "frontends/host/recovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "app/settings.h"
#include "frontends/host/crash_rescue.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMostRecoveryFiles = 1000;

std::string recoveryName(int n) { return n == 0 ? "RECUP.TXT" : "RECUP" + std::to_string(n) + ".TXT"; }

bool writeAll(int fd, const std::string& bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += size_t(n);
  }
  return ::fsync(fd) == 0;
}

}  // namespace

TextPlace textPlace(const Edition& edition) {
  DataSpace none;
  Settings s(none, *edition.layout, edition.memory.settings);
  return {{s.document().at(), s.savedDocument().at()}, edition.memory.textArea, edition.memory.textAreaSize};
}

bool mainTextBytes(const DataSpace& d, const TextPlace& place, Pos& from, uint32_t& size) {
  // The main text is the one in the text area: the working buffer, or the
  // saved copy while an outline or dictionary entry is open.
  for (Pos words : place.documents) {
    TextBufferRef doc(const_cast<DataSpace&>(d), words);
    Pos start = doc.start(), end = doc.end();
    if (start != place.textArea || end <= start || end > start + place.textAreaSize) continue;
    if (end - start <= 1) return false;
    from = start;
    size = uint32_t(end - start - 1);
    return true;
  }
  return false;
}

std::optional<std::string> mainText(Machine& machine, const Edition& edition) {
  Pos from = 0;
  uint32_t size = 0;
  if (!mainTextBytes(machine.data, textPlace(edition), from, size)) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(machine.data.view(from, size)), size);
}

std::optional<fs::path> writeRecoveryFile(Dos& dos, const std::string& text, std::string& error) {
  for (int n = 0; n < kMostRecoveryFiles; ++n) {
    auto path = dos.hostPath("A:" + recoveryName(n));
    if (!path) break;
    // O_EXCL: a file of that name (in any case) is never overwritten.
    int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = path->string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    bool written = writeAll(fd, text);
    written = ::close(fd) == 0 && written;
    if (written) return path;
    error = path->string() + ": " + std::strerror(errno);
    ::unlink(path->c_str());
    return std::nullopt;
  }
  error = "no free RECUP name on drive A";
  return std::nullopt;
}

bool keepsText(const HostExit& exit) {
  return exit.reason == ExitReason::windowClosed || exit.reason == ExitReason::displayLost ||
         exit.reason == ExitReason::signal;
}

void recoverText(Machine& machine, const Edition& edition, const HostExit& exit, std::ostream& report) {
  // The engine that installed a critical-error handler has stopped.
  machine.dos.setCriticalErrorHandler({});
  if (!keepsText(exit)) return;
  auto text = mainText(machine, edition);
  if (!text || !claimTextKeeping()) return;
  std::string error;
  if (auto path = writeRecoveryFile(machine.dos, *text, error))
    report << edition.programName << ": the text was kept in " << path->filename().string() << " on drive A ("
           << path->string() << ")\n";
  else
    report << edition.programName << ": the text could not be kept: " << error << "\n";
}
