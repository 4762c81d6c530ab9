/*
 * Finds an optional module next to the running library once per process, then passes each PDF
 * through its C entry point and copies the result into a string.
 */
#include "platform/gdi/pdf_tidy.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace plat::gdi {

namespace {

using TidyEntry = int (*)(const char*, size_t, char**, size_t*);

// The tidy module beside this library, loaded by the first tidy; null (said once) when it cannot be.
TidyEntry Entry() {
  static TidyEntry entry = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&Entry), &self) || !self.dli_fname) return;
    std::string path = self.dli_fname;
    const size_t slash = path.rfind('/');
    // The slash is kept, so "/a/libwinplat.so" gives "/a/libwinplat_tidy.so"; without one the bare
    // name is left to dlopen's search.
    path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "libwinplat_tidy.so";
    // RTLD_NOW makes unresolved symbols fail here, not in the middle of a tidy.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (module) entry = reinterpret_cast<TidyEntry>(dlsym(module, "lmd_tidy_pdf"));
    if (!entry) {
      const char* why = dlerror();
      std::fprintf(stderr, "lmd: PDFs are kept as written: %s\n", why ? why : path.c_str());
    }
  });
  return entry;
}

}  // namespace

std::optional<std::string> TidyPdf(std::string_view pdf) {
  const TidyEntry tidy = Entry();
  char* out = nullptr;
  size_t size = 0;
  if (!tidy || !tidy(pdf.data(), pdf.size(), &out, &size)) return std::nullopt;
  std::string tidied(out, size);
  // The buffer passes to this caller and must come from malloc; it is freed only after the copy.
  std::free(out);
  return tidied;
}

}  // namespace plat::gdi
