// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "reglo/command_line.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "frontends/host/host_files.h"
#include "reglo/record_image.h"
#include "reglo/setting_entries.h"
#include "reglo/text_form.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultName = "REGLAGE.VAR";

// REGLAGE.VAR of the working directory.
fs::path defaultFile() {
  auto found = findDosFile(".", kDefaultName);
  // Without a match the plain name is used, which is then the file --set creates.
  return found ? found->filename() : fs::path(kDefaultName);
}

struct Request {
  bool show = false, set = false, backUp = true;
  const Edition* layout = nullptr;  // --layout
  std::vector<std::string> assignments;
  std::vector<std::string> files;
};

// Sorts the arguments into `r`; on the first bad one it sets `error` and returns false through the
// comma expression. The checks that need the whole line come after the loop.
bool parse(const std::vector<std::string>& args, Request& r, std::string& error) {
  for (const auto& a : args) {
    if (a == "--show") {
      r.show = true;
    } else if (a == "--set") {
      r.set = true;
    } else if (a == "--no-backup") {
      r.backUp = false;
    } else if (a.rfind("--layout=", 0) == 0) {
      std::string v = a.substr(9);
      r.layout = v == "3766" ? &edition102() : v == "1764" ? &edition101() : nullptr;
      if (!r.layout) return error = "--layout wants 3766 (editeur) or 1764 (editeur101, utilitaires)", false;
    } else if (a.rfind("--", 0) == 0) {
      return error = "unknown option '" + a + "'", false;
    } else if (r.set && a.find('=') != std::string::npos) {
      // Only arguments after --set count as assignments, so the option has to come before them;
      // from there on a file name containing '=' is taken for one too.
      r.assignments.push_back(a);
    } else if (findEntry(a)) {
      // A setting's bare name is refused here rather than taken for the file to write.
      return error = "'" + a + "' is not NAME=VALUE", false;
    } else {
      r.files.push_back(a);
    }
  }
  // Equal flags mean that neither or both were given.
  if (r.show == r.set) return error = "give either --show or --set", false;
  if (r.files.size() > 1) return error = "one settings file at most", false;
  if (r.show && r.layout && !r.files.empty() && fs::exists(r.files[0]))
    return error = "--layout chooses the layout of a file to be made; --show reads the file's own", false;
  return true;
}

}  // namespace

// Any argument beginning with --layout counts, so that --layout alone reaches parse and its error
// message instead of opening the screens; --no-backup alone does not.
bool isCommandLine(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& a) { return a == "--show" || a == "--set" || a.rfind("--layout", 0) == 0; });
}

// Returns 2 for a bad command line, 1 for a file or setting that is refused, and 0 otherwise. All
// changes are made to the image in memory, and the file is replaced only after every check has
// passed.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Request request;
  std::string error;
  if (!parse(args, request, error)) {
    err << "reglo: " << error << "\ntry --help\n";
    return 2;
  }
  fs::path path = request.files.empty() ? defaultFile() : fs::path(request.files[0]);
  std::unique_ptr<RecordImage> image;
  std::error_code ec;
  // With `ec` a failed look at the path does not throw; it counts as no file.
  bool existed = fs::exists(path, ec);
  if (existed) {
    // Far more than either layout: a longer file is no settings file.
    auto bytes = readHostFile(path, 65536, &error);
    if (!bytes) {
      err << "reglo: " << error << "\n";
      return 1;
    }
    image = RecordImage::fromBytes(*bytes, error);
    if (image && request.layout && request.layout != &image->edition())
      image = image->convertedTo(*request.layout, error);
    // Catches a failed read and a failed conversion alike, since both leave `image` null with the
    // reason in `error`.
    if (!image) {
      err << "reglo: " << path.string() << ": " << error << "\n";
      return 1;
    }
  } else {
    // With --show this new record is only printed, and no file is made.
    image = std::make_unique<RecordImage>(request.layout ? *request.layout : edition102());
  }

  if (request.show) {
    out << showRecord(image->settings());
    return 0;
  }
  // Assignments are applied in the order given, and the first bad one ends the run before anything
  // is written. With none at all the file is still written.
  for (const auto& a : request.assignments) {
    error = applyAssignment(image->settings(), a);
    if (!error.empty()) {
      err << "reglo: " << error << "; " << path.string() << " is left as it was\n";
      return 1;
    }
  }
  // Comes after the last assignment and before the check, so that recordProblem sees the record as
  // it will be written.
  showStatesInMenus(image->settings());
  error = recordProblem(image->settings());
  if (!error.empty()) {
    err << "reglo: " << error << "; " << path.string() << " is left as it was\n";
    return 1;
  }
  std::string notice;
  bool written = replaceHostFile(path, image->bytes(), request.backUp, notice, error);
  // A notice is printed whether or not the file was written, so it does not affect the result.
  if (!notice.empty()) err << "reglo: " << notice << "\n";
  if (!written) {
    err << "reglo: " << error << "\n";
    return 1;
  }
  // editeur101 and utilitaires would misread a file made for editeur.
  if (!existed && !request.layout)
    err << "reglo: " << path.string() << " is made for editeur (3766 bytes); editeur101 and utilitaires read one made "
        << "with --layout=1764\n";
  return 0;
}

// Ends with an empty line because --help prints the host's own options straight after it.
std::string commandLineUsage() {
  return "usage: reglo                        the configuration screens, for REGLAGE.VAR\n"
         "       reglo --show [FILE]          print every setting as name = value\n"
         "       reglo [--layout=3766|1764] [--no-backup] --set NAME=VALUE... [FILE]\n"
         "                                    change settings and write the file, the\n"
         "                                    version it replaces kept as .REGLAGE.VAR.bak\n"
         "\n"
         "FILE is REGLAGE.VAR in the working directory unless given. A file of 3766 bytes is\n"
         "editeur's, one of 1764 bytes editeur101's and utilitaires'; --layout chooses the\n"
         "layout of a new file, or converts an existing one. Values are numbers, a letter for\n"
         "currentDrive, texts in double quotes (\\\" \\\\ \\xHH), a menu's items each in quotes,\n"
         "a frame's six character codes. A bad name, a value out of range or a text too long\n"
         "for its field is refused and the file left as it was.\n"
         "\n";
}
