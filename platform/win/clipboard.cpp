#include "platform/win/clipboard.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/win/errors.h"
#include "platform/win/memory.h"
#include "platform/win/winbase.h"

namespace {

struct Board {
  std::mutex mu;
  bool open = false;
  bool heldElsewhere = false;
  DWORD opener = 0;
  std::map<UINT, HGLOBAL> data;
  std::vector<UINT> putSinceEmpty;
  plat::clip::Listener listener;
};

Board& B() {
  static Board* b = new Board;  // lives to the process's end: libraries may copy at unload
  return *b;
}

bool OpenedByCaller(const Board& b) { return b.open && b.opener == GetCurrentThreadId(); }

}  // namespace

BOOL OpenClipboard(HWND) {
  Board& b = B();
  std::lock_guard<std::mutex> g(b.mu);
  if (b.heldElsewhere || (b.open && b.opener != GetCurrentThreadId())) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  b.open = true;
  b.opener = GetCurrentThreadId();
  return TRUE;
}

BOOL CloseClipboard() {
  Board& b = B();
  std::vector<std::pair<UINT, std::string>> put;
  plat::clip::Listener listener;
  {
    std::lock_guard<std::mutex> g(b.mu);
    if (!OpenedByCaller(b)) {
      SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
      return FALSE;
    }
    b.open = false;
    if (b.listener) {
      for (UINT f : b.putSinceEmpty) {
        HGLOBAL h = b.data[f];
        const char* p = static_cast<const char*>(GlobalLock(h));
        if (p) put.emplace_back(f, std::string(p, GlobalSize(h)));
        GlobalUnlock(h);
      }
    }
    b.putSinceEmpty.clear();
    listener = b.listener;
  }
  for (const auto& [f, bytes] : put) listener(f, bytes);
  return TRUE;
}

BOOL EmptyClipboard() {
  Board& b = B();
  std::lock_guard<std::mutex> g(b.mu);
  if (!OpenedByCaller(b)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  for (auto& [f, h] : b.data) GlobalFree(h);
  b.data.clear();
  b.putSinceEmpty.clear();
  return TRUE;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL data) {
  Board& b = B();
  std::lock_guard<std::mutex> g(b.mu);
  if (!OpenedByCaller(b) || !data) {
    SetLastError(OpenedByCaller(b) && !data ? ERROR_INVALID_PARAMETER : ERROR_CLIPBOARD_NOT_OPEN);
    return 0;
  }
  auto [it, fresh] = b.data.try_emplace(format, data);
  if (!fresh) {
    if (it->second != data) GlobalFree(it->second);
    it->second = data;
  } else {
    b.putSinceEmpty.push_back(format);
  }
  return data;
}

HGLOBAL GetClipboardData(UINT format) {
  Board& b = B();
  std::lock_guard<std::mutex> g(b.mu);
  if (!OpenedByCaller(b)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return 0;
  }
  auto it = b.data.find(format);
  return it == b.data.end() ? 0 : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  Board& b = B();
  std::lock_guard<std::mutex> g(b.mu);
  return b.data.count(format) ? TRUE : FALSE;
}

namespace plat::clip {

void SetListener(Listener listener) {
  Board& b = B();
  std::lock_guard<std::mutex> g(b.mu);
  b.listener = std::move(listener);
}

void SetHeldElsewhere(bool held) {
  Board& b = B();
  std::lock_guard<std::mutex> g(b.mu);
  b.heldElsewhere = held;
}

}  // namespace plat::clip
