// The bytes that show a character on the terminal.
#pragma once

#include <string>

// UTF-8: the terminal front-end runs in a UTF-8 locale.
std::string terminalText(char32_t character);
