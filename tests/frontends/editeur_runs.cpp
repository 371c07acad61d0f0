#include "editeur_runs.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <sstream>

#include "processes.h"

std::vector<std::string> editeurArguments(const TempFolder& work) {
  return {EDITEUR, "--drive=A=" + work.path().string(), std::string("--data-dir=") + ALMADRIN_DATA_DIR};
}

namespace {
std::vector<std::string> rowsOf(const std::string& text, int first) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  std::string line;
  for (int i = 0; std::getline(in, line); ++i)
    if (i >= first && i < first + 25) rows.push_back(line);
  return rows;
}
}  // namespace

std::vector<std::string> HeadlessScreen::rows() const { return rowsOf(text, 0); }
std::vector<std::string> HeadlessScreen::marks() const { return rowsOf(text, 26); }

HeadlessScreen runHeadless(const std::string& keyScript) {
  TempFolder work;
  work.write("keys", keyScript);
  std::vector<std::string> args = editeurArguments(work);
  args.insert(args.end(), {"--front=headless", "--keys=" + (work.path() / "keys").string(),
                           "--screen=" + (work.path() / "screen.txt").string(),
                           "--shot=" + (work.path() / "screen.png").string()});
  int status = -1;
  capture(args, &status);
  EXPECT_EQ(status, 0) << "headless run";
  HeadlessScreen screen;
  screen.text = work.read("screen.txt");
  cairo_surface_t* png = cairo_image_surface_create_from_png((work.path() / "screen.png").c_str());
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    screen.width = cairo_image_surface_get_width(png);
    screen.height = cairo_image_surface_get_height(png);
    int stride = cairo_image_surface_get_stride(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    for (int y = 0; y < screen.height; ++y)
      for (int x = 0; x < screen.width; ++x)
        screen.pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(png);
  return screen;
}
