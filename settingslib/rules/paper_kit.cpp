// Paper windows, and custom and user papers within them.
#include "settingslib/rules/paper_kit.h"

#include <algorithm>

#include "settingslib/rules/output_size_kit.h"

bool EdgesInWindow(const PaperWindow& w, LONG a, LONG b) {
  const LONG shortEdge = std::min(a, b), longEdge = std::max(a, b);
  if (shortEdge < w.shortMin || shortEdge > w.shortMax || longEdge < w.longMin || longEdge > w.longMax) return false;
  return !w.also || w.also(shortEdge, longEdge);
}

bool CustomPaperInWindow(const CAttrSet* set, const PaperWindow& w) {
  const LONG shortEdge = GetAttrInt(set, 555), longEdge = GetAttrInt(set, 556);
  return EdgesInWindow(w, shortEdge, longEdge);
}

bool UserPaperInWindow(CDrvQvBase& o, int n, const PaperWindow& w) {
  LONG x = 0, y = 0;
  char name[64] = {};
  if (n < 1 || n > 20 || !o.GetForm(n, &x, &y, name, sizeof name)) return false;
  return EdgesInWindow(w, x, y);
}

int UserPaperWindowOf(CDrvQvBase& o, int n, std::span<const PaperWindow> windows) {
  LONG x = 0, y = 0;
  char name[64] = {};
  if (n < 1 || n > 20 || !o.GetForm(n, &x, &y, name, sizeof name)) return -1;
  for (size_t j = 0; j < windows.size(); ++j)
    if (EdgesInWindow(windows[j], x, y)) return static_cast<int>(j);
  return -1;
}

LONG SaddleOrStapleUserPaper(CDrvQvBase& o, const CAttrSet* set, const PaperWindow& saddle,
                             const PaperWindow& staple) {
  const int k = UserSizeIndex(EffectiveOutputSize(set));
  if (k < 0) return 0;
  const PaperWindow windows[] = {saddle, staple};
  const int window = UserPaperWindowOf(o, k + 1, windows);
  return window == 0 ? 48 : window == 1 ? 3 : 0;
}

void UserPaperFlagsUpTo(CDrvQvBase& o, const PaperWindow& w, int* flags, int count) {
  if (!flags) return;
  for (int n = 1; n <= std::min(count, 20); ++n)
    if (UserPaperInWindow(o, n, w)) flags[n - 1] = 1;
}

void UserPaperFlagsUpToOneBuffer(CDrvQvBase& o, const PaperWindow& w, int* flags, int count) {
  if (!flags) return;
  LONG x = 0, y = 0;
  char name[64] = {};
  for (int n = 1; n <= std::min(count, 20); ++n)
    if (o.GetForm(n, &x, &y, name, sizeof name) && EdgesInWindow(w, x, y)) flags[n - 1] = 1;
}

void UserPaperFlagsEach(CDrvQvBase& o, std::span<const PaperWindow> windows, std::span<int* const> flags,
                        int count, UserPaperBuffer buffer) {
  const size_t arrays = std::min(windows.size(), flags.size());
  LONG x = 0, y = 0;
  char name[64] = {};
  for (int n = 1; n <= std::min(count, 20); ++n) {
    if (buffer == UserPaperBuffer::EachRead) {
      x = y = 0;
      std::fill(std::begin(name), std::end(name), 0);
    }
    if (!o.GetForm(n, &x, &y, name, sizeof name)) continue;
    for (size_t j = 0; j < arrays; ++j)
      if (flags[j] && EdgesInWindow(windows[j], x, y)) flags[j][n - 1] = 1;
  }
}

void UserPaperFlagsUpToAtStride(CDrvQvBase& o, std::span<const PaperWindow> windows, int* flags, int count,
                                int stride) {
  for (int n = 1; flags && n <= std::min(count, 20); ++n) {
    LONG x = 0, y = 0;
    char name[64] = {};
    if (!o.GetForm(n, &x, &y, name, sizeof name)) continue;
    for (size_t j = 0; j < windows.size(); ++j)
      if (EdgesInWindow(windows[j], x, y)) flags[(n - 1) * stride + static_cast<int>(j)] = 1;
  }
}

void UserPaperFlagsAtStride(CDrvQvBase& o, const PaperWindow& w, int* flags, int count, int stride, int first) {
  int all[20] = {};
  UserPaperFlags(o, w, all);
  for (int k = 0; flags && k < std::min(count, 20); ++k)
    if (all[k]) flags[k * stride + first] = 1;
}
