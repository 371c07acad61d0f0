#include "frontends/host/host_options.h"

#include "frontends/host/host_option_table.h"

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
    const HostOption* option = hostOptionNamed(name);
    if (!option) {
      error = "unknown option '" + name + "'";
      return std::nullopt;
    }
    if (option->value) {
      if (equals != std::string::npos)
        v = arg.substr(equals + 1);
      else if (i + 1 < argc)
        v = argv[++i];
      if (v.empty()) {
        error = name + " wants a value";
        return std::nullopt;
      }
    } else if (equals != std::string::npos) {
      error = name + " takes no value";
      return std::nullopt;
    }
    if (!option->apply(o, v, error)) return std::nullopt;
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
         "\n" +
         hostOptionUsage() +
         "\n"
         "The manual, man " + program + ", tells more: the keys, the key scripts, and how drives,\n"
         "names, printing and recovery map to this machine.\n";
}
