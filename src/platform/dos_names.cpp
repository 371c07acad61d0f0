// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "platform/dos_names.h"

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <set>

#include "convert/cp437.h"
#include "convert/text_conversion.h"

namespace fs = std::filesystem;

namespace {

std::string upper(std::string s) {
  for (char& ch : s) ch = char(upperCaseName(uint8_t(ch)));
  return s;
}

bool forbidden(unsigned char ch, bool wildcards) {
  if (ch <= ' ' || ch == 127) return true;
  if (ch == '*' || ch == '?') return !wildcards;
  return std::strchr("\"/\\[]:|<>+=;,", ch) != nullptr;
}

std::string expandStar(const std::string& field, size_t width) {
  size_t star = field.find('*');
  if (star == std::string::npos) return field;
  return field.substr(0, star) + std::string(width - star, '?');
}

// The name a host entry shows under by itself: its characters in code page
// 437 form a valid 8.3 name that is not a device.
std::optional<std::string> ownName(const std::string& hostName) {
  DosText t = utf8ToDos(hostName, TextPiece::fragment);
  if (!t.valid || !t.changes.empty()) return std::nullopt;
  auto n = splitName(t.bytes, false);
  if (!n || n->text() != upper(t.bytes) || deviceOf(n->base) != Device::none) return std::nullopt;
  return n->text();
}

// What a short name is made of: the host name's characters in code page
// 437 (transliterated when they must be), upper-cased, without spaces and
// dots; characters no name may hold become "_".
std::string shortNamePart(const std::string& part) {
  DosText t = utf8ToDos(part, TextPiece::fragment);
  std::string out;
  std::string bytes = t.valid ? t.bytes : part;
  for (char ch : bytes) {
    auto b = uint8_t(ch);
    if (b == ' ' || b == '.') continue;
    if (!t.valid && b >= 128) b = '_';
    out += forbidden(b, false) ? '_' : char(upperCaseName(b));
  }
  return out;
}

// The short names already given, and where the search for a free one
// stands. A tail of d digits keeps the first 7 - d characters of the base,
// so names with those characters and the extension in common compete for
// the same tails; the next tail to try is kept per such prefix, which
// gives each name the first free tail, as trying ~1, ~2... in turn would,
// without trying again the tails already taken.
class ShortNames {
 public:
  explicit ShortNames(std::set<std::string> taken) : taken_(std::move(taken)) {}
  void take(const std::string& name) { taken_.insert(name); }
  bool taken(const std::string& name) const { return taken_.count(name) != 0; }

  std::string shortName(const std::string& hostName) {
    size_t dot = hostName.rfind('.');
    std::string base = shortNamePart(hostName.substr(0, dot));
    std::string extension = dot == std::string::npos ? "" : shortNamePart(hostName.substr(dot + 1)).substr(0, 3);
    if (base.empty()) base = "_";
    std::string end = extension.empty() ? "" : "." + extension;
    for (int digits = 1, first = 1;; ++digits, first *= 10) {
      std::string prefix = base.substr(0, 8 - (1 + size_t(digits)));
      int& next = next_[prefix + "~" + std::to_string(digits) + end];
      for (next = std::max(next, first); next / 10 < first; ++next) {
        std::string name = prefix + "~" + std::to_string(next) + end;
        if (!taken(name)) return name;
      }
    }
  }

 private:
  std::set<std::string> taken_;
  std::map<std::string, int> next_;  // by prefix, tail length and extension
};

}  // namespace

std::string DosName::padded() const {
  return base + std::string(8 - base.size(), ' ') + extension + std::string(3 - extension.size(), ' ');
}

std::optional<DosName> splitName(const std::string& s, bool wildcards) {
  size_t dot = s.find('.');
  std::string base = s.substr(0, dot);
  std::string extension = dot == std::string::npos ? "" : s.substr(dot + 1);
  if (base.empty() || extension.find('.') != std::string::npos) return std::nullopt;
  for (unsigned char ch : base + extension)
    if (forbidden(ch, wildcards)) return std::nullopt;
  DosName n{upper(base).substr(0, 8), upper(extension).substr(0, 3)};
  if (wildcards) n = {expandStar(n.base, 8).substr(0, 8), expandStar(n.extension, 3).substr(0, 3)};
  return n;
}

bool matches(const DosName& pattern, const DosName& name) {
  std::string p = pattern.padded(), n = name.padded();
  for (size_t i = 0; i < p.size(); ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

Device deviceOf(const std::string& base) {
  if (base == "PRN" || base == "LPT1" || base == "LPT2" || base == "LPT3") return Device::printer;
  for (const char* d : {"CON", "AUX", "NUL", "COM1", "COM2", "COM3", "COM4", "CLOCK$"})
    if (base == d) return Device::other;
  return Device::none;
}

std::vector<ListedName> listedNames(const fs::path& folder) {
  std::vector<ListedName> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (entry->d_name[0] != '.') names.push_back({entry->d_name, entry->d_type == DT_REG});
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end(), [](const ListedName& a, const ListedName& b) { return a.name < b.name; });
  return names;
}

std::vector<HostEntry> hostEntries(const fs::path& folder, const std::vector<ListedName>& listed) {
  std::vector<std::optional<std::string>> own;
  for (const ListedName& l : listed) own.push_back(ownName(l.name));
  // Each name goes to the entry that is that name exactly, else to the
  // first host name that shows under it; the others get short names.
  std::map<std::string, std::string> owner;  // DOS name -> host name
  for (size_t i = 0; i < listed.size(); ++i)
    if (own[i]) {
      const std::string& name = listed[i].name;
      auto [it, fresh] = owner.emplace(*own[i], name);
      if (!fresh && name == dosToUtf8(*own[i], TextPiece::fragment)) it->second = name;
    }
  std::set<std::string> owned;
  for (const auto& [dosName, host] : owner) owned.insert(dosName);
  ShortNames shortNames(std::move(owned));
  std::vector<std::string> dosNames;
  for (size_t i = 0; i < listed.size(); ++i) {
    const std::string& name = listed[i].name;
    dosNames.push_back(own[i] && owner[*own[i]] == name ? *own[i] : shortNames.shortName(name));
    shortNames.take(dosNames.back());
  }
  // In the order of the DOS names, each entry made once.
  std::vector<size_t> order(listed.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return dosNames[a] < dosNames[b]; });
  std::vector<HostEntry> entries;
  entries.reserve(order.size());
  for (size_t i : order) entries.push_back({std::move(dosNames[i]), folder / listed[i].name, listed[i].plainFile});
  return entries;
}

const HostEntry* listedEntry(const std::vector<HostEntry>& entries, const std::string& dosName) {
  auto it = std::lower_bound(entries.begin(), entries.end(), dosName,
                             [](const HostEntry& e, const std::string& name) { return e.dosName < name; });
  return it != entries.end() && it->dosName == dosName ? &*it : nullptr;
}

fs::path hostFileFor(const std::vector<HostEntry>& entries, const fs::path& folder, const std::string& dosName) {
  if (const HostEntry* e = listedEntry(entries, dosName)) return e->path;
  return folder / dosToUtf8(dosName, TextPiece::fragment);
}
