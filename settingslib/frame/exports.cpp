#include "settingslib/frame/exports.h"
#include "settingslib/frame/export_support.h"

#include <cstring>
#include <exception>
#include <mutex>
#include <set>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/frame/entry.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/keyword_table.h"
#include "settingslib/legacy/legacy_system.h"

namespace {

// ---- handles: tracked in a locked set, so an unknown pointer is never read

std::mutex g_handlesLock;
std::set<const ApiHandle*>& LiveHandles() {
  static std::set<const ApiHandle*> handles;
  return handles;
}

bool IsLive(const ApiHandle* h) {
  std::lock_guard<std::mutex> lock(g_handlesLock);
  return LiveHandles().count(h) != 0;
}

ApiHandle* NewHandle(LONG kind) {
  auto* h = new (std::nothrow) ApiHandle{};
  if (!h) return nullptr;
  std::memcpy(h->magic, "TRMK", 4);
  h->kind = kind;
  std::lock_guard<std::mutex> lock(g_handlesLock);
  LiveHandles().insert(h);
  return h;
}

void FreeHandle(ApiHandle* h) {
  {
    std::lock_guard<std::mutex> lock(g_handlesLock);
    LiveHandles().erase(h);
  }
  std::memset(h->magic, 0, 4);
  delete h;
}

// "IN ...: %s" with the string given, as an information line (at most 1023 bytes, as the trace buffer).
void TraceString(DWORD flags, const char* head, const char* text) {
  if (!(flags & kLogTrace)) return;
  std::string line = std::string(head) + (text ? text : "");
  if (line.size() > 1023) line.resize(1023);
  CTraceScope scope(u"", u"", nullptr, flags);
  scope.ShowMessage(plat::AnsiToUtf16(line), u"SHOW_MESSAGEBOX_DEBUG", 0x40);
}

bool EmptyString(DWORD flags, const char* s) {
  if (s && *s) return false;
  ReportIf(flags, kLevelError, 4308);
  SetLastError(ERROR_INVALID_PARAMETER);
  return true;
}

// The setting list as traced: the list as given, read as the setting walk reads it, with each value the walk
// offers shown as the object traces it (passwords and fax-destination codes masked).
std::string MaskedSettings(CDrvQvBase& obj, const char* settings) {
  std::string out;
  const char* p = settings;
  while (p && *p) {
    const char* colon = std::strchr(p, ':');
    if (!colon) {
      out += p;
      break;
    }
    std::string keyword(p, colon);
    TrimBlanks(keyword);
    const LONG id = keyword.empty() ? 0 : LookupKeywordId(keyword.c_str(), kKeywordSettable);
    out.append(p, colon + 1);
    p = colon + 1;
    if (id == 0) continue;  // the walk reads on right after the colon
    std::string value;
    BOOL valid = FALSE;
    const char* next = IsFaxNumberKeyword(id) ? ParseFaxNumberValue(id, p, value, &valid)
                                              : ParseQuotedValue(id, p, value, &valid);
    const std::string given(p, next);
    const std::string traced = obj.TracedSettingValue(id, value.c_str());
    const size_t at = value.empty() ? std::string::npos : given.find(value);
    if (traced == value) {
      out += given;
    } else if (at != std::string::npos) {
      out += given.substr(0, at) + traced + given.substr(at + value.size());
    } else {
      out += traced;
      if (next > p && next[-1] == ',') out += ',';
    }
    p = next;
  }
  return out;
}

int ApplySettingStringImpl(ApiHandle* h, const char* settings) {
  CDrvQvBase* obj = h->object;
  DWORD flags = obj->GetLogFlags();
  if (EmptyString(flags, settings)) return 0;
  if (flags & kLogTrace) TraceString(flags, "IN qvPAPI_Set: ", MaskedSettings(*obj, settings).c_str());
  const char* p = settings;
  std::string value;
  while (*p) {
    LONG id = 0;
    const char* next = ParseSetKeyword(p, &id, flags);
    if (!next) {
      SetLastError(GetLibraryLastError());
      return 0;
    }
    p = next;
    if (id == 0) continue;
    BOOL valid = FALSE;
    p = IsFaxNumberKeyword(id) ? ParseFaxNumberValue(id, p, value, &valid) : ParseQuotedValue(id, p, value, &valid);
    if (!obj->SetAttribute(id, value.c_str())) {
      obj->SetAttributeTrueFunc();
      return 0;
    }
  }
  obj->SetAttributeTrueFunc();
  return 1;
}

int ResetKeywordListImpl(ApiHandle* h, const char* list) {
  CDrvQvBase* obj = h->object;
  DWORD flags = obj->GetLogFlags();
  if (EmptyString(flags, list)) return 0;
  TraceString(flags, "IN qvPAPI_Reset: ", list);
  const char* p = list;
  for (;;) {
    LONG id = 0;
    const char* next = ParseResetKeyword(p, &id, flags);
    if (!next) {
      SetLastError(GetLibraryLastError());
      return 0;
    }
    if (id == 0) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    if (!obj->ResetAttribute(id)) return 0;
    if (!*next) return 1;
    p = next;
  }
}

// Printer-name check, driver type, and the handle of the create path.
ApiHandle* CreatePath(HWND owner, const char* name, DWORD flags, LONG kind, LONG requiredRegistryType) {
  char copy[260];
  if (!NameCopy(name, flags, true, copy)) return nullptr;
  ApiHandle* h = NewHandle(kind);
  if (!h) return nullptr;
  h->object = PrtObjInfoList().CreateObjectLocked(owner, copy, flags);
  if (!h->object) {
    FreeHandle(h);
    return nullptr;
  }
  if (requiredRegistryType) {
    LONG t = PrtObjInfoList().GetDriverType(copy);
    bool keep = requiredRegistryType == 2 ? (t == 100 || t == 101 || t == 102 || t == 400) : t == 200;
    if (!keep) {
      h->object->EndFunction();
      h->object->Release();
      FreeHandle(h);
      return nullptr;
    }
  }
  return h;
}

int DestroyImpl(ApiHandle* h) {
  h->object->EndFunction();
  h->object->Release();
  h->object = nullptr;
  FreeHandle(h);
  return 1;
}

HDC CreateDCImpl(ApiHandle* h) {
  if (h->dc) {
    ReportIf(FlagsOf(h), kLevelError, 4317);
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // A context made by an object that then answers failure (a work file not written) is not handed out.
  HDC dc = nullptr;
  if (!h->object->CreatePrinterDC(&dc)) {
    if (dc) h->object->DeletePrinterDC(dc, 0);
    return nullptr;
  }
  h->dc = dc;
  return dc;
}

bool OwnContext(ApiHandle* h, HDC dc) {
  if (dc && dc == h->dc) return true;
  ReportIf(FlagsOf(h), kLevelError, 4318);
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return false;
}

// A refused reset or delete is reported here; the handle keeps its context.
int ResetDCImpl(ApiHandle* h, HDC dc) {
  if (!OwnContext(h, dc)) return 0;
  const int r = h->object->ResetPrinterDC(dc);
  if (r == 0) ReportIf(FlagsOf(h), kLevelError, 4327);
  return r;
}

int DeleteDCImpl(ApiHandle* h, HDC dc, int deleteFiles) {
  if (!OwnContext(h, dc)) return 0;
  int r = h->object->DeletePrinterDC(dc, deleteFiles);
  if (r == 1)
    h->dc = nullptr;
  else
    ReportIf(FlagsOf(h), kLevelError, 4319);
  return r;
}

int GetImpl(ApiHandle* h, DriverInfoRecord* record) {
  if (!record) {
    ReportIf(FlagsOf(h), kLevelError, 4309);
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  return h->object->GetDriverInfo(record);
}

}  // namespace

// ---- frame operations

int CheckHandle(const ApiHandle* h) {
  if (!h) {
    SetLibraryLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (!IsLive(h) || std::memcmp(h->magic, "TRMK", 4) != 0 || !h->object) {
    SetLibraryLastError(1343);
    return 0;
  }
  return 1;
}

int ResolvePrinterName(const char* name, char* buffer, size_t size) {
  if (!buffer || !size) return 0;
  if (name && *name) {
    lstrcpynA(buffer, name, static_cast<int>(size));
  } else {
    char device[520] = {};
    GetDefaultPrinterName(device);
    lstrcpynA(buffer, device, static_cast<int>(size));
  }
  return 1;
}

int CheckNameLength(const char* name) { return name && std::strlen(name) < 256 ? 1 : 0; }

bool NameCopy(const char* name, DWORD flags, bool messages, char (&out)[260]) {
  out[0] = 0;
  if (name && *name) {
    if (std::strlen(name) > 32 && GetOSType() == 3) {
      if (messages) ReportIf(flags, kLevelError, 4300);
      SetLastError(ERROR_INVALID_PRINTER_NAME);
      return false;
    }
    lstrcpynA(out, name, sizeof out);
    return true;
  }
  char device[520] = {};
  GetDefaultPrinterName(device);
  lstrcpynA(out, device, sizeof out);
  return true;
}


int CheckPrinterName(const char* name) {
  char resolved[520];
  ResolvePrinterName(name, resolved, sizeof resolved);
  if (!CheckNameLength(resolved) || !*resolved) return 0;
  HANDLE printer = nullptr;
  if (!OpenPrinterA(resolved, &printer, nullptr)) return 0;
  DWORD needed = 0;
  GetPrinterA(printer, 2, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed ? needed : 1, 0);
  BOOL ok = needed && GetPrinterA(printer, 2, buffer.data(), needed, &needed);
  ClosePrinter(printer);
  if (!ok) return 0;
  DWORD attributes = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data())->Attributes;
  return attributes & PRINTER_ATTRIBUTE_NETWORK ? 0 : 1;
}

int CheckSupportedDriver(const char* name, const SupportedDriverRow* table) {
  char resolved[520];
  ResolvePrinterName(name, resolved, sizeof resolved);
  DriverNameBuffer driver = {};
  if (!table || !GetPrinterDriverName(resolved, driver)) return -999;
  DWORD version = 0;
  if (!GetPrinterDriverVersion(resolved, driver, &version, nullptr)) version = 0;
  DWORD os = GetOsVersionCode();
  for (const SupportedDriverRow* r = table; r->osMask != 0; ++r) {
    if (!r->driverName || std::strcmp(r->driverName, driver) != 0 || !(r->osMask & os)) continue;
    if (version < r->firstSupported) return -1;
    if (version >= r->firstUnsupported) return 1;
    return 0;
  }
  return -999;
}

namespace {
// The RTN-family drivers of the maker's list; rows are added with the driver catalogue.
std::vector<SupportedDriverRow>& SupportedRows() {
  static std::vector<SupportedDriverRow> rows{{nullptr, 0, 0, 0}};
  MakeDeferredRegistrations();
  return rows;
}
}  // namespace

const SupportedDriverRow* SupportedDriverTable() { return SupportedRows().data(); }

void AddSupportedDriver(const SupportedDriverRow& row) {
  auto& rows = SupportedRows();
  rows.insert(rows.end() - 1, row);
}

void RemoveSupportedDriver(const char* driverName) {
  auto& rows = SupportedRows();
  std::erase_if(rows, [&](const SupportedDriverRow& r) { return r.driverName && std::strcmp(r.driverName, driverName) == 0; });
}

// ---- create, destroy, driver type, application value

QVPAPI LONG qvPAPI_GetDriverType(const char* printerName, DWORD logFlags) {
  return Guard<LONG>(-1, [&]() -> LONG {
    if (!CheckPrinterName(printerName)) {
      ReportIf(logFlags, kLevelError, 4300);
      return -1;
    }
    char copy[260];
    if (!NameCopy(printerName, logFlags, false, copy)) return 1000;
    LONG t = PrtObjInfoList().GetDriverType(copy);
    if (t == 1 || t == 2 || t == 200 || t == 300) return t;
    if (t == 100 || t == 101 || t == 102 || t == 400)
      return CheckSupportedDriver(copy, SupportedDriverTable()) == 0 ? t : 1000;
    return 1000;
  });
}

static LONG RegistryDriverType(const char* printerName, DWORD logFlags, UINT traceId, const char* exportName) {
  return Guard<LONG>(
      -1,
      [&]() -> LONG {
        if (logFlags & kLogTrace) ReportMessage(kLevelTrace, traceId);
        char copy[260];
        if (!NameCopy(printerName, logFlags, true, copy)) return -1;
        return PrtObjInfoList().GetDriverType(copy);
      },
      exportName);
}

QVPAPI LONG qvPAPI_GetDriverType_RTN(const char* printerName, DWORD logFlags) {
  return RegistryDriverType(printerName, logFlags, 4149, __func__);
}
QVPAPI LONG qvPAPI_GetDriverType_ZGB2(const char* printerName, DWORD logFlags) {
  return RegistryDriverType(printerName, logFlags, 4153, __func__);
}

QVPAPI ApiHandle* qvPAPI_Create(HWND owner, const char* printerName, DWORD logFlags) {
  return Guard<ApiHandle*>(nullptr, [&]() -> ApiHandle* {
    if (!CheckPrinterName(printerName)) {
      ReportIf(logFlags, kLevelError, 4300);
      return nullptr;
    }
    LONG t = qvPAPI_GetDriverType(printerName, logFlags);
    switch (t) {
      case 1:
      case 2:
        return CreatePath(owner, printerName, logFlags, 1, 0);
      case 100:
      case 101:
      case 102:
      case 400:
        if (CheckSupportedDriver(printerName, SupportedDriverTable()) != 0) return nullptr;
        return CreatePath(owner, printerName, logFlags, 2, 2);
      case 200:
        return CreatePath(owner, printerName, logFlags, 3, 3);
      case 300:
        return CreatePath(owner, printerName, logFlags, 100, 0);
      default:
        return nullptr;
    }
  });
}

QVPAPI ApiHandle* qvPAPI_Create_RTN(HWND owner, const char* printerName, DWORD logFlags) {
  return Guard<ApiHandle*>(nullptr, [&]() -> ApiHandle* {
    if (!CheckPrinterName(printerName)) {
      ReportIf(logFlags, kLevelError, 4300);
      return nullptr;
    }
    return CreatePath(owner, printerName, logFlags, 2, 2);
  });
}

QVPAPI ApiHandle* qvPAPI_Create_ZGB2(HWND owner, const char* printerName, DWORD logFlags) {
  return Guard<ApiHandle*>(nullptr, [&]() -> ApiHandle* {
    if (!CheckPrinterName(printerName)) {
      ReportIf(logFlags, kLevelError, 4300);
      return nullptr;
    }
    return CreatePath(owner, printerName, logFlags, 3, 3);
  });
}

QVPAPI int qvPAPI_Destroy(ApiHandle* h) {
  return Guard(0, [&] {
    if (!CheckedHandle(h) || !Served(h, {1, 2, 3, 100})) return 0;
    return DestroyImpl(h);
  });
}
QVPAPI int qvPAPI_Destroy_RTN(ApiHandle* h) {
  return Guard(0, [&] { return CheckedHandle(h) && OwnKind(h, 2) ? DestroyImpl(h) : 0; });
}
QVPAPI int qvPAPI_Destroy_ZGB2(ApiHandle* h) {
  return Guard(0, [&] { return CheckedHandle(h) && OwnKind(h, 3) ? DestroyImpl(h) : 0; });
}

QVPAPI uintptr_t qvPAPI_SetApplication(uintptr_t value) { return SetApplicationValue(value); }
QVPAPI uintptr_t qvPAPI_SetApplication_RTN(uintptr_t value) { return SetApplicationValue(value); }
QVPAPI uintptr_t qvPAPI_SetApplication_ZGB2(uintptr_t value) { return SetApplicationValue(value); }

// ---- settings

static int SetPath(ApiHandle* h, const char* settings, const char* kind1Trace) {
  if (!CheckedHandle(h) || !Served(h, {1, 2, 3, 100})) return 0;
  DWORD flags = FlagsOf(h);
  if (EmptyString(flags, settings)) return 0;
  if (flags & kLogTrace) {
    const char* head = h->kind == 1 ? kind1Trace : h->kind == 2 ? "IN qvPAPI_Set_RTN: " : h->kind == 3 ? "IN qvPAPI_Set_ZGB2: " : nullptr;
    if (head) TraceString(flags, head, MaskedSettings(*h->object, settings).c_str());
  }
  return ApplySettingStringImpl(h, settings);
}

QVPAPI int qvPAPI_Set(ApiHandle* h, const char* settings) {
  return Guard(0, [&] { return SetPath(h, settings, "IN qvPAPI_Set: "); });
}
QVPAPI int qvPAPI_SetEX(ApiHandle* h, const char* settings) {
  return Guard(0, [&] { return SetPath(h, settings, "IN qvPAPI_SetEX: "); });
}

static int SetVariant(ApiHandle* h, const char* settings, LONG kind, const char* head) {
  if (!CheckedHandle(h) || !OwnKind(h, kind)) return 0;
  DWORD flags = FlagsOf(h);
  if (EmptyString(flags, settings)) return 0;
  if (flags & kLogTrace) TraceString(flags, head, MaskedSettings(*h->object, settings).c_str());
  return ApplySettingStringImpl(h, settings);
}

QVPAPI int qvPAPI_Set_RTN(ApiHandle* h, const char* settings) {
  return Guard(0, [&] { return SetVariant(h, settings, 2, "IN qvPAPI_Set_RTN: "); });
}
QVPAPI int qvPAPI_Set_ZGB2(ApiHandle* h, const char* settings) {
  return Guard(0, [&] { return SetVariant(h, settings, 3, "IN qvPAPI_Set_ZGB2: "); });
}

static int ResetPath(ApiHandle* h, const char* list, std::initializer_list<LONG> kinds, LONG own, const char* head) {
  if (!CheckedHandle(h)) return 0;
  if (own ? !OwnKind(h, own) : !Served(h, kinds)) return 0;
  if (!own && h->kind == 2) head = "IN qvPAPI_Reset_RTN: ";  // the generic export hands kind 2 to its variant
  DWORD flags = FlagsOf(h);
  if (EmptyString(flags, list)) return 0;
  TraceString(flags, head, list);
  return ResetKeywordListImpl(h, list);
}

QVPAPI int qvPAPI_Reset(ApiHandle* h, const char* list) {
  return Guard(0, [&] { return ResetPath(h, list, {1, 2, 3}, 0, "IN qvPAPI_Reset: "); });
}
QVPAPI int qvPAPI_Reset_RTN(ApiHandle* h, const char* list) {
  return Guard(0, [&] { return ResetPath(h, list, {}, 2, "IN qvPAPI_Reset_RTN: "); });
}
QVPAPI int qvPAPI_Reset_ZGB2(ApiHandle* h, const char* list) {
  return Guard(0, [&] { return ResetPath(h, list, {}, 3, "IN qvPAPI_Reset: "); });
}

QVPAPI int qvPAPI_Get(ApiHandle* h, DriverInfoRecord* record) {
  return Guard(0, [&] {
    if (!CheckedHandle(h) || !Served(h, {1, 2, 3, 100})) return 0;
    if (h->kind != 100) TraceId(h, h->kind == 2 ? 4009 : h->kind == 3 ? 4016 : 4002);
    return GetImpl(h, record);
  });
}
QVPAPI int qvPAPI_Get_RTN(ApiHandle* h, DriverInfoRecord* record) {
  return Guard(0, [&] {
    if (!CheckedHandle(h) || !OwnKind(h, 2)) return 0;
    TraceId(h, 4009);
    return GetImpl(h, record);
  });
}
QVPAPI int qvPAPI_Get_ZGB2(ApiHandle* h, DriverInfoRecord* record) {
  return Guard(0, [&] {
    if (!CheckedHandle(h) || !OwnKind(h, 3)) return 0;
    TraceId(h, 4016);
    return GetImpl(h, record);
  });
}

// ---- default printer and device contexts

// The generic export and its two variants: trace ids for kinds 1, 2 and 3.
template <class F>
static auto Dispatch(ApiHandle* h, LONG own, UINT id1, UINT id2, UINT id3, decltype(std::declval<F>()()) failure,
                     F&& op) {
  if (!CheckedHandle(h)) return failure;
  if (own ? !OwnKind(h, own) : !Served(h, {1, 2, 3, 100})) return failure;
  UINT id = h->kind == 1 ? id1 : h->kind == 2 ? id2 : h->kind == 3 ? id3 : 0;
  if (id) TraceId(h, id);
  return op();
}

#define QV_DISPATCH_EXPORTS(NAME, ARGS, CALLARGS, FAIL, ID1, ID2, ID3, BODY)                          \
  QVPAPI decltype(FAIL) qvPAPI_##NAME ARGS {                                                          \
    return Guard(FAIL, [&] { return Dispatch(h, 0, ID1, ID2, ID3, FAIL, [&] { return BODY; }); });    \
  }                                                                                                  \
  QVPAPI decltype(FAIL) qvPAPI_##NAME##_RTN ARGS {                                                    \
    return Guard(FAIL, [&] { return Dispatch(h, 2, ID1, ID2, ID3, FAIL, [&] { return BODY; }); });    \
  }                                                                                                  \
  QVPAPI decltype(FAIL) qvPAPI_##NAME##_ZGB2 ARGS {                                                   \
    return Guard(FAIL, [&] { return Dispatch(h, 3, ID1, ID2, ID3, FAIL, [&] { return BODY; }); });    \
  }

QV_DISPATCH_EXPORTS(SetDefaultPrinter, (ApiHandle * h, int dialog), , 0, 4003, 4010, 4017,
                    h->object->SetDefaultPrinter(dialog))
QV_DISPATCH_EXPORTS(ResetDefaultPrinter, (ApiHandle * h), , 0, 0, 0, 0, h->object->ResetDefaultPrinter())
QV_DISPATCH_EXPORTS(CreateDC, (ApiHandle * h), , static_cast<HDC>(nullptr), 4004, 4011, 4018, CreateDCImpl(h))
QV_DISPATCH_EXPORTS(ResetDC, (ApiHandle * h, HDC dc), , 0, 4068, 4069, 4070, ResetDCImpl(h, dc))
QV_DISPATCH_EXPORTS(DeleteDC, (ApiHandle * h, HDC dc), , 0, 4005, 4012, 4019, DeleteDCImpl(h, dc, 1))

QVPAPI int qvPAPI_DeleteDCNonDevFile(ApiHandle* h, HDC dc, int deleteFiles) {
  return Guard(0, [&] {
    if (!CheckedHandle(h)) return 0;
    if (h->kind != 2) return 1;
    TraceId(h, 4012);
    return DeleteDCImpl(h, dc, deleteFiles);
  });
}

QVPAPI int qvPAPI_SetDevmodeInfo(ApiHandle* h, const DEVMODEA* dm) {
  return Guard(0, [&] {
    if (!CheckedHandle(h) || !Served(h, {1, 2, 3, 100})) return 0;
    if (h->kind != 100) TraceId(h, h->kind == 2 ? 4148 : h->kind == 3 ? 4152 : 4145);
    return h->object->SetDevmode(dm);
  });
}
QVPAPI int qvPAPI_SetDevmodeInfo_RTN(ApiHandle* h, const DEVMODEA* dm) {
  return Guard(0, [&] {
    if (!CheckedHandle(h)) return 0;
    TraceId(h, 4148);
    return h->object->SetDevmode(dm);
  });
}
QVPAPI int qvPAPI_SetDevmodeInfo_ZGB2(ApiHandle* h, const DEVMODEA* dm) {
  return Guard(0, [&] {
    if (!CheckedHandle(h)) return 0;
    TraceId(h, 4152);
    return h->object->SetDevmode(dm);
  });
}

