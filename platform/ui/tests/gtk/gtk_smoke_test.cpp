#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ui/backend.h"
#include "platform/ui/gtk_backend.h"

namespace {

using namespace plat::ui;

// Runs on its own X server; saves the screenshot as a build artefact.
TEST(GtkSmoke, MainWindowScreenshot) {
  setenv("LMD_UI", "gtk", 1);
  ResetBackend();
  Backend& backend = CurrentBackend();
  ASSERT_EQ(backend.kind(), BackendKind::Gtk);
  backend.WindowShown("FormMain", u"LMD Print - sample.lmd");
  backend.ControlsChanged("FormMain", {{"LabelPrinter", true, true, u"プリンター: 事務所"},
                                       {"ButtonPrint", true, true, u"Print"},
                                       {"ButtonPrev", false, true, u"<"},
                                       {"ButtonHidden", true, false, u"hidden"}});
  const char* dir = std::getenv("LMD_ARTIFACT_DIR");
  const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "gtk_main_window.png").string();
  ASSERT_TRUE(SaveWindowPng("FormMain", file));

  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  const int width = cairo_image_surface_get_width(png), height = cairo_image_surface_get_height(png);
  EXPECT_GE(width, 200);
  EXPECT_GE(height, 100);
  // Something was drawn: not every pixel has the first one's colour.
  cairo_surface_flush(png);
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  const auto first = *reinterpret_cast<const uint32_t*>(data);
  bool varied = false;
  for (int y = 0; y < height && !varied; ++y)
    for (int x = 0; x < width && !varied; ++x)
      varied = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) != first;
  EXPECT_TRUE(varied);
  cairo_surface_destroy(png);

  backend.WindowClosed("FormMain");
  EXPECT_FALSE(SaveWindowPng("FormMain", file + ".closed.png"));
  ResetBackend();
  unsetenv("LMD_UI");
}

}  // namespace
