// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// DOS file names (8.3, code page 437, upper-case) and the host names they
// stand for (UTF-8). A host name whose characters all exist in code page
// 437 and that is a valid 8.3 name shows under that name, upper-cased as
// DOS upper-cases names (Mémoire.txt is MÉMOIRE.TXT). Any other host name
// (too long, a space, two dots, a character the code page lacks) and a name
// that another entry already shows under get a short name of the LETTRE~1.TXT
// form, given in the order of the host names, so that the same folder gives
// the same short names in every listing and every run. Host names that
// start with a dot are never shown, as DOS hides hidden files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A DOS name split as DOS keeps it: upper-case, the base cut to 8
// characters and the extension to 3.
struct DosName {
  std::string base, extension;
  std::string text() const { return extension.empty() ? base : base + "." + extension; }
  // The 11-character form that wildcards are matched against.
  std::string padded() const;
};

// Nothing when the name has a separator, a control byte, a second dot or
// an empty base (as "." and ".." have): such a name is on no drive. With
// wildcards, "*" stands for "?" up to the end of its field.
std::optional<DosName> splitName(const std::string& s, bool wildcards);
bool matches(const DosName& pattern, const DosName& name);

// DOS device names, whatever their extension.
enum class Device { none, printer, other };
Device deviceOf(const std::string& base);

// A folder's entry as its listing gives it.
struct ListedName {
  std::string name;
  bool plainFile;  // a regular file, not a link: nothing to ask the file itself
  bool operator==(const ListedName&) const = default;
};
struct HostEntry {
  std::string dosName;  // code page 437
  std::filesystem::path path;
  bool plainFile;
};
// A folder's entries, but for those a listing hides, in the byte order of
// their names.
std::vector<ListedName> listedNames(const std::filesystem::path& folder);
// The entries of a folder with the DOS names they show under, in the order
// of those names: the same host names give the same DOS names, whatever
// else the folder went through.
std::vector<HostEntry> hostEntries(const std::filesystem::path& folder, const std::vector<ListedName>& names);
// The entry shown under a DOS name, or nothing.
const HostEntry* listedEntry(const std::vector<HostEntry>& entries, const std::string& dosName);
// The host file a DOS name stands for in a folder of those entries: the
// entry shown under that name, or else the host name a new file of that
// name takes.
std::filesystem::path hostFileFor(const std::vector<HostEntry>& entries, const std::filesystem::path& folder,
                                  const std::string& dosName);
