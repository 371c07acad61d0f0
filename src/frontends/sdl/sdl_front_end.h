// The window front-end (SDL2): the exact framebuffer, scaled, with the beep
// as a tone and the host keyboard mapped to BIOS keystrokes. With a key
// script, its keys come first and the keyboard takes over after them.
#pragma once

#include "frontends/host/front_end.h"

std::unique_ptr<FrontEnd> makeSdlFrontEnd(const HostOptions& options, std::string& error);
