// Process attach is the library's constructor, process detach its destructor; a thread attaches on its first
// call into the library and detaches when it ends.
#include "settingslib/frame/entry.h"

#include <mutex>
#include <vector>

#include "settingslib/frame/messages.h"
#include "settingslib/frame/string_table.h"
#include "settingslib/frame/trace.h"
#include "platform/win/winbase.h"

namespace {

std::vector<CThreadListener*>& Listeners() {
  static std::vector<CThreadListener*> list;
  return list;
}

void NotifyAttach() {
  for (CThreadListener* l : Listeners()) l->OnThreadAttach();
}

void NotifyDetach() {
  for (CThreadListener* l : Listeners()) l->OnThreadDetach();
}

struct ThreadPresence {
  ThreadPresence() { NotifyAttach(); }
  ~ThreadPresence() { NotifyDetach(); }
};

DWORD g_loaderThread = 0;

__attribute__((constructor)) void LibraryAttach() {
  (void)StringTableRegistered();
  SetModuleInstance(nullptr);
  (void)GetModuleInstance();
  CreateMessageWindow();
  g_loaderThread = GetCurrentThreadId();
  NotifyAttach();
}

__attribute__((destructor)) void LibraryDetach() {
  DeleteMessageWindow();
  NotifyDetach();
}

}  // namespace

void AddThreadListener(CThreadListener* listener) { Listeners().push_back(listener); }

void RemoveThreadListener(CThreadListener* listener) {
  std::vector<CThreadListener*>& list = Listeners();
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == listener) {
      list.erase(it);
      return;
    }
}

void EnsureThreadAttached() {
  // The loading thread was attached by the constructor.
  if (GetCurrentThreadId() == g_loaderThread) return;
  static thread_local ThreadPresence presence;
  (void)presence;
}
