// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "app/edition.h"

#include "app/no_host.h"

namespace {
// Supplies the constants by which the editions differ. Each accessor builds its record on the
// first call and returns the same object afterwards, so the references a Context keeps to the
// edition and its memory layout stay valid. Values are matched to the members of Edition by
// position alone: two swapped flags would still compile.
constexpr const char* kPageLayout102 =
    "Largeur de page\nLongueur de page\nTabulation\nJustification\nCompression\nNouveau texte\n";
// The item count is stored apart from this text, so a record using these seven lines must also say
// 7.
constexpr const char* kPageLayout101 =
    "Largeur de page\nLongueur de page\nTabulation\nJustification\nCompression\nNouveau texte\nChanger de mode\n";
}  // namespace

// The line table lies inside the record, at 16 + 1628 = 1644. The work buffer is given 900 bytes,
// but makeMemoryLayout still sets 1500 aside, so the areas behind it sit where edition 1.01 has
// them.
const Edition& edition102() {
  static const Edition e{"editeur",
                         &layout102(),
                         makeMemoryLayout(1628, 900),
                         "L'ALMADRIN            V 1.02 10/06/87",
                         "QUE RECHERCHER ?",
                         kPageLayout102,
                         6,
                         6,
                         78,
                         80,
                         16000,
                         "accueil.img",
                         80,
                         true,
                         false,
                         false,
                         false,
                         false,
                         false};
  return e;
}

// Offset 0 puts the line table at 16 + 1764 = 1780; its 1002 words end at 3784, just below the
// text area at 3788.
const Edition& edition101() {
  static const Edition e{"editeur101",
                         &layout101(),
                         makeMemoryLayout(0, 1500),
                         "L'ALMADRIN            V 1.01 07/21/87",
                         "QUEL MOT ?",
                         kPageLayout101,
                         7,
                         4,
                         38,
                         40,
                         8000,
                         "accueil.img",
                         40,
                         false,
                         true,
                         true,
                         true,
                         true,
                         false};
  return e;
}

// The tree area starts at 3788 + 5000 = 8788, and the outline, dictionary and help positions are
// 0, meaning none. Among the flags, only formFeedEveryPage and treeTextsOnly differ from edition
// 1.01.
const Edition& editionUtilities() {
  static const Edition e{"utilitaires",
                         &layout101(),
                         makeUtilitiesLayout(),
                         "L'ALMADRIN            V 1.02 10/06/87",
                         "QUEL MOT ?",
                         kPageLayout101,
                         7,
                         4,
                         38,
                         40,
                         8000,
                         "accueilu.img",
                         40,
                         false,
                         true,
                         true,
                         false,
                         true,
                         true};
  return e;
}
