#include "frontends/host/host_options.h"

#include <cctype>

#include "printer_render/paper.h"

namespace {
bool value(const std::string& arg, const std::string& name, std::string& out) {
  if (arg.rfind(name + "=", 0) != 0) return false;
  out = arg.substr(name.size() + 1);
  return true;
}
}  // namespace

std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error) {
  HostOptions o;
#ifdef ALMADRIN_DATA_DIR
  o.dataDirectory = ALMADRIN_DATA_DIR;
#endif
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i], v;
    // "--name value" is accepted as well as "--name=value".
    if (arg.rfind("--", 0) == 0 && arg.find('=') == std::string::npos && i + 1 < argc &&
        (arg == "--front" || arg == "--keys" || arg == "--screen" || arg == "--shot" || arg == "--glyphs" ||
         arg == "--printer" || arg == "--paper" || arg == "--drive" || arg == "--data-dir" || arg == "--scale" ||
         arg == "--aspect" || arg == "--bar"))
      arg += std::string("=") + argv[++i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (value(arg, "--front", o.front)) {
      if (o.front != "sdl" && o.front != "terminal" && o.front != "headless") {
        error = "unknown front-end '" + o.front + "' (sdl, terminal or headless)";
        return std::nullopt;
      }
    } else if (value(arg, "--keys", o.keysPath) || value(arg, "--screen", o.screenPath) ||
               value(arg, "--shot", o.shotPath) || value(arg, "--glyphs", o.glyphsPath) ||
               value(arg, "--printer", o.printer)) {
    } else if (value(arg, "--paper", o.paper)) {
      if (!printer_render::paperNamed(o.paper)) {
        error = "--paper wants letter or a4";
        return std::nullopt;
      }
    } else if (value(arg, "--data-dir", v)) {
      o.dataDirectory = v;
    } else if (value(arg, "--drive", v)) {
      char letter = char(std::toupper(static_cast<unsigned char>(v.empty() ? ' ' : v[0])));
      if (v.size() < 3 || v[1] != '=' || letter < 'A' || letter > 'F') {
        error = "--drive wants X=FOLDER with X from A to F";
        return std::nullopt;
      }
      o.drives.emplace_back(letter, v.substr(2));
    } else if (value(arg, "--scale", v)) {
      if (v == "fit") {
        o.scale = 0;
      } else if (v.size() == 1 && v[0] >= '1' && v[0] <= '8') {
        o.scale = v[0] - '0';
      } else {
        error = "--scale wants fit or a whole number from 1 to 8";
        return std::nullopt;
      }
    } else if (value(arg, "--aspect", v)) {
      if (v != "4:3" && v != "square") {
        error = "--aspect wants 4:3 (the default) or square (each pixel row shown twice)";
        return std::nullopt;
      }
      o.exactAspect = v == "4:3";
    } else if (value(arg, "--bar", o.bar)) {
      if (o.bar != "labels" && o.bar != "icons") {
        error = "--bar wants labels or icons";
        return std::nullopt;
      }
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--follow-links") {
      o.followLinks = true;
    } else if (arg == "--no-backup") {
      o.backups = false;
    } else {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  return o;
}

std::string hostUsage(const std::string& program) {
  return "usage: " + program + " [options]\n"
         "\n"
         "  --front=sdl|terminal|headless  how the screen is shown; by default a window when a\n"
         "                                 display can be opened, else the terminal when standard\n"
         "                                 input is one, else headless when --keys is given\n"
         "  --keys=SCRIPT                  type the keys of a key script first; headless runs stop\n"
         "                                 at its end, the window and the terminal go on with the\n"
         "                                 keyboard\n"
         "  --screen=OUT.txt               write the final screen as text\n"
         "  --shot=OUT.png                 write the final screen as a PNG image\n"
         "  --printer=DEST                 where print jobs go: pdf:DIR (a PDF a job, named\n"
         "                                 after the document), lp or lp:QUEUE (the system's\n"
         "                                 printing service, as PDF), lp-raw:QUEUE (the printer's\n"
         "                                 own bytes), raw:FILE or FILE (the bytes, appended),\n"
         "                                 none (no printer); by default the window and the\n"
         "                                 terminal print on the system's default queue, else\n"
         "                                 to PDF files in the documents folder (else home);\n"
         "                                 headless runs keep the bytes\n"
         "  --paper=letter|a4              the paper of PDF pages (US Letter fanfold by default)\n"
         "  --glyphs=FILE                  offer a resident 2048-byte glyph table; by default\n"
         "                                 GLYPHES.TAB (saved by glyphor) of drive A's folder or\n"
         "                                 of the data directory, when there is one\n"
         "  --drive=X=FOLDER               drive X (A to F) is that folder; A is the\n"
         "                                 working directory unless given\n"
         "  --follow-links                 let a drive's symbolic links lead out of its folder\n"
         "                                 (by default such links are neither listed nor opened)\n"
         "  --data-dir=FOLDER              where the programs' own files are found when the\n"
         "                                 working directory lacks them: FOLDER/" + program + ",\n"
         "                                 then FOLDER\n"
         "  --scale=fit|N                  window: fit (the default) fills the window at the\n"
         "                                 largest size that keeps the picture's shape; N (1 to 8)\n"
         "                                 opens it at N times 640x480 and keeps whole multiples\n"
         "  --aspect=4:3|square            window: the 4:3 shape of the PC's monitor (the\n"
         "                                 default, 640x480 a step), or square pixels with each\n"
         "                                 pixel row shown twice (640x400 a step)\n"
         "  --fullscreen                   window: start full screen (F11 toggles)\n"
         "  --bar=labels|icons             terminal: the icon bar as one row of labelled keys\n"
         "                                 (1Page 2Cherche ...), or as its pictures in braille;\n"
         "                                 by default labels when the terminal has under 25 rows\n"
         "  --no-backup                    saves keep no backup; by default the version a save\n"
         "                                 replaces is kept beside it as .NAME.bak (hidden), and\n"
         "                                 a file loaded only in part as .NAME.whole.bak\n"
         "  --help                         this text\n"
         "\n"
         "In the window, left Alt is the PC's Alt (hold it and type digits on the numeric\n"
         "keypad to type that character); right Alt is the layout's AltGr. The terminal needs\n"
         "80x22 characters (40x22 in the 40-column mode; 25 rows with --bar=icons). Ctrl+C\n"
         "and the other Ctrl letters are keys of the program. A signal (HUP, INT, TERM...), a\n"
         "closed window and a terminal or display that went away end it keeping the text in\n"
         "RECUP.TXT on drive A and putting the terminal back; the exit status is 128 + the\n"
         "signal, 129 for a terminal or display that went away.\n"
         "\n"
         "utilitaires starts GLYPHOR.EXE and REGLO.EXE as host executables named glyphor or\n"
         "glyphor.exe (reglo, reglo.exe), found in drive A's folder, then along PATH; they run\n"
         "in drive A's folder with no arguments. One that cannot be found is skipped.\n"
         "\n"
         "Key scripts are UTF-8 text: characters are typed as themselves; {Enter} {Esc} {Bksp}\n"
         "{Tab} {Up} {Down} {Left} {Right} {Home} {End} {PgUp} {PgDn} {Ins} {Del} {C-Left}\n"
         "{C-Right} {C-Home} {C-End} {F1}..{F10} {^A}..{^Z} {Alt-N} {scan:N} are keys;\n"
         "{screen:NAME.txt} and {shot:NAME.png} capture the screen; {{ is a brace; line ends\n"
         "are ignored.\n";
}
