// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// PNG images through cairo, as a module.
#include <cairo.h>

#include "frontends/host/modules.h"

namespace {

// Copies the caller's pixels row by row into a cairo surface, lets cairo write that as a PNG file
// and hands the function out in the module's exported table. The surface lives for one call.
bool writePngFile(const uint32_t* pixels, int width, int height, const char* path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // Cairo's stride counts bytes and may exceed the width's four bytes a pixel, so it places each
    // row; the source rows are packed.
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) row[x] = pixels[size_t(y) * size_t(width) + size_t(x)];
  }
  cairo_surface_mark_dirty(surface);
  bool ok = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

extern "C" const ImageModule almadrinImages{kModuleBuild, writePngFile};
