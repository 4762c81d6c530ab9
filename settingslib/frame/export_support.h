// Shared pieces of the export files: the exception guard, the handle check and the dispatch by kind.
#pragma once

#include <initializer_list>

#include "settingslib/frame/entry.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/trace.h"

// Runs an export body; no exception leaves the library.
template <class R, class F>
R Guard(R failure, F&& body) {
  try {
    EnsureThreadAttached();
    return body();
  } catch (...) {
    return failure;
  }
}

inline DWORD FlagsOf(ApiHandle* h) { return h && h->object ? h->object->GetLogFlags() : 0; }

// Checks the handle and copies a failure into the thread's system last error.
inline bool CheckedHandle(ApiHandle* h) {
  if (CheckHandle(h)) return true;
  SetLastError(GetLibraryLastError());
  return false;
}

// The generic export's dispatch: the kinds it serves, else warning 4354 and last error 87.
inline bool Served(ApiHandle* h, std::initializer_list<LONG> kinds) {
  for (LONG k : kinds)
    if (h->kind == k) return true;
  ReportIf(FlagsOf(h), kLevelWarning, 4354);
  SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}

// A family variant accepts only its own kind, else error 4331 with the last error untouched.
inline bool OwnKind(ApiHandle* h, LONG kind) {
  if (h->kind == kind) return true;
  ReportIf(FlagsOf(h), kLevelError, 4331);
  return false;
}

inline void TraceId(ApiHandle* h, UINT id) {
  if (FlagsOf(h) & kLogTrace) ReportMessage(kLevelTrace, id);
}

