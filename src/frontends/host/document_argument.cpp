// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/document_argument.h"

#include <cctype>
#include <functional>
#include <system_error>

#include "platform/folder_listings.h"

namespace fs = std::filesystem;

namespace {

bool sameFolder(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

// The drive whose folder is `folder`, if one is. `folderOf` gives a
// letter's folder, if it is a drive.
std::optional<char> driveOf(const fs::path& folder, const std::function<std::optional<fs::path>(char)>& folderOf) {
  for (char letter = 'A'; letter <= 'F'; ++letter)
    if (auto mapped = folderOf(letter); mapped && sameFolder(*mapped, folder)) return letter;
  return std::nullopt;
}

std::optional<char> freeDrive(const std::function<std::optional<fs::path>(char)>& folderOf) {
  for (char letter = 'B'; letter <= 'F'; ++letter)
    if (!folderOf(letter)) return letter;
  return std::nullopt;
}

// A letter's folder among the run's drives (A, the working directory,
// unless --drive gives another), if it is one.
std::optional<fs::path> runFolder(const HostOptions& options, char letter) {
  for (const auto& [given, path] : options.drives)
    if (given == letter) return path;
  std::error_code gone;
  if (letter == 'A') return fs::current_path(gone);  // as the drive has it
  return std::nullopt;
}

// The DOS name FILE shows under in its folder (LETTRE.TXT, or a short name
// such as MALETT~1.TXT for a host name that is no DOS name); a file still to
// be made must be named as DOS names it.
std::optional<std::string> shownName(const fs::path& folder, const std::string& file, bool mayBeNew) {
  for (const auto& entry : folderListings().entries(folder))
    if (entry.path.filename() == file) return entry.dosName;
  if (!mayBeNew) return std::nullopt;
  auto name = splitName(file, false);
  if (!name || deviceOf(name->base) != Device::none) return std::nullopt;
  std::string upper = file;
  for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  if (name->text() != upper) return std::nullopt;
  return name->text();
}

// "NAME.TXT" (or "NAME", unless the extension is needed) as "NAME";
// nothing for another extension.
std::optional<std::string> textBase(const std::optional<std::string>& name, bool extensionNeeded) {
  if (!name) return std::nullopt;
  size_t dot = name->find('.');
  if (dot == std::string::npos ? extensionNeeded : name->substr(dot) != ".TXT") return std::nullopt;
  return name->substr(0, dot);
}

fs::path folderOfFile(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// A link out of its folder, which its drive would neither list nor open.
bool refusedLink(const fs::path& file, const fs::path& folder, bool followLinks, const std::string& shown,
                 std::string& error) {
  if (followLinks || !linkLeavesFolder(file, folder)) return false;
  error = shown + " is a link to a file outside its folder: only --follow-links opens it";
  return true;
}

}  // namespace

std::optional<char> driveForFolder(HostOptions& options, const fs::path& folder) {
  auto folderOf = [&](char letter) { return runFolder(options, letter); };
  auto letter = driveOf(folder, folderOf);
  if (!letter && (letter = freeDrive(folderOf))) options.drives.emplace_back(*letter, folder);
  return letter;
}

std::optional<std::string> documentDosName(HostOptions& options, std::string& error) {
  fs::path file(options.documentPath);
  std::string shown = "'" + options.documentPath + "'";
  fs::path folder = folderOfFile(file);
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored)) {
    error = shown + ": there is no folder " + folder.string();
    return std::nullopt;
  }
  if (refusedLink(file, folder, options.followLinks, shown, error)) return std::nullopt;
  // Listed under its drive's folder, as the drive lists it.
  auto folderOf = [&](char letter) { return runFolder(options, letter); };
  auto letter = driveOf(folder, folderOf);
  auto base = textBase(shownName(letter ? *folderOf(*letter) : folder, file.filename().string(), true), false);
  if (!base) {
    error = fs::exists(file, ignored)
                ? shown +
                      " is no NAME.TXT text: only texts named NAME.TXT load; convert it into one with "
                      "almadrin-convert --to=dos FILE NAME.TXT"
                : shown +
                      " is no text file name: a new file is named NAME or NAME.TXT, with 1 to 8 letters, "
                      "digits or signs";
    return std::nullopt;
  }
  if (!letter) letter = driveForFolder(options, folder);
  if (!letter) {
    error = shown + ": its folder is none of the drives A to F, and none is free";
    return std::nullopt;
  }
  return std::string(1, *letter) + ":" + *base;
}

std::optional<std::string> droppedDosName(Dos& dos, const fs::path& file, std::string& error) {
  std::string shown = "'" + file.string() + "'";
  std::error_code ignored;
  if (!fs::is_regular_file(file, ignored)) {
    error = shown + (fs::exists(file, ignored) ? " is no file" : " is not there");
    return std::nullopt;
  }
  fs::path folder = folderOfFile(file);
  if (refusedLink(file, folder, dos.followsLinks(), shown, error)) return std::nullopt;
  auto folderOf = [&](char l) { return dos.driveFolder(l); };
  auto letter = driveOf(folder, folderOf);
  auto base = textBase(shownName(letter ? *folderOf(*letter) : folder, file.filename().string(), false), true);
  if (!base) {
    error = shown + " is no text: only NAME.TXT files load";
    return std::nullopt;
  }
  if (!letter && (letter = freeDrive(folderOf))) dos.mapDrive(*letter, folder);
  if (!letter) {
    error = shown + ": its folder is none of the drives A to F, and none is free";
    return std::nullopt;
  }
  return std::string(1, *letter) + ":" + *base;
}
