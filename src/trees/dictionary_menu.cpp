#include "trees/dictionary_menu.h"

#include "files/file_commands.h"
#include "files/file_list.h"
#include "files/file_names.h"
#include "trees/tree_file.h"
#include "ui/menu_runner.h"
#include "app/no_host.h"

namespace {
constexpr uint8_t kDictionaryItems = 3;

void nothing(Context&) {}
constexpr MenuHandler kDictionaryFiles[] = {nothing, driveCommand, catalogueCommand, loadDictionary};
}  // namespace

void dictionaryFilesMenu(Context& c) {
  Pos menu = c.s.pos(Field::menuFiles);
  uint8_t items = c.d.byte(menu);
  c.d.setByte(menu, kDictionaryItems);
  uint16_t choice = runMenu(c, menu);
  if (choice < std::size(kDictionaryFiles)) kDictionaryFiles[choice](c);
  c.d.setByte(menu, items);
}

void loadDictionary(Context& c) {
  Pos chosen = pickFile(c);
  if (chosen == 0 || c.d.byte(chosen) == 0) return;
  buildFileName(c, chosen);
  rememberFileName(c, Field::dictionaryFileName);
  TreeImage tree(c, dictionaryTree(c));
  if (!loadTreeImage(c, c.s.pos(Field::pathBuffer), tree)) makeEmptyTree(tree);
}
