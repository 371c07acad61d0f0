// Text from outside (a key name in a script, a host file's name) as it can
// be written on a terminal: its control bytes, which an escape sequence
// would use to act on the terminal, are written as \xHH.
#pragma once

#include <string>

std::string printableText(const std::string& text);
