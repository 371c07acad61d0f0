// The line that --version prints, the same in every program of the package.
#pragma once

#include <string>

inline std::string versionLine(const std::string& program) {
  return program + " (Almadrin) " ALMADRIN_VERSION "\n";
}
