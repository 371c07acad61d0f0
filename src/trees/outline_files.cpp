#include "trees/outline_files.h"

#include "files/file_commands.h"
#include "files/file_list.h"
#include "files/file_names.h"
#include "trees/tree_file.h"
#include "ui/menu_runner.h"
#include "app/no_host.h"

namespace {
void nothing(Context&) {}
constexpr MenuHandler kOutlineFiles[] = {nothing,         driveCommand,    catalogueCommand,
                                         loadOutlineFile, saveOutlineFile, deleteCommand};
}  // namespace

void outlineFilesMenu(Context& c) {
  uint16_t choice = runMenu(c, c.s.pos(Field::menuFiles));
  if (choice < std::size(kOutlineFiles)) kOutlineFiles[choice](c);
}

void loadOutlineFile(Context& c) {
  Pos chosen = pickFile(c);
  if (chosen == 0 || c.d.byte(chosen) == 0) return;
  buildFileName(c, chosen);
  rememberFileName(c, Field::outlineFileName);
  TreeImage tree(c, outlineTree(c));
  if (!loadTreeImage(c, c.s.pos(Field::pathBuffer), tree)) return;
  // Bytes that are no tree leave a root without a name, which could not be
  // saved and read back: the outline starts anew instead.
  if (tree.node(tree.root()).text() == 0) startTree(tree, kNewOutlineName);
}

void saveOutlineFile(Context& c) { saveTreeImage(c, TreeImage(c, outlineTree(c)), Field::outlineFileName); }
