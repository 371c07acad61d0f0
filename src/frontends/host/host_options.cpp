#include "frontends/host/host_options.h"

#include <cctype>
#include <utility>

#include "printer_render/paper.h"

namespace {

// The options that take a value, given as --name=VALUE or --name VALUE.
bool takesValue(const std::string& name) {
  for (const char* valued : {"--front", "--keys", "--screen", "--shot", "--glyphs", "--printer", "--paper", "--drive", "--data-dir",
                             "--scale", "--aspect", "--bar"})
    if (name == valued) return true;
  return false;
}

bool bad(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Applies one option and its value; false with error set on a bad one.
bool apply(HostOptions& o, const std::string& name, const std::string& v, std::string& error) {
  if (name == "--help" || name == "-h") {
    o.help = true;
  } else if (name == "--version") {
    o.version = true;
  } else if (name == "--front") {
    if (v != "sdl" && v != "terminal" && v != "headless")
      return bad(error, "--front wants sdl, terminal or headless, not '" + v + "'");
    o.front = v;
  } else if (name == "--keys") {
    o.keysPath = v;
  } else if (name == "--screen") {
    o.screenPath = v;
  } else if (name == "--shot") {
    o.shotPath = v;
  } else if (name == "--glyphs") {
    o.glyphsPath = v;
  } else if (name == "--printer") {
    o.printer = v;
  } else if (name == "--paper") {
    if (!printer_render::paperNamed(v)) return bad(error, "--paper wants letter or a4, not '" + v + "'");
    o.paper = v;
  } else if (name == "--data-dir") {
    o.dataDirectory = v;
  } else if (name == "--drive") {
    char letter = char(std::toupper(static_cast<unsigned char>(v[0])));
    if (v.size() < 3 || v[1] != '=' || letter < 'A' || letter > 'F')
      return bad(error, "--drive wants X=FOLDER with X from A to F, not '" + v + "'");
    o.drives.emplace_back(letter, v.substr(2));
  } else if (name == "--scale") {
    if (v == "fit") {
      o.scale = 0;
    } else if (v.size() == 1 && v[0] >= '1' && v[0] <= '8') {
      o.scale = v[0] - '0';
    } else {
      return bad(error, "--scale wants fit or a whole number from 1 to 8, not '" + v + "'");
    }
  } else if (name == "--aspect") {
    if (v != "4:3" && v != "square")
      return bad(error, "--aspect wants 4:3 (the default) or square (each pixel row shown twice), not '" + v + "'");
    o.exactAspect = v == "4:3";
  } else if (name == "--bar") {
    if (v != "labels" && v != "icons") return bad(error, "--bar wants labels or icons, not '" + v + "'");
    o.bar = v;
  } else if (name == "--fullscreen") {
    o.fullscreen = true;
  } else if (name == "--follow-links") {
    o.followLinks = true;
  } else if (name == "--no-backup") {
    o.backups = false;
  } else {
    return bad(error, "unknown option '" + name + "'");
  }
  return true;
}

}  // namespace

std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error) {
  HostOptions o;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Anything else that does not start with "-" is the document.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      if (!o.documentPath.empty()) {
        error = "one FILE at most ('" + o.documentPath + "' and '" + arg + "' given)";
        return std::nullopt;
      }
      o.documentPath = arg;
      continue;
    }
    size_t equals = arg.find('=');
    std::string name = arg.substr(0, equals), v;
    if (takesValue(name)) {
      if (equals != std::string::npos)
        v = arg.substr(equals + 1);
      else if (i + 1 < argc)
        v = argv[++i];
      if (v.empty()) {
        error = name + " wants a value";
        return std::nullopt;
      }
    } else if (equals != std::string::npos) {
      // A known switch given a value is refused as such; others are unknown.
      if (apply(o, name, v, error)) error = name + " takes no value";
      return std::nullopt;
    }
    if (!apply(o, name, v, error)) return std::nullopt;
  }
  if (o.front == "headless" && o.keysPath.empty() && !o.help && !o.version) {
    error = "--front=headless needs --keys=SCRIPT: a headless run types the keys of a script and stops at its end";
    return std::nullopt;
  }
  return o;
}

std::string hostUsage(const std::string& program, bool takesDocument) {
  return "usage: " + program + " [OPTION]..." + (takesDocument ? " [FILE]" : "") + "\n" +
         (takesDocument ? "Starts with FILE (a NAME.TXT, in any case) loaded as the document.\n" : "") +
         "\n"
         "  --front=sdl|terminal|headless  window, terminal, or neither (needs --keys)\n"
         "  --keys=SCRIPT                  type the keys of a key script first\n"
         "  --screen=OUT.txt               write the final screen as text\n"
         "  --shot=OUT.png                 write the final screen as a PNG image\n"
         "  --printer=DEST                 where print jobs go: pdf:DIR, lp or lp:QUEUE (as PDF),\n"
         "                                 lp-raw:QUEUE, raw:FILE or FILE (the bytes), none\n"
         "  --paper=letter|a4              the paper of PDF pages (US Letter fanfold by default)\n"
         "  --glyphs=FILE                  offer a resident 2048-byte glyph table\n"
         "  --drive=X=FOLDER               drive X (A to F) is FOLDER; A is the working directory\n"
         "  --follow-links                 let a drive's symbolic links lead out of its folder\n"
         "  --data-dir=FOLDER              the programs' own files are in FOLDER\n"
         "  --scale=fit|N                  window: fit, or N times 640x480\n"
         "  --aspect=4:3|square            window: the monitor's shape, or square pixels\n"
         "  --fullscreen                   window: start full screen (F11 toggles)\n"
         "  --bar=labels|icons             terminal: the icon bar as labelled keys, or as icons\n"
         "  --no-backup                    saves keep no backup of the file they replace\n"
         "  --help, --version              this text; the version\n"
         "\n"
         "The manual, man " + program + ", tells more: the keys, the key scripts, and how drives,\n"
         "names, printing and recovery map to this machine.\n";
}
