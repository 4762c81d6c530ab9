#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui/backend.h"

namespace {

// Whether a loaded object's file name contains `part`.
bool Loaded(const char* part) {
  struct Search {
    const char* part;
    bool found;
  } search{part, false};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        if (info->dlpi_name && std::strstr(info->dlpi_name, s->part)) s->found = true;
        return 0;
      },
      &search);
  return search.found;
}

void SetOrUnset(const char* name, const char* value) {
  if (value)
    ::setenv(name, value, 1);
  else
    ::unsetenv(name);
}

// Headless runs, chosen or for want of a display, load no GTK; the GTK backend comes from its module, loaded
// when a run chooses it (here without a display, so it falls back to headless).
TEST(BackendChoice, GtkIsLoadedOnlyForTheGtkBackend) {
  const struct {
    const char* ui;
    const char* display;
  } headless[] = {{"headless", ":99"}, {nullptr, nullptr}};
  for (const auto& c : headless) {
    SetOrUnset("LMD_UI", c.ui);
    SetOrUnset("DISPLAY", c.display);
    ::unsetenv("WAYLAND_DISPLAY");
    plat::ui::ResetBackend();
    EXPECT_EQ(plat::ui::CurrentBackend().kind(), plat::ui::BackendKind::Headless);
    EXPECT_FALSE(Loaded("libgtk-3")) << (c.ui ? c.ui : "no display");
    EXPECT_FALSE(Loaded("libwinplat_ui_gtk"));
  }
  ::setenv("LMD_UI", "gtk", 1);
  ::unsetenv("DISPLAY");
  plat::ui::ResetBackend();
  EXPECT_EQ(plat::ui::CurrentBackend().kind(), plat::ui::BackendKind::Headless);
  EXPECT_TRUE(Loaded("libwinplat_ui_gtk"));
  EXPECT_TRUE(Loaded("libgtk-3"));
  ::setenv("LMD_UI", "headless", 1);
  plat::ui::ResetBackend();
}

}  // namespace

// GTK and the libraries under it keep memory for the life of the process once loaded.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgio-2.0.so\n"
         "leak:libfontconfig.so\nleak:libpango-1.0.so\nleak:libpangoft2-1.0.so\nleak:libharfbuzz.so\n"
         "leak:libatk-1.0.so\nleak:libgdk_pixbuf-2.0.so\n";
}
