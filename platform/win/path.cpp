/*
 * Turns a Windows-style file name into one the case-sensitive file system can open, by walking the
 * path down from its root and searching a folder only for an element that is not there as written.
 * CompareNoCase, which folds only A to Z, decides those matches.
 */
#include "platform/win/path.h"

#include <algorithm>
#include <filesystem>

namespace plat {

namespace {

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(Fold(a[i]));
    auto y = static_cast<unsigned char>(Fold(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string NativePath(std::string_view path) {
  namespace fs = std::filesystem;
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  std::error_code ec;
  if (p.empty() || fs::exists(p, ec)) return p;
  fs::path in(p);
  fs::path out = in.root_path();
  bool matched = true;
  for (const fs::path& part : in.relative_path()) {
    fs::path next = out / part;
    // After one element finds no match, the rest are appended as written without a search, so a
    // name yet to be created keeps the real case of its existing folders.
    if (matched && !fs::exists(next, ec)) {
      matched = false;
      std::string want = part.string();
      fs::directory_iterator it(out.empty() ? fs::path(".") : out, ec), end;
      for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (CompareNoCase(name, want) == 0) {
          next = out / name;
          matched = true;
          break;
        }
      }
    }
    out = next;
  }
  return out.string();
}

}  // namespace plat
