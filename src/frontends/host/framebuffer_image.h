// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The display's pixels as 32-bit RGB, and as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"

// The RGB value (0xRRGGBB) of one of the 16 CGA colours.
uint32_t cgaColour(uint8_t index);
// The CGA colour (0-15) of a pixel value in the display's current mode.
uint8_t pixelCgaIndex(const Display& display, uint8_t value);
// The RGB value of a pixel value in the display's current mode.
uint32_t pixelColour(const Display& display, uint8_t value);
// Pixels row by row, display.pixelWidth() x 200.
std::vector<uint32_t> framebufferPixels(const Display& display);
// Pixel rows [top, bottom) of the same into pixels, row top first.
void framebufferRows(const Display& display, int top, int bottom, uint32_t* pixels);
// Through the cairo module, loaded at the first image (png_file.cpp); false
// with error set when the module is missing or the file cannot be written.
bool writePng(const Display& display, const std::string& path, std::string& error);
