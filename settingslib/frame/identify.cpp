// Driver identification exports: type detail, model id, category, version text and job type by printer name.
#include <algorithm>
#include <cstring>

#include "platform/spool/devmode.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/frame/export_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_system.h"

namespace {

// A temporary printer object's answer, or -1 without one.
template <class F>
LONG AskObject(const char* name, DWORD flags, F&& ask) {
  // No object means -1 before the question is asked. A refused creation and an answer of -1
  // therefore look the same to the caller.
  CDrvQvBase* obj = PrtObjInfoList().CreateObjectLocked(nullptr, name, flags);
  if (!obj) return -1;
  LONG value = ask(*obj);
  // The answer is already a plain number here, so nothing touches the object after its release. An
  // early return added above this line would have to make both calls itself.
  obj->EndFunction();
  obj->Release();
  return value;
}

// Shared by the _RTN and _ZGB2 exports, which differ in the trace message and in whether the
// driver must be in the supported table. Every refusal gives -1, the answer a failed object gives
// too.
LONG TypeDetail(const char* printerName, DWORD flags, UINT traceId, bool supportCheck) {
  // This test comes before the trace, so a refused name leaves message 4300 at most and no trace
  // line.
  if (!CheckPrinterName(printerName)) {
    ReportIf(flags, kLevelError, 4300);
    return -1;
  }
  if (flags & kLogTrace) ReportMessage(kLevelTrace, traceId);
  if (supportCheck && CheckSupportedDriver(printerName, SupportedDriverTable()) != 0) return -1;
  // A null or empty name ends here instead of standing for the default printer. With the support
  // check on, a driver refused there has already returned -1 without message 4300.
  if (!printerName || !*printerName) {
    ReportIf(flags, kLevelError, 4300);
    return -1;
  }
  char copy[260];
  if (!NameCopy(printerName, flags, true, copy)) return -1;
  return AskObject(copy, flags, [](CDrvQvBase& o) { return o.GetDriverTypeDetail(); });
}

bool InList(LONG id, std::initializer_list<LONG> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The ranges include both ends and the gaps between them count: 4067 and 4070 match, 4068 and 4082
// do not. CheckDriverType turns a match into category 7 and a miss into 4.
bool OemModel(LONG id) {
  return (id >= 4063 && id <= 4067) || (id >= 4070 && id <= 4074) || InList(id, {4080, 4081, 4083, 4084}) ||
         (id >= 4086 && id <= 4088) || (id >= 4092 && id <= 4094) || (id >= 4099 && id <= 4103) ||
         (id >= 4105 && id <= 4107);
}

// The text buffer must hold kVersionTextSize bytes. No caller passes a size, so that is a
// precondition of each version export.
int VersionText(const char* printerName, char* text) {
  return PrtObjInfoList().GetDriverVersion(printerName, text, kVersionTextSize);
}

// The _RTN and _ZGB2 rules: `emptyAnswer` for an empty name, -1 for one too long on Windows 95/98/Me.
int VersionByName(const char* printerName, char* text, int emptyAnswer) {
  if (!printerName || !*printerName) return emptyAnswer;
  // A name of 32 characters passes and one of 33 is refused, whatever answer the caller chose for
  // an empty name.
  if (std::strlen(printerName) > 32 && GetOSType() == 3) return -1;
  return VersionText(printerName, text);
}

}  // namespace

QVPAPI LONG qvPAPI_GetDriverTypeDetail_RTN(const char* printerName, DWORD logFlags) {
  return Guard<LONG>(-1, [&] { return TypeDetail(printerName, logFlags, 4150, true); });
}

QVPAPI LONG qvPAPI_GetDriverTypeDetail_ZGB2(const char* printerName, DWORD logFlags) {
  return Guard<LONG>(-1, [&] { return TypeDetail(printerName, logFlags, 4154, false); });
}

QVPAPI LONG qvPAPI_GetDriverID(const char* printerName, DWORD logFlags) {
  return Guard<LONG>(-1, [&]() -> LONG {
    if (logFlags & kLogTrace) ReportMessage(kLevelTrace, 4146);
    if (!CheckPrinterName(printerName)) {
      ReportIf(logFlags, kLevelError, 4300);
      return -1;
    }
    char copy[260];
    if (!NameCopy(printerName, logFlags, true, copy)) return -1;
    return AskObject(copy, logFlags, [](CDrvQvBase& o) { return o.GetDriverID(); });
  });
}

// The return value is a status and the category goes out through the pointer: 0 for success, -4
// for an empty or overlong resolved name, -2 for a refused one, -1 for a null pointer or an
// unlisted driver type. After any failure with a valid pointer the category reads -1.
QVPAPI LONG qvPAPI_CheckDriverType(const char* printerName, LONG* category) {
  return Guard<LONG>(-1, [&]() -> LONG {
    if (!category) return -1;
    *category = -1;
    char resolved[520];
    ResolvePrinterName(printerName, resolved, sizeof resolved);
    if (!*resolved || !CheckNameLength(resolved)) return -4;
    // The resolved name from here on: the type detail takes no empty name for the default printer.
    if (!CheckPrinterName(resolved)) return -2;
    LONG c = -1;
    // The nested exports get log flags 0, so these inner queries pass on no trace flag of their
    // own.
    switch (qvPAPI_GetDriverType(resolved, 0)) {
      case 1: c = 1; break;
      case 2: c = 2; break;
      case 100:
      case 102: {
        // The type detail decides first, and the id is asked for only when it is none of these
        // three. Type 100 with detail 102 gives 3 at once; with another detail, id 1085 gives 9,
        // id 4063 gives 7 and id 4068 gives 4.
        if (InList(qvPAPI_GetDriverTypeDetail_RTN(resolved, 0), {101, 102, 113})) {
          c = 3;
          break;
        }
        LONG id = qvPAPI_GetDriverID(resolved, 0);
        c = id == 1085 || id == 1191 ? 9 : OemModel(id) ? 7 : 4;
        break;
      }
      case 101: c = 5; break;
      case 200: c = qvPAPI_GetDriverID(resolved, 0) == 4050 ? 7 : 6; break;
      case 300: c = 7; break;
      case 400: c = 8; break;
      default: return -1;
    }
    *category = c;
    return 0;
  });
}

QVPAPI int qvPAPI_GetVersionFromName_RTN(const char* printerName, char* text) {
  return Guard(0, [&] { return text ? VersionByName(printerName, text, -1) : 0; });
}

// Unlike the _RTN export, an empty name gives 0 here instead of -1. A null text buffer gives 0 in
// both.
QVPAPI int qvPAPI_GetVersionFromName_ZGB2(const char* printerName, char* text) {
  return Guard(0, [&] { return text ? VersionByName(printerName, text, 0) : 0; });
}

QVPAPI int qvPAPI_GetVersionFromName(const char* printerName, char* text) {
  return Guard(0, [&] {
    if (!text || !CheckPrinterName(printerName)) return 0;
    // The driver type picks the rule: 200 follows the _ZGB2 rule, the other listed types the _RTN
    // rule. Types 100, 101, 102 and 400 must first pass the supported table, where a refusal gives
    // 0 and not -1.
    switch (qvPAPI_GetDriverType(printerName, 0)) {
      case 100:
      case 101:
      case 102:
      case 400:
        if (CheckSupportedDriver(printerName, SupportedDriverTable()) != 0) return 0;
        [[fallthrough]];
      case 1:
      case 2:
      case 300:
        return VersionByName(printerName, text, -1);
      case 200:
        return VersionByName(printerName, text, 0);
      default:
        return 0;
    }
  });
}

namespace {
// The device name of a device mode, read at most 32 bytes.
std::string DevmodeName(const DEVMODEA* dm) {
  // A name that fills all 32 bytes has no terminator, so the length is bounded here and the copy
  // supplies the terminator that c_str() needs.
  const char* p = reinterpret_cast<const char*>(dm->dmDeviceName);
  return std::string(p, strnlen(p, sizeof dm->dmDeviceName));
}
}  // namespace

QVPAPI int qvPAPI_GetVersionFromDevmode(const DEVMODEA* dm, char* text) {
  return Guard(0, [&] {
    if (!dm || !text) return 0;
    std::string name = DevmodeName(dm);
    if (!CheckPrinterName(name.c_str())) return 0;
    LONG t = qvPAPI_GetDriverType(name.c_str(), 0);
    if (!InList(t, {1, 2, 100, 101, 102, 200, 300, 400})) return 0;
    // The length rule of VersionByName is not needed: a name out of a device mode has at most 32
    // characters and could not exceed its limit.
    return VersionText(name.c_str(), text);
  });
}

// The export's name is passed in because __func__ inside this helper would name the helper.
static int VersionFromDevmodeUnchecked(const DEVMODEA* dm, char* text, const char* exportName) {
  return Guard(0, [&] { return dm && text ? VersionText(DevmodeName(dm).c_str(), text) : 0; }, exportName);
}
QVPAPI int qvPAPI_GetVersionFromDevmode_RTN(const DEVMODEA* dm, char* text) {
  return VersionFromDevmodeUnchecked(dm, text, __func__);
}
QVPAPI int qvPAPI_GetVersionFromDevmode_ZGB2(const DEVMODEA* dm, char* text) {
  return VersionFromDevmodeUnchecked(dm, text, __func__);
}

QVPAPI LONG qvPAPI_GetJobType(const char* printerName) {
  return Guard<LONG>(-1, [&]() -> LONG {
    if (!printerName || !*printerName || !CheckPrinterName(printerName)) return -1;
    CDdmDllAdapter adapter(0, nullptr);
    if (!adapter.Attach(printerName, nullptr)) {
      // Detach is called after a failed Attach as well, so every path that made the adapter ends
      // with it.
      adapter.Detach();
      return -1;
    }
    LONG type = -1;
    LONG value = 0;
    const auto& fn = adapter.functions();
    if (fn.GetValue) {
      if (fn.GetValue(adapter.session(), 334, &value) == 1) {
        // The stored value is an index into this table: 2 stays 2, but 3 becomes 5, 4 becomes 3
        // and 5 becomes 4. A value outside 0 to 5 gives -1.
        static constexpr LONG kJobTypes[] = {0, 1, 2, 5, 3, 4};
        type = value >= 0 && value < 6 ? kJobTypes[value] : -1;
      }
      // The fax flag is read whatever the first read gave.
      LONG fax = 0;
      // A set fax flag overrides the job type read before: value 2 with the flag at 1 gives 6, not
      // 2.
      if (fn.GetValue(adapter.session(), 336, &fax) == 1 && fax == 1) type = 6;
    }
    // The function table and session belong to the attached adapter, so this must stay behind the
    // last read.
    adapter.Detach();
    return type;
  });
}
