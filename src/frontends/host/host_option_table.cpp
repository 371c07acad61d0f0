// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/host_option_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "frontends/host/host_options.h"
#include "printer_render/paper.h"

namespace {

// Holds the host's command-line options in one table, from which the parser's lookup, the --help
// text and the manual's OPTIONS section all come, so that the three cannot list different options.
// Each entry joins a name, the form of its value, two texts and a function that stores the value
// in HostOptions or refuses it through this helper, which sets the error and returns false in one
// statement. hostOptionNamed finds an entry; hostOptionUsage and hostOptionManual both walk the
// table through describe, each with its own way of writing a form and a group.
bool bad(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// A value that must be one of a few words.
bool oneOf(std::initializer_list<const char*> words, const std::string& v) {
  // Compared by content and with case: "sdl" matches, "SDL" does not.
  for (const char* word : words)
    if (v == word) return true;
  return false;
}

using O = HostOptions;
using S = const std::string&;

// The order here is the order of the help and the manual. A null value marks an option that takes
// none; a null text puts the option under the next one that has that text. The last entry
// therefore needs both texts, as --version has, or its group would be left out. Setters that check
// a value do so before they store it, so a refused value leaves the options as they were.
const std::array kOptions{
    HostOption{"--front", "sdl|terminal|headless", "window, terminal, or neither (needs --keys)",
               "How the screen is shown. By default: a window when a display can be\n"
               "opened, else the terminal when standard input is one, else headless when\n"
               "*--keys* is given. _headless_ needs *--keys*.",
               [](O& o, S v, std::string& e) {
                 if (!oneOf({"sdl", "terminal", "headless"}, v))
                   return bad(e, "--front wants sdl, terminal or headless, not '" + v + "'");
                 o.front = v;
                 return true;
               }},
    HostOption{"--keys", "SCRIPT", "type the keys of a key script first",
               "Type the keys of a key script first (see *KEY SCRIPTS*). A headless run\n"
               "stops at its end; the window and the terminal go on with the keyboard.",
               [](O& o, S v, std::string&) { return o.keysPath = v, true; }},
    HostOption{"--screen", "OUT.txt", "write the final screen as text", nullptr,
               [](O& o, S v, std::string&) { return o.screenPath = v, true; }},
    HostOption{"--shot", "OUT.png", "write the final screen as a PNG image",
               "Write the screen as the program ends, as text or as a PNG image.",
               [](O& o, S v, std::string&) { return o.shotPath = v, true; }},
    HostOption{"--printer", "DEST",
               "where print jobs go: pdf:DIR, lp or lp:QUEUE (as PDF),\n"
               "lp-raw:QUEUE, raw:FILE or FILE (the bytes), none",
               "Where print jobs go: _pdf:DIR_, each job a PDF in _DIR_ named after the\n"
               "document and a counter; _lp_ or _lp:QUEUE_, that PDF to the printing\n"
               "service; _lp-raw:QUEUE_, the printer's own bytes to the service;\n"
               "_raw:FILE_ or a plain path, the bytes appended to _FILE_ job after job;\n"
               "_none_, no printer. By default the window and the terminal print on the\n"
               "service's default queue when there is one, else as PDF files in the\n"
               "documents folder; a headless run keeps the bytes in memory.",
               [](O& o, S v, std::string&) { return o.printer = v, true; }},
    HostOption{"--paper", "letter|a4", "the paper of PDF pages (US Letter fanfold by default)",
               "The paper of PDF pages: US Letter fanfold (the default, as the\n"
               "programs' page lengths assume) or A4. The printing service is told it\n"
               "with each PDF job (*lp -o media=Letter* or *A4*), so that a queue of the\n"
               "other paper prints the page whole.",
               [](O& o, S v, std::string& e) {
                 // The same lookup that printing uses later, so a name accepted here is sure to
                 // give a paper there.
                 if (!printer_render::paperNamed(v)) return bad(e, "--paper wants letter or a4, not '" + v + "'");
                 // The name is kept, not the paper found; printDocuments looks it up again.
                 o.paper = v;
                 return true;
               }},
    HostOption{"--print", nullptr, "print each FILE as \"Imprimer (normal)\" does, and exit",
               "Editors: print each _FILE_ as \"Imprimer (normal)\" prints it, one job a\n"
               "document, with the settings in force (*REGLAGE.VAR* of drive A or of\n"
               "the data folders: page width and length, copies, spacing, margin, line\n"
               "feed), to *--printer* (by default as the window would), and exit. No\n"
               "screen is shown. The exit status is 0 when every job arrived, else 1.",
               [](O& o, S, std::string&) { return o.print = true, true; }},
    HostOption{"--glyphs", "FILE", "offer a resident 2048-byte glyph table",
               "Offer a resident 2048-byte glyph table. By default *GLYPHES.TAB*\n"
               "(saved by *glyphor*(1)) of drive A's folder or of the data folders.",
               [](O& o, S v, std::string&) { return o.glyphsPath = v, true; }},
    HostOption{"--drive", "X=FOLDER", "drive X (A to F) is FOLDER; A is the working directory",
               "Drive _X_ (A to F) is that folder. A is the working directory unless\n"
               "given; a letter not given is an invalid drive.",
               [](O& o, S v, std::string& e) {
                 // Reading v[0] is allowed even when v is empty: it gives a NUL, which the test
                 // below refuses. The cast keeps toupper from getting a negative value.
                 char letter = char(std::toupper(static_cast<unsigned char>(v[0])));
                 // Three characters at least, so that the folder is not empty: "B=" is refused,
                 // "B=x" is taken.
                 if (v.size() < 3 || v[1] != '=' || letter < 'A' || letter > 'F')
                   return bad(e, "--drive wants X=FOLDER with X from A to F, not '" + v + "'");
                 // "b=/tmp/x" adds the pair 'B' and "/tmp/x". Pairs are added, not replaced, so a
                 // letter given twice is in the list twice.
                 o.drives.emplace_back(letter, v.substr(2));
                 return true;
               }},
    HostOption{"--follow-links", nullptr, "let a drive's symbolic links lead out of its folder",
               "Let a drive's symbolic links lead out of its folder (by default such\n"
               "links are neither listed nor opened).",
               [](O& o, S, std::string&) { return o.followLinks = true, true; }},
    HostOption{"--tools-from-drive", nullptr, "utilitaires: start reglo and glyphor from drive A's folder",
               "*utilitaires*: look for the programs it starts (*reglo*, *glyphor*) in\n"
               "drive A's folder first, as DOS looks in the current directory. By\n"
               "default they are looked for beside the program, then along *PATH*, so\n"
               "that a folder of documents from elsewhere cannot make it run a program\n"
               "the folder holds.",
               [](O& o, S, std::string&) { return o.toolsFromDrive = true, true; }},
    HostOption{"--data-dir", "FOLDER", "the programs' own files are in FOLDER",
               "The programs' own files are looked for in _FOLDER_/@PROGRAM@, then\n"
               "_FOLDER_, instead of the installed data folders (see *FILES*).",
               [](O& o, S v, std::string&) { return o.dataDirectory = v, true; }},
    HostOption{"--scale", "fit|N", "window: fit, or N times 640x480", nullptr,
               [](O& o, S v, std::string& e) {
                 // The comma operator stores first and then returns true, as in the other short
                 // setters. A scale of 0 stands for fit.
                 if (v == "fit") return o.scale = 0, true;
                 // One digit only: "3" gives '3' - '0' = 3, while "0", "9" and "10" fall through
                 // to the error.
                 if (v.size() == 1 && v[0] >= '1' && v[0] <= '8') return o.scale = v[0] - '0', true;
                 return bad(e, "--scale wants fit or a whole number from 1 to 8, not '" + v + "'");
               }},
    HostOption{"--aspect", "4:3|square", "window: the monitor's shape, or square pixels", nullptr,
               [](O& o, S v, std::string& e) {
                 if (!oneOf({"4:3", "square"}, v))
                   return bad(
                       e, "--aspect wants 4:3 (the default) or square (each pixel row shown twice), not '" + v + "'");
                 // Only the two words get this far, so false means square.
                 o.exactAspect = v == "4:3";
                 return true;
               }},
    HostOption{"--fullscreen", nullptr, "window: start full screen (F11 toggles)",
               "Window: fill the window keeping the picture's shape (the default), or\n"
               "open it at _N_ (1 to 8) times 640x480; the 4:3 shape of the monitor or\n"
               "square pixels; start full screen (F11 toggles).",
               [](O& o, S, std::string&) { return o.fullscreen = true, true; }},
    HostOption{"--bar", "labels|icons", "terminal: the icon bar as labelled keys, or as icons",
               "Terminal: the icon bar as one row of labelled keys (the default below 25\n"
               "rows, and in a terminal whose character set has no braille dots) or as\n"
               "the icons.",
               [](O& o, S v, std::string& e) {
                 if (!oneOf({"labels", "icons"}, v)) return bad(e, "--bar wants labels or icons, not '" + v + "'");
                 o.bar = v;
                 return true;
               }},
    HostOption{"--pointer", "on|off", "clicks, taps and the wheel type keys (on by default)",
               "A click or a tap types the keys a user would press for it: on an icon its\n"
               "function key; on a menu's item the arrows to it and Enter, outside the\n"
               "menu Esc; on the letters of \"(O/N)\" that answer; in the text the arrows\n"
               "that bring the cursor there. The wheel scrolls the text or moves through\n"
               "a list, and a drag selects while a selection is made. _off_ leaves the\n"
               "pointer out, key scripts' clicks included.",
               [](O& o, S v, std::string& e) {
                 if (!oneOf({"on", "off"}, v)) return bad(e, "--pointer wants on or off, not '" + v + "'");
                 // Anything but the two words was refused above, so false can only come from
                 // "off".
                 o.pointer = v == "on";
                 return true;
               }},
    HostOption{"--no-backup", nullptr, "saves keep no backup of the file they replace",
               "Saves keep no backup. By default the version a save replaces is kept\n"
               "beside it as the hidden file _.NAME.EXT.bak_ (one generation), and a file\n"
               "that was loaded only in part is kept whole as _.NAME.EXT.whole.bak_.",
               [](O& o, S, std::string&) { return o.backups = false, true; }},
    HostOption{"--help", nullptr, nullptr, nullptr, [](O& o, S, std::string&) { return o.help = true, true; }},
    HostOption{"--version", nullptr, "this text; the version", "A short help, or the version, and exit.",
               [](O& o, S, std::string&) { return o.version = true, true; }},
};

// "--front=sdl|terminal|headless" as --help shows it.
std::string usageForm(const HostOption& option) {
  // The inner std::string makes the + join text; two plain C strings could not be added.
  return std::string(option.name) + (option.value ? std::string("=") + option.value : "");
}

// The same in scdoc: the name bold, the value's words underlined, its
// separators plain.
std::string manualForm(const HostOption& option) {
  // The equals sign goes inside the bold part, next to the name: "*--keys=*" and then "_SCRIPT_".
  std::string form = std::string("*") + option.name + (option.value ? "=*" : "*");
  if (!option.value) return form;
  std::string word;
  // Ends the word being gathered. An empty word adds nothing, so no bare pair of underscores comes
  // out at a separator.
  auto flush = [&] {
    if (!word.empty()) form += "_" + word + "_";
    word.clear();
  };
  // "X=FOLDER" of --drive gives "*--drive=*_X_*=*_FOLDER_", and "fit|N" of --scale gives
  // "*--scale=*_fit_|_N_".
  for (const char* p = option.value; *p; ++p) {
    if (*p == '|') {
      flush();
      form += '|';
    } else if (*p == '=') {
      flush();
      form += "*=*";
    } else {
      word += *p;
    }
  }
  // The last word has no separator after it, so it is still to be written.
  flush();
  return form;
}

// Each option in its group (the options up to one that has the text), the
// group's forms joined, then the text.
std::string describe(std::string (*form)(const HostOption&), const char* HostOption::*text,
                     std::string (*write)(const std::string& forms, const char* text)) {
  std::string out, forms;
  for (const HostOption& option : kOptions) {
    // The comma depends on forms being empty, which it is at the start of each group.
    forms += (forms.empty() ? "" : ", ") + form(option);
    // The member pointer picks which of the two texts is read, so one option can be grouped
    // differently in each output: --screen stands alone in the help but shares the text of --shot
    // in the manual.
    if (const char* t = option.*text) {
      out += write(forms, t);
      // Cleared only once a text is written; until then the forms pile up, as --scale and --aspect
      // do in the manual until --fullscreen brings the text for all three.
      forms.clear();
    }
  }
  return out;
}

// The text's lines, each after the first begun with that indent.
std::string indented(const char* text, const std::string& indent) {
  std::string out;
  // The indent follows each newline, so a text of one line comes out unchanged.
  for (const char* p = text; *p; ++p) out += *p == '\n' ? "\n" + indent : std::string(1, *p);
  return out;
}

// The column where the help's descriptions begin, counted from 0. It stands outside the functions
// because the lambda that uses it becomes a plain function pointer and so cannot capture.
constexpr size_t kUsageColumn = 33;

}  // namespace

const HostOption* hostOptionNamed(const std::string& name) {
  // The choice makes a temporary string, which the const reference keeps alive until the function
  // returns.
  const std::string& wanted = name == "-h" ? std::string("--help") : name;
  // Taken by reference, so that the address returned is that of the table's entry, good for the
  // whole run, and not of a copy. The whole name is compared: the caller must cut off "=VALUE"
  // first.
  for (const HostOption& option : kOptions)
    if (wanted == option.name) return &option;
  return nullptr;
}

std::string hostOptionUsage() {
  return describe(usageForm, &HostOption::usage, [](const std::string& forms, const char* text) {
    std::string line = "  " + forms;
    // Pads to the column but leaves at least one space after a longer form. The form of --front
    // makes 31 characters with its two leading spaces, so max(32, 33) gives 33; one of 40 would
    // get 41 and push its text right.
    line.resize(std::max(line.size() + 1, kUsageColumn), ' ');
    // Later lines of the text get the full column of spaces, as there is no form before them.
    return line + indented(text, std::string(kUsageColumn, ' ')) + "\n";
  });
}

std::string hostOptionManual() {
  return "# OPTIONS\n\n" +
         describe(manualForm, &HostOption::manual,
                  [](const std::string& forms, const char* text) {
                    // scdoc takes the tab as the indent that sets the text under its option, so
                    // later lines need it too; the empty line ends the entry.
                    return forms + "\n\t" + indented(text, "\t") + "\n\n";
                  }) +
         "Unknown options and bad values are named on standard error, with exit\n"
         "status 2.\n";
}
