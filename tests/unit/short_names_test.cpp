// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The short names of host folders, against a table of folders whose names
// were recorded once (tests/fixtures/short_names/folders.txt): files saved
// under a short name must be found under that name in every later version
// of the programs. The folders hold hand-picked names (accents, characters
// outside code page 437, devices, case twins, own names that look like
// short names), a camera's 1 100 pictures (tails of one to four digits),
// long names whose prefixes meet only at five characters, and one base
// under many extensions.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "convert/text_conversion.h"
#include "platform/dos.h"
#include "support/test_machine.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
  std::string name;
  std::vector<std::pair<std::string, std::string>> entries;  // DOS name (code page 437), host name
};

// "\xNN" back to its byte.
std::string unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x') {
      out += char(std::stoi(s.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::vector<Folder> recordedFolders() {
  std::ifstream in(std::string(FIXTURES) + "/short_names/folders.txt", std::ios::binary);
  std::vector<Folder> folders;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      folders.push_back({line.substr(1, line.size() - 2), {}});
      continue;
    }
    size_t tab = line.find('\t');
    folders.back().entries.emplace_back(utf8ToDos(line.substr(0, tab), TextPiece::fragment).bytes,
                                        unescape(line.substr(tab + 1)));
  }
  return folders;
}

}  // namespace

TEST(ShortNames, EveryRecordedFolderShowsUnderTheNamesItAlwaysHad) {
  auto folders = recordedFolders();
  ASSERT_EQ(folders.size(), 5u);
  TempFolder root;
  for (const Folder& f : folders) {
    SCOPED_TRACE(f.name);
    fs::path folder = root.path() / f.name;
    fs::create_directory(folder);
    for (const auto& [dosName, host] : f.entries) std::ofstream(folder / host) << "x";
    std::vector<std::pair<std::string, std::string>> listed;
    for (const HostEntry& e : hostEntries(folder, listedNames(folder)))
      listed.emplace_back(e.dosName, e.path.filename().string());
    EXPECT_EQ(listed, f.entries);
    // Each name opens its own file through a drive.
    DataSpace data;
    PrinterPort printer;
    Dos dos(data, printer);
    dos.mapDrive('A', folder);
    for (const auto& [dosName, host] : f.entries) EXPECT_EQ(dos.hostPath("A:" + dosName), folder / host) << host;
  }
}
