/*
 * Gives a character's terminal bytes by passing its code point to utf8().
 */
#include "frontends/terminal/terminal_text.h"

#include "convert/cp437.h"

std::string terminalText(char32_t character) { return utf8(character); }
