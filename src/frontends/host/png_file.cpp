// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The screen as a PNG file, through the cairo module: the one part of the
// screen image that needs a host library, kept apart so that builds without
// it (the browser edition) share the rest.
#include "frontends/host/framebuffer_image.h"
#include "frontends/host/modules.h"

bool writePng(const Display& display, const std::string& path, std::string& error) {
  static const ImageModule* images = loadModule<ImageModule>("cairo", "almadrinImages", error);
  if (!images) {
    if (error.empty()) error = "PNG images cannot be written: the cairo module did not load";
    return false;
  }
  std::vector<uint32_t> pixels = framebufferPixels(display);
  if (images->writePng(pixels.data(), display.pixelWidth(), Display::kPixelRows, path.c_str())) return true;
  error = "cannot write " + path;
  return false;
}
