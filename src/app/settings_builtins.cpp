// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The built-in values of the settings record: what every field holds when
// there is no settings file.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "app/edition.h"
#include "app/settings.h"

#include "app/no_host.h"

namespace {

// Fills the settings record with its starting values: constant tables give the fixed texts and
// words, and the edition gives those that differ between programs. writeBuiltIns clears the whole
// record and resetWorkingFields only the working fields; both then call writeValues, whose
// predicate picks the fields to set. Clearing has to come first, because writeValues leaves alone
// whatever it has no value for. terminateTexts serves a record whose bytes came from a file and
// makes each text field end within its own bytes.
struct BuiltInText {
  Field field;
  // Already in code page 437, where \x82 (130) is é. Some literals are split after an escape
  // because the next letter is a hexadecimal digit: without the split, the c of "cial" would be
  // read as part of the escape.
  const char* text;
};

// Texts of the record, menus included (a menu's first byte is its count).
constexpr BuiltInText kTexts[] = {
    {Field::menuSearch, "\x03Rechercher une page\nRechercher un mot\nRechercher et remplacer\n"},
    {Field::menuSelection, "\x04S\x82lectionner\nCopier\nCouper\nColler\n"},
    {Field::menuWastebasket, "\x03Regarder la corbeille\nVider la corbeille\nVidage auto (oui/NON)\n"},
    {Field::menuFiles,
     "\x06"
     "Changer de lecteur\nCatalogue\nRamener un fichier\nEnregistrer le fichier\nEffacer un fichier\nQuitter\n"},
    {Field::menuPrint,
     "\x03"
     "Format\nImprimer (normal)\nImprimer (sp\x82"
     "cial)\ncharger les fontes\n"},
    {Field::menuOutline,
     "\x05Plan en cours\nTransf\x82rer les titres\nTransf\x82rer le texte\nTransf\x82rer tout\nNouveau plan\n"},
    {Field::menuFormat,
     "\x05Interligne 1\nFixer la marge gauche\nDe la page... \x85 la page\nFixer le nombre de copies\nImprimer\n"},
    {Field::textOuiNon, "OUI/non"},
    {Field::textOuiNonOff, "oui/NON"},
    {Field::promptFileName, "NOM DE FICHIER"},
    {Field::promptOutlineName, "NOM DU PLAN"},
    {Field::promptPageWidth, "LARGEUR DE PAGE"},
    {Field::promptWhichPage, "QUELLE PAGE ?"},
    {Field::promptPageLength, "LONGUEUR DE PAGE"},
    {Field::textPleaseWait, "PATIENTEZ S.V.P."},
    {Field::promptReplaceBy, "REMPLACER PAR"},
    {Field::askWithConfirmation, "AVEC CONFIRMATION ? (O/N) : "},
    {Field::askWholeText, "TOTALITE DU TEXTE ? (O/N) : "},
    {Field::askReplace, "REMPLACER ? (O/N) : "},
    {Field::promptTabulation, "TABULATION"},
    {Field::promptWhichDrive, "QUEL LECTEUR ?"},
    {Field::askEmptyWastebasket, "VIDER LA CORBEILLE ? (O/N) :"},
    {Field::textLinePage, "LIGNE =     PAGE = "},
    {Field::askEraseExisting, "EFFACER CE QUI EXISTE DEJA ? (O/N) :"},
    {Field::askDeleteFile, "EFFACEMENT DU FICHIER ? (O/N) :"},
    {Field::promptLeftMargin, "MARGE GAUCHE"},
    {Field::promptFirstPage, "PREMIERE PAGE D'IMPRESSION"},
    {Field::promptLastPage, "DERNIERE PAGE D'IMPRESSION"},
    {Field::promptCopies, "NOMBRE DE COPIES"},
    {Field::textArrowsThenEnter, "\x1B OU \x1A  PUIS ENTREE"},
    {Field::askQuit, "ETES-VOUS SUR DE QUITTER ? (O/N) : "},
    {Field::askOverwrite, "FICHIER EXISTANT - L'EFFACER? (O/N) :"},
    {Field::askChangeCharacters, "CHANGER LES CARACTERES ? (O/N) :"},
    {Field::warnNoSuchWord, "CE MOT N'EXISTE PAS"},
    {Field::warnStartOfText, "DEBUT DU TEXTE"},
    {Field::warnStillSelecting, "TOUJOURS DANS SELECTION"},
    {Field::warnSelectFirst, "SELECTIONNEZ D'ABORD"},
    {Field::warnNoRoom, "PLUS DE PLACE"},
    {Field::warnDiskProblem, "PROBLEME DE DISQUE"},
    {Field::warnInterrupted, "INTERROMPU!!"},
    {Field::warnFinished, "C'EST FINI"},
    {Field::warnPrinterProblem, "PROBLEME D'IMPRIMANTE"},
    {Field::warnImpossible, "OPERATION IMPOSSIBLE"},
};

// A 16-bit field and its fixed value. Values taken from the edition and fields of one byte are set
// in writeValues instead.
struct BuiltInWord {
  Field field;
  uint16_t value;
};

constexpr BuiltInWord kWords[] = {
    {Field::statusLine, 50},   {Field::textColumns, 80},       {Field::fontCellWidth, 1},
    {Field::tabWidth, 5},      {Field::printerPort, 1},        {Field::lineFeedAfterReturn, 1},
    {Field::frameColour, 1},   {Field::textColour, 1},         {Field::outlineFrameColour, 2},
    {Field::outlineColour, 2}, {Field::browserFrameColour, 3}, {Field::browserColour, 3},
};

}  // namespace

// Copies at most size - 1 bytes, then the NUL, so a long text is cut instead of running into the
// next field: 20 characters for a 16-byte field keep their first 15, with the NUL at offset 15.
// The field must have at least one byte, since the unsigned limit would wrap round for size 0.
// Bytes after the NUL keep their old content.
void Settings::setText(Field f, const char* text) {
  size_t n = std::min<size_t>(std::strlen(text), size(f) - 1u);
  for (size_t i = 0; i < n; ++i) d_.setByte(pos(f) + uint32_t(i), uint8_t(text[i]));
  d_.setByte(pos(f) + uint32_t(n), 0);
}

void Settings::writeBuiltIns(const Edition& edition) {
  // Without this, fields that have no built-in value would keep whatever the memory held before.
  d_.fill(base_, layout_.recordSize, 0);
  writeValues(edition, [](Field) { return true; });
}

// Replaces what a loaded file put into the working fields, while fields of the other sources keep
// their loaded bytes.
void Settings::resetWorkingFields(const Edition& edition) {
  // Captures nothing, so it converts to the plain function pointer that writeValues takes.
  auto working = [](Field f) { return fieldSource(f) == FieldSource::working; };
  // Fields the layout lacks are passed over: their offset is -1, which is no place in the record.
  for (int i = 0; i < kFieldCount; ++i)
    if (working(Field(i)) && has(Field(i))) d_.fill(pos(Field(i)), size(Field(i)), 0);
  writeValues(edition, working);
}

// The non-zero built-in values of the fields that `wanted` accepts.
void Settings::writeValues(const Edition& edition, bool (*wanted)(Field)) {
  for (const auto& t : kTexts)
    if (wanted(t.field)) setText(t.field, t.text);
  if (wanted(Field::menuPageLayout)) {
    // The count byte is joined on here because it varies with the edition: 5 items give byte 5,
    // then the lines. The count must not be 0, as setText would take that byte for the end of the
    // text and store an empty menu.
    std::string pageLayout = std::string(1, char(edition.pageLayoutItems)) + edition.pageLayoutMenu;
    setText(Field::menuPageLayout, pageLayout.c_str());
  }
  if (wanted(Field::titleLine)) setText(Field::titleLine, edition.titleLine);
  if (wanted(Field::promptSearch)) setText(Field::promptSearch, edition.searchPrompt);
  for (const auto& w : kWords)
    if (wanted(w.field)) setWord(w.field, w.value);
  if (wanted(Field::videoMode)) setWord(Field::videoMode, edition.builtInVideoMode);
  // Only the page size is known at this point. initDocument sets the title, start, limit, end and
  // cursor, which depend on where the areas lie in memory.
  if (wanted(Field::savedDocument)) {
    savedDocument().setPageWidth(edition.builtInPageWidth);
    savedDocument().setPageLength(20);
  }
  // Holds until sizeTextWindow sets the window again, to 80 or 40 columns according to videoMode.
  if (wanted(Field::textWindow)) textWindow().set(0, 1, int16_t(edition.builtInWindowWidth), 20);
  if (wanted(Field::popupWindow)) popupWindow().set(0, 0, 30, 0);
  if (wanted(Field::currentDrive)) setByte(Field::currentDrive, 'A');  // one byte: no room for a text's NUL
  if (wanted(Field::lineSpacing)) setByte(Field::lineSpacing, 1);
  if (wanted(Field::copies)) setByte(Field::copies, 1);
  const uint8_t doubleFrame[] = {201, 187, 200, 188, 186, 205};
  const uint8_t singleFrame[] = {218, 191, 192, 217, 179, 196};
  // Each frame character is a byte in the tables above but a 16-bit word in the record: index 3
  // goes to offset 6 of its field, and a frame takes 12 bytes.
  for (int i = 0; i < 6; ++i) {
    if (wanted(Field::doubleFrame)) d_.setWord(pos(Field::doubleFrame) + 2u * i, doubleFrame[i]);
    if (wanted(Field::singleFrame)) d_.setWord(pos(Field::singleFrame) + 2u * i, singleFrame[i]);
  }
}

// A field without any zero byte gets one in its last position and so loses its last character: 16
// letters in a 16-byte field become 15. A text that already ends inside its field is left as it
// is.
void Settings::terminateTexts() {
  auto terminate = [&](Field f) {
    const uint8_t* text = d_.view(pos(f), size(f));
    if (text && !std::memchr(text, 0, size(f))) d_.setByte(pos(f) + size(f) - 1u, 0);
  };
  // Goes through the table itself, so a text added to kTexts is covered at once; a text field set
  // in any other way has to be named in the list below.
  for (const auto& t : kTexts) terminate(t.field);
  // The texts without a fixed built-in content.
  for (Field f : {Field::documentTitle, Field::searchText, Field::replaceText, Field::pathBuffer, Field::textFileName,
                  Field::dictionaryFileName, Field::outlineFileName, Field::menuPageLayout, Field::titleLine,
                  Field::promptSearch})
    terminate(f);
}
