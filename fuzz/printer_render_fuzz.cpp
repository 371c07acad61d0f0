// Any bytes as a printer stream, rendered as the printer_render tool does
// (its own source, built here without its main) on a one-pixel surface
// kept for the whole run: no stream may crash or hang it.

#define main printer_render_main
#include "../tools/printer_render.cpp"
#undef main

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A1, 1, 1);
  cairo_t* cr = cairo_create(surface);
  DotMatrixPage page(cr);
  page.interpret(bytes);
  cairo_destroy(cr);
  return 0;
}
