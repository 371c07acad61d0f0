// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_output/destination.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>

#include "printer_output/pdf_folder.h"
#include "printer_output/raw_file.h"
#include "printer_output/system_queue.h"

namespace fs = std::filesystem;

// Turns the text of a printer option into the object that takes the jobs, or picks one when no
// option was given. Explicit texts are matched from exact words to prefixes, and whatever is left
// is a file name. The default choice is a wrapper that looks for a system queue at its first use,
// falls back to a PDF folder, and passes each call on to what it found.
const char* const kDestinationHelp =
    "pdf:DIR (a PDF a job), lp, lp:QUEUE, lp-raw:QUEUE, raw:FILE or FILE (the bytes), none";

// Empty text must still be one word, so it becomes a pair of quotes. Inside single quotes a quote
// cannot be escaped, so each one closes the string, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string shellWord(const std::string& text) {
  bool plain = !text.empty();
  for (unsigned char ch : text)
    if (!std::isalnum(ch) && std::string("/._-+:,=@%").find(char(ch)) == std::string::npos) plain = false;
  if (plain) return text;
  std::string quoted = "'";
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

namespace {

// --printer=none: a printer that never answers.
class NoPrinter : public PrinterDestination {
 public:
  std::string problem() override { return "no printer (--printer=none)"; }
  Result take(const std::vector<uint8_t>&, const std::string&) override { return {false, ""}; }
  std::string resendCommand(const fs::path&, const fs::path&) override { return ""; }
};

// The folder that xdg-user-dirs names for documents, when it exists.
fs::path documentsFolder(const fs::path& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path dirs = (config && *config ? fs::path(config) : home / ".config") / "user-dirs.dirs";
  std::ifstream in(dirs);
  for (std::string line; std::getline(in, line);) {
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    // The prefix test comes first, so back() is not reached on an empty line.
    if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // With a home of /home/u, "$HOME/Texts" becomes /home/u/Texts: the five characters of $HOME
    // are replaced.
    if (value.rfind("$HOME", 0) == 0) value = home.string() + value.substr(5);
    std::error_code e;
    if (!value.empty() && value[0] == '/' && fs::is_directory(value, e)) return value;
  }
  return home;
}

class DefaultDestination : public PrinterDestination {
 public:
  explicit DefaultDestination(const printer_render::Paper& paper) : paper_(paper) {}
  std::string problem() override { return chosen().problem(); }
  Result take(const std::vector<uint8_t>& job, const std::string& document) override {
    return chosen().take(job, document);
  }
  std::string resendCommand(const fs::path& pdf, const fs::path& stream) override {
    return chosen().resendCommand(pdf, stream);
  }

 private:
  PrinterDestination& chosen() {
    // problem() and take() may come first from different threads; call_once lets one of them
    // choose while the other waits, and the choice then holds for the object's life.
    std::call_once(choice_, [this] {
      if (!systemDefaultQueue().empty()) {
        chosen_ = std::make_unique<SystemQueue>("", false, paper_);
      } else {
        const char* home = std::getenv("HOME");
        chosen_ = std::make_unique<PdfFolder>(documentsFolder(home && *home ? home : "."), paper_);
      }
    });
    return *chosen_;
  }

  printer_render::Paper paper_;
  std::once_flag choice_;
  std::unique_ptr<PrinterDestination> chosen_;
};

}  // namespace

std::unique_ptr<PrinterDestination> makeDestination(const std::string& text, const printer_render::Paper& paper,
                                                    std::string& error) {
  auto after = [&](const std::string& prefix, std::string& rest) {
    if (text.rfind(prefix, 0) != 0) return false;
    rest = text.substr(prefix.size());
    return true;
  };
  std::string rest;
  if (text == "none") return std::make_unique<NoPrinter>();
  if (text == "lp") return std::make_unique<SystemQueue>("", false, paper);
  if (after("lp:", rest) || after("lp-raw:", rest)) {
    if (rest.empty()) {
      error = "--printer=" + text + " wants a queue name";
      return nullptr;
    }
    // Both prefixes share this branch, so the text is tested again: lp-raw:Q gives queue Q with
    // true, lp:Q gives it with false.
    return std::make_unique<SystemQueue>(rest, text.rfind("lp-raw:", 0) == 0, paper);
  }
  if (after("pdf:", rest)) {
    if (rest.empty()) {
      error = "--printer=pdf: wants a folder";
      return nullptr;
    }
    return std::make_unique<PdfFolder>(rest, paper);
  }
  // Without the raw: prefix the comma expression takes the whole text as the file, and only empty
  // text falls through to the error. A file named "none" or "lp" has to be given as raw:none or
  // raw:lp.
  if (after("raw:", rest) || (rest = text, !text.empty())) {
    if (rest.empty()) {
      error = "--printer=raw: wants a file";
      return nullptr;
    }
    return std::make_unique<RawFile>(rest);
  }
  error = "--printer wants " + std::string(kDestinationHelp);
  return nullptr;
}

std::unique_ptr<PrinterDestination> defaultDestination(const printer_render::Paper& paper) {
  return std::make_unique<DefaultDestination>(paper);
}
