// The settings library's message window over the current backend. The library does not link this library;
// it finds these C-linked entries at run time when the host program has a window backend.
#include <string>
#include <vector>

#include "platform/ui/backend.h"

namespace {
constexpr const char* kWindow = "TRELM Message";
}

extern "C" {

__attribute__((visibility("default"))) void lmdui_TraceWindowShow(const char16_t* caption) {
  if (plat::ui::BackendEnded()) return;
  plat::ui::CurrentBackend().WindowShown(kWindow, caption ? caption : u"");
}

__attribute__((visibility("default"))) void lmdui_TraceWindowHide() {
  if (plat::ui::BackendEnded()) return;
  plat::ui::CurrentBackend().WindowClosed(kWindow);
}

__attribute__((visibility("default"))) void lmdui_TraceWindowAddRow(int index, const char16_t* message,
                                                                     const char16_t* threadId, int indent,
                                                                     int image) {
  if (plat::ui::BackendEnded()) return;
  std::vector<std::u16string> columns{message ? message : u"", threadId ? threadId : u""};
  plat::ui::CurrentBackend().ListRowAdded(kWindow, index, columns, indent, image);
}

__attribute__((visibility("default"))) void lmdui_TraceWindowDeleteRow(int index) {
  if (plat::ui::BackendEnded()) return;
  plat::ui::CurrentBackend().ListRowDeleted(kWindow, index);
}

__attribute__((visibility("default"))) void lmdui_TraceWindowClear() {
  if (plat::ui::BackendEnded()) return;
  plat::ui::CurrentBackend().ListCleared(kWindow);
}

}  // extern "C"
