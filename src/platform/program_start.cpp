// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// DOS program start over host executables.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/dos.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  return s;
}

bool executable(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The host names a DOS program name may stand for, in lower case: the name
// without its extension first, then the name as it is.
std::vector<std::string> hostNames(const std::string& dosName) {
  std::string name = lower(dosName);
  std::vector<std::string> names;
  if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) names.push_back(name.substr(0, dot));
  names.push_back(name);
  return names;
}

// A file of the folder whose name is one of `names` regardless of case.
std::optional<fs::path> findInFolder(const fs::path& folder, const std::vector<std::string>& names) {
  std::error_code ec;
  std::optional<fs::path> best;
  for (const auto& name : names) {
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (lower(entry.path().filename().string()) != name || !executable(entry.path())) continue;
      if (!best || entry.path() < *best) best = entry.path();
    }
    if (best) return best;
  }
  return std::nullopt;
}

std::optional<fs::path> findOnSearchPath(const std::vector<std::string>& names) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::stringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;  // an empty entry would mean the host's working directory
    for (const auto& name : names)
      if (fs::path candidate = fs::path(folder) / name; executable(candidate)) return candidate;
  }
  return std::nullopt;
}

// "no reglo nor reglo.exe in drive A's folder (/docs), in /opt/bin (the
// program's folder) or along PATH".
std::string notFound(const std::vector<std::string>& names, const std::vector<fs::path>& folders, bool driveAFirst) {
  std::string text = "no";
  for (size_t i = 0; i < names.size(); ++i) text += (i ? " nor " : " ") + names[i];
  for (size_t i = 0; i < folders.size(); ++i) {
    bool driveA = driveAFirst && i == 0;
    text += (i ? ", in " : " in ") + (driveA ? "drive A's folder (" + folders[i].string() + ")"
                                             : folders[i].string() + " (the program's folder)");
  }
  text += folders.empty() ? " along PATH" : " or along PATH";
  if (!driveAFirst) text += "; drive A's folder is looked in only when asked for";
  return text;
}

bool validProgramName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char ch) {
    return std::isalnum(ch) || ch == '.' || ch == '_' || ch == '-';
  });
}

}  // namespace

bool Dos::startProgram(const std::string& dosName) {
  // A name with a drive or a folder is only ever looked for where it says;
  // the programs start none, so such names are not supported at all.
  if (!validProgramName(dosName) || !drives_[0]) return false;
  auto names = hostNames(dosName);
  std::vector<fs::path> folders;
  if (programsFromDriveA) folders.push_back(*drives_[0]);
  if (!programFolder.empty()) folders.push_back(programFolder);
  std::optional<fs::path> program;
  for (const auto& folder : folders)
    if (!program) program = findInFolder(folder, names);
  if (!program) program = findOnSearchPath(names);
  if (!program) {
    if (onNotice) onNotice(dosName + " was not started: " + notFound(names, folders, programsFromDriveA));
    return false;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, drives_[0]->c_str());
  std::string file = program->string();
  char* argv[] = {file.data(), nullptr};
  if (beforeProgram) beforeProgram();
  pid_t pid = 0;
  int error = posix_spawn(&pid, file.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (afterProgram) afterProgram();
  if (error != 0 && onNotice) onNotice(dosName + " was not started: " + file + ": " + std::strerror(error));
  return error == 0;
}
