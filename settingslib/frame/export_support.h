// Shared pieces of the export files: the exception guard, the handle check and the dispatch by kind.
#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/machine/journal.h"
#include "settingslib/frame/entry.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/trace.h"

// Which answers of an export are its failure (kExportAnswers in export_answers.cpp has one row per export).
enum class FailureAnswer {
  kZero,      // 0 or a null handle
  kNegative,  // below 0
  kNotPositive,  // 0 or below
  kNone,      // no answer is a failure (the export stores nothing)
};
// The row of an export by name; kZero for a name without one, which is kept for ExportNamesWithoutRow.
FailureAnswer FailureAnswerOf(const char* exportName);
// The names looked up so far that have no row (a guarded body not named as its export), in order.
std::vector<std::string> ExportNamesWithoutRow();
// Whether the export can store (else it reads one snapshot and takes no write lock), by its name.
bool ExportStores(const char* exportName);
// Every row, for the check against the library's export list.
struct ExportAnswerRow {
  const char* name;
  FailureAnswer failure;
};
const ExportAnswerRow* ExportAnswerRows(size_t* count);

template <class R>
bool IsFailureAnswer(FailureAnswer rule, R answer) {
  if constexpr (std::is_pointer_v<R>) {
    return rule != FailureAnswer::kNone && answer == nullptr;
  } else {
    switch (rule) {
      case FailureAnswer::kZero: return answer == 0;
      case FailureAnswer::kNegative:
        if constexpr (std::is_signed_v<R>) return answer < 0;
        return false;
      case FailureAnswer::kNotPositive:
        if constexpr (std::is_signed_v<R>) return answer <= 0;
        return answer == 0;
      case FailureAnswer::kNone: return false;
    }
    return false;
  }
}

// Runs an export body; no exception leaves the library. The outermost export of a thread is one transaction
// of the machine's stores: when it answers its failure (or throws), every stored write of the call is taken
// back. Its answer is its commit: when the COMMIT fails, the call's writes and files are taken back and the
// export answers its failure, the last error telling why (ERROR_DISK_FULL, ...). An export that stores
// nothing reads one snapshot; the others take the write lock at their first use of the stores, so no other
// writer comes between their reads and writes. A failure that met another program's lock past the wait
// answers ERROR_BUSY.
// The failure is the row of `exportName`: a helper that guards for several exports passes the export's name.
template <class R, class F>
R Guard(R failure, F&& body, const char* exportName = __builtin_FUNCTION()) {
  const FailureAnswer rule = FailureAnswerOf(exportName);
  plat::StoreCall call(ExportStores(exportName));
  try {
    EnsureThreadAttached();
    const uint64_t lockTimeouts = plat::StoreLockTimeouts();
    R answer = body();
    const bool failed = IsFailureAnswer(rule, answer);
    if (!call.Finish(failed)) return failure;
    // A failure that met another program's lock past the wait says so.
    if (failed && plat::StoreLockTimeouts() != lockTimeouts) SetLastError(ERROR_BUSY);
    return answer;
  } catch (...) {
    call.Finish(true);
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

