// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A symbolic link out of its folder, given as FILE or dropped on the
// window: refused at once, saying why, unless links are followed (the drive
// would neither list nor open it, and a save would fail).
#include "frontends/host/document_argument.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace fs = std::filesystem;

namespace {

TEST(DocumentArgument, ALinkOutOfItsFolderIsRefusedUnlessLinksAreFollowed) {
  TempFolder drive, outside;
  outside.write("secret.txt", "S");
  drive.write("notes.txt", "N");
  fs::create_symlink(outside.path() / "secret.txt", drive.path() / "LIEN.TXT");
  fs::create_symlink(drive.path() / "notes.txt", drive.path() / "INTERNE.TXT");
  fs::create_symlink(drive.path() / "absent.txt", drive.path() / "VIDE.TXT");
  const std::string refusal = "is a link to a file outside its folder: only --follow-links opens it";
  struct {
    const char* name;
    bool followLinks;
    std::string dosName;  // "" for refused
  } cases[] = {
      {"LIEN.TXT", false, ""},
      {"LIEN.TXT", true, "A:LIEN"},
      {"INTERNE.TXT", false, "A:INTERNE"},  // a link inside the folder is the drive's
      {"VIDE.TXT", false, ""},              // a link to nothing
  };
  auto expect = [&](const auto& c, const std::optional<std::string>& name, const std::string& error, const char* how) {
    EXPECT_EQ(name.value_or(""), c.dosName) << how << " " << c.name << " " << c.followLinks;
    if (c.dosName.empty()) {
      EXPECT_NE(error.find(refusal), std::string::npos) << c.name << ": " << error;
    }
  };
  for (const auto& c : cases) {
    fs::path file = drive.path() / c.name;
    HostOptions options;
    options.documentPath = file.string();
    options.followLinks = c.followLinks;
    options.drives.emplace_back('A', drive.path());
    std::string error;
    expect(c, documentDosName(options, error), error, "given");

    ScriptKeyboard keys{KeyScript{}, nullptr};
    Machine machine{keys};
    machine.dos.mapDrive('A', drive.path());
    machine.dos.setFollowLinks(c.followLinks);
    error.clear();
    auto dropped = droppedDosName(machine.dos, file, error);
    if (std::string(c.name) == "VIDE.TXT") {
      EXPECT_NE(error.find("is not there"), std::string::npos) << error;  // a drop needs the file
      continue;
    }
    expect(c, dropped, error, "dropped");
  }
}

}  // namespace
