// Form, job-owner and user-name exports: device-side settings of a printer, through a temporary object.
#include <cstring>

#include "settingslib/common/paper_units.h"
#include "settingslib/frame/export_support.h"
#include "settingslib/frame/registry.h"
#include "settingslib/legacy/legacy_system.h"

namespace {

// The name copy, a temporary object, the operation and its release; 0 without an object.
template <class F>
int WithObject(const char* printerName, DWORD flags, F&& op) {
  char copy[260];
  if (!NameCopy(printerName, flags, true, copy)) return 0;
  CDrvQvBase* obj = PrtObjInfoList().CreateObjectLocked(nullptr, copy, flags);
  if (!obj) return 0;
  // The object lives for this call alone, so op's answer is kept in a local before Release and op
  // must not store the reference.
  int result = op(*obj);
  // Freeing the object may touch the last error; the client reads the one the operation's refusal left.
  const DWORD lastError = GetLastError();
  obj->Release();
  if (!result) SetLastError(lastError);
  return result;
}

// The job-owner exports' choice by driver type: RTN drivers need their supported window.
bool JobOwnerPath(const char* printerName, DWORD flags) {
  // Types 100 to 102 and 400 pass only when CheckSupportedDriver answers 0, so 0 means supported
  // here; types 1, 2, 200 and 300 pass without that check.
  switch (qvPAPI_GetDriverType(printerName, flags)) {
    case 100:
    case 101:
    case 102:
    case 400:
      return CheckSupportedDriver(printerName, SupportedDriverTable()) == 0;
    case 1:
    case 2:
    case 200:
    case 300:
      return true;
    default:
      ReportIf(flags, kLevelWarning, 4354);
      // The code is set after the report, so that reporting cannot replace the error the client
      // will read.
      SetLastError(ERROR_INVALID_PARAMETER);
      return false;
  }
}

bool NameChecked(const char* printerName, DWORD flags) {
  if (CheckPrinterName(printerName)) return true;
  ReportIf(flags, kLevelError, 4300);
  return false;
}

void Trace(DWORD flags, UINT id) {
  if (flags & kLogTrace) ReportMessage(kLevelTrace, id);
}

// The user-name authority belongs to the VELD drivers.
bool VeldOnly(const char* printerName, DWORD flags) {
  Trace(flags, 4146);
  char copy[260];
  if (!NameCopy(printerName, flags, true, copy)) return false;
  // The type comes from the printer list by the copied name, and anything but 1 or 2 is refused
  // with report 4331.
  LONG t = PrtObjInfoList().GetDriverType(copy);
  if (t == 1 || t == 2) return true;
  ReportIf(flags, kLevelError, 4331);
  return false;
}

}  // namespace

QVPAPI int qvPAPI_SetJobOwner(const char* printerName, int mode, const char* ownerName, DWORD logFlags) {
  return Guard(0, [&] {
    // The name is checked first, and the short circuit keeps an unchecked name away from the
    // driver type lookup.
    if (!NameChecked(printerName, logFlags) || !JobOwnerPath(printerName, logFlags)) return 0;
    Trace(logFlags, 4072);
    return WithObject(printerName, logFlags, [&](CDrvQvBase& o) { return o.SetJobOwner(mode, ownerName); });
  });
}

QVPAPI int qvPAPI_GetJobOwner(const char* printerName, int* mode, char* ownerName, DWORD logFlags) {
  return Guard(0, [&] {
    // Null outputs end the call before any check that could write a report.
    if (!mode || !ownerName) return 0;
    if (!NameChecked(printerName, logFlags) || !JobOwnerPath(printerName, logFlags)) return 0;
    // On OS type 3 a type 200 printer must also open. The tests run from left to right, so the
    // open is tried for that combination alone.
    if (GetOSType() == 3 && qvPAPI_GetDriverType(printerName, 0) == 200 && !CheckPrinterOpens(printerName)) return 0;
    Trace(logFlags, 4071);
    return WithObject(printerName, logFlags, [&](CDrvQvBase& o) { return o.GetJobOwner(mode, ownerName); });
  });
}

QVPAPI int qvPAPI_SetUserNameAuthority(const char* printerName, LONG value, DWORD logFlags) {
  return Guard(0, [&] {
    if (!NameChecked(printerName, logFlags)) return 0;
    Trace(logFlags, 4214);
    if (!VeldOnly(printerName, logFlags)) return 0;
    // The object's setter takes a pointer. The address of the parameter is enough, because the
    // lambda runs before this function returns.
    return WithObject(printerName, logFlags, [&](CDrvQvBase& o) { return o.SetUserNameAuthority(&value); });
  });
}

QVPAPI int qvPAPI_GetUserNameAuthority(const char* printerName, LONG* value, DWORD logFlags) {
  return Guard(0, [&] {
    if (!value || !NameChecked(printerName, logFlags)) return 0;
    Trace(logFlags, 4215);
    if (!VeldOnly(printerName, logFlags)) return 0;
    return WithObject(printerName, logFlags, [&](CDrvQvBase& o) { return o.GetUserNameAuthority(value); });
  });
}

// ---- forms

namespace {

int SetFormRtn(const char* printerName, DWORD flags, int n, LONG longEdge, LONG shortEdge, const char* name, int unit,
               bool zgbOnly) {
  if (!NameChecked(printerName, flags)) return 0;
  return WithObject(printerName, flags, [&](CDrvQvBase& o) {
    // The driver type is asked of the object itself, so the test needs the object to exist; a
    // refusal returns through WithObject, which still releases it.
    if (zgbOnly && o.GetDriverType() != 200) return 0;
    return o.SetForm(n, longEdge, shortEdge, name, unit);
  });
}

// The newer drivers' named forms: type detail 1000 or more and a supported driver.
template <class F>
int NamedFormPath(const char* printerName, DWORD flags, F&& op) {
  if (!NameChecked(printerName, flags)) return 0;
  char copy[260];
  if (!NameCopy(printerName, flags, true, copy)) return 0;
  // The limit is inclusive: detail 999 is refused with report 4331 and 1000 goes on.
  // SetForm_HJVer6 and DeleteForm_HJVer6 test the same limit again.
  if (qvPAPI_GetDriverTypeDetail_RTN(copy, 0) < 1000) {
    ReportIf(flags, kLevelError, 4331);
    return 0;
  }
  return WithObject(copy, flags, [&](CDrvQvBase& o) {
    // The support check runs with the object already created; returning 0 from the lambda, not
    // from the outer function, lets WithObject release it and keep the last error.
    if (CheckSupportedDriver(copy, SupportedDriverTable()) != 0) return 0;
    return op(o);
  });
}

}  // namespace

QVPAPI int qvPAPI_SetForm(ApiHandle* h, int n, LONG longEdgeMm, LONG shortEdgeMm) {
  return Guard(0, [&] {
    // The kind is read only after CheckHandle accepts the handle. A refusal copies the library's
    // own last error into the thread's, where the client looks for it.
    if (!CheckHandle(h) || h->kind != 1) {
      SetLastError(GetLibraryLastError());
      return 0;
    }
    return h->object->SetForm(n, MmToTenthsMm(longEdgeMm), MmToTenthsMm(shortEdgeMm), nullptr, -1);
  });
}

QVPAPI int qvPAPI_SetForm_RTN(const char* printerName, DWORD logFlags, int n, LONG longEdge, LONG shortEdge,
                              const char* name, int unit) {
  return Guard(0, [&] { return SetFormRtn(printerName, logFlags, n, longEdge, shortEdge, name, unit, false); });
}

QVPAPI int qvPAPI_SetForm_ZGB2(const char* printerName, DWORD logFlags, int n, LONG longEdge, LONG shortEdge,
                               const char* name, int unit) {
  return Guard(0, [&] { return SetFormRtn(printerName, logFlags, n, longEdge, shortEdge, name, unit, true); });
}

QVPAPI int qvPAPI_SetFormEX(const char* printerName, DWORD logFlags, int n, LONG longEdge, LONG shortEdge,
                            const char* name, int unit) {
  return Guard(0, [&] {
    if (!NameChecked(printerName, logFlags)) return 0;
    // Details above 1000 belong to the named forms of qvPAPI_SetFormEX2. Exactly 1000 passes here,
    // as it does in CDrvQvBase::SetForm, and NamedFormPath accepts it too.
    if (qvPAPI_GetDriverTypeDetail_RTN(printerName, 0) > 1000) {
      ReportIf(logFlags, kLevelError, 4331);
      return 0;
    }
    switch (qvPAPI_GetDriverType(printerName, logFlags)) {
      case 1:
      case 2:
        return WithObject(printerName, logFlags, [&](CDrvQvBase& o) {
          // The integer division drops the last digit of each edge, so 2975 is passed on as 2970.
          return o.SetForm(n, longEdge / 10 * 10, shortEdge / 10 * 10, nullptr, -1);
        });
      case 100:
      case 101:
      case 102:
        if (CheckSupportedDriver(printerName, SupportedDriverTable()) != 0) return 0;
        return SetFormRtn(printerName, logFlags, n, longEdge, shortEdge, name, unit, false);
      case 200:
        // The final argument makes SetFormRtn confirm type 200 on the created object as well.
        return SetFormRtn(printerName, logFlags, n, longEdge, shortEdge, name, unit, true);
      case 300:
        return WithObject(printerName, logFlags,
                          [&](CDrvQvBase& o) { return o.SetForm(n, longEdge, shortEdge, name, unit); });
      // Type 400 has no case here and ends as an invalid parameter, although JobOwnerPath accepts
      // it for the job owner.
      default:
        ReportIf(logFlags, kLevelWarning, 4354);
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
  });
}

QVPAPI int qvPAPI_SetFormEX2(const char* printerName, DWORD logFlags, LONG length, LONG width, const char* name,
                             LONG unit, LONG sharing) {
  return Guard(0, [&] {
    return NamedFormPath(printerName, logFlags, [&](CDrvQvBase& o) {
      // The length goes before the width, and sharing 2 selects the current user's registry
      // instead of the spooler.
      return o.SetForm_HJVer6(length, width, name, static_cast<int>(unit), static_cast<int>(sharing));
    });
  });
}

QVPAPI int qvPAPI_DeleteForm(const char* printerName, DWORD logFlags, const char* name, LONG sharing) {
  return Guard(0, [&] {
    // The form is looked for only in the place that sharing names, so a form set with sharing 2
    // must be deleted with sharing 2.
    return NamedFormPath(printerName, logFlags,
                         [&](CDrvQvBase& o) { return o.DeleteForm_HJVer6(name, static_cast<int>(sharing)); });
  });
}
