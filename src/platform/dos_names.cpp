#include "platform/dos_names.h"

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <map>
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

std::string shortName(const std::string& hostName, const std::set<std::string>& taken) {
  size_t dot = hostName.rfind('.');
  std::string base = shortNamePart(hostName.substr(0, dot));
  std::string extension = dot == std::string::npos ? "" : shortNamePart(hostName.substr(dot + 1)).substr(0, 3);
  if (base.empty()) base = "_";
  for (int n = 1;; ++n) {
    std::string tail = "~" + std::to_string(n);
    std::string name = base.substr(0, 8 - tail.size()) + tail + (extension.empty() ? "" : "." + extension);
    if (!taken.count(name)) return name;
  }
}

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

std::vector<HostEntry> hostEntries(const fs::path& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  std::vector<std::optional<std::string>> own;
  for (const std::string& name : names) own.push_back(ownName(name));
  // Each name goes to the entry that is that name exactly, else to the
  // first host name that shows under it; the others get short names.
  std::map<std::string, std::string> owner;  // DOS name -> host name
  for (size_t i = 0; i < names.size(); ++i)
    if (own[i]) {
      auto [it, fresh] = owner.emplace(*own[i], names[i]);
      if (!fresh && names[i] == dosToUtf8(*own[i], TextPiece::fragment)) it->second = names[i];
    }
  std::vector<HostEntry> entries;
  std::set<std::string> taken;
  for (const auto& [dosName, host] : owner) taken.insert(dosName);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    std::string dosName = own[i] && owner[*own[i]] == name ? *own[i] : shortName(name, taken);
    taken.insert(dosName);
    entries.push_back({dosName, folder / name});
  }
  std::sort(entries.begin(), entries.end(), [](const HostEntry& a, const HostEntry& b) { return a.dosName < b.dosName; });
  return entries;
}

fs::path hostFileFor(const std::vector<HostEntry>& entries, const fs::path& folder, const std::string& dosName) {
  for (const HostEntry& e : entries)
    if (e.dosName == dosName) return e.path;
  return folder / dosToUtf8(dosName, TextPiece::fragment);
}
