#include "frontends/host/recovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "app/settings.h"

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

std::optional<std::string> mainText(Machine& machine, const Edition& edition) {
  DataSpace& d = machine.data;
  Settings s(d, *edition.layout, edition.memory.settings);
  // The main text is the one in the text area: the working buffer, or the
  // saved copy while an outline or dictionary entry is open.
  for (const TextBufferRef& doc : {s.document(), s.savedDocument()}) {
    Pos start = doc.start(), end = doc.end();
    if (start != edition.memory.textArea || end <= start || end > start + edition.memory.textAreaSize) continue;
    if (end - start <= 1) return std::nullopt;
    const uint8_t* bytes = d.view(start, uint32_t(end - start - 1));
    return std::string(reinterpret_cast<const char*>(bytes), size_t(end - start - 1));
  }
  return std::nullopt;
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

void recoverText(Machine& machine, const Edition& edition, const HostExit& exit, std::ostream& report) {
  // The engine that installed a critical-error handler has stopped.
  machine.dos.setCriticalErrorHandler({});
  if (exit.reason != ExitReason::windowClosed && exit.reason != ExitReason::signal) return;
  auto text = mainText(machine, edition);
  if (!text) return;
  std::string error;
  if (auto path = writeRecoveryFile(machine.dos, *text, error))
    report << edition.programName << ": the text was kept in " << path->filename().string() << " on drive A ("
           << path->string() << ")\n";
  else
    report << edition.programName << ": the text could not be kept: " << error << "\n";
}
