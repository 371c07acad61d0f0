// The screen as a PNG file, through cairo: the one part of the screen image
// that needs a host library, kept apart so that builds without it (the
// browser edition) share the rest.
#include <cairo.h>

#include "frontends/host/framebuffer_image.h"

bool writePng(const Display& display, const std::string& path) {
  int width = display.pixelWidth();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, Display::kPixelRows);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  std::vector<uint32_t> pixels = framebufferPixels(display);
  for (int y = 0; y < Display::kPixelRows; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) row[x] = pixels[size_t(y) * width + x];
  }
  cairo_surface_mark_dirty(surface);
  bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}
