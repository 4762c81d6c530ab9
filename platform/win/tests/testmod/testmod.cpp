// A small module for the module, string-table and shared-memory tests.
#include <cstring>

#include "platform/win/memory.h"
#include "platform/win/module.h"

namespace {

// An empty text is still an entry: loading 4327 succeeds with length 0, while an id not listed
// sets ERROR_RESOURCE_NAME_NOT_FOUND.
const plat::StringResource kStrings[] = {
    {1000, u"PaperSource"},
    {4327, u""},
    {10, u"日本語テキスト"},
};
[[maybe_unused]] const bool kRegistered = plat::RegisterStringTable(kStrings, kStrings);

}  // namespace

// GHND makes a movable block, so its bytes are reached through GlobalLock. The caller owns the
// returned handle and frees it.
extern "C" HGLOBAL TestModAlloc(SIZE_T bytes) {
  HGLOBAL h = GlobalAlloc(GHND, bytes);
  if (void* p = GlobalLock(h)) std::memset(p, 'x', bytes);
  GlobalUnlock(h);
  return h;
}

extern "C" HMODULE TestModSelf() { return plat::ModuleFromAddress(reinterpret_cast<const void*>(&TestModSelf)); }
