// Handle creation and destruction per family, the driver-type detection and the family dispatch.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/win/memory.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_family.h"

namespace {

// The driver name of a printer by its registry key; empty when it cannot be read.
std::string DriverNameOf(const std::string& printerName) {
  char driver[MAX_PATH + 1] = {};
  // The empty result is how callers see a failed read: LO_GetDriverType_ZGB2 turns it into 0, the
  // other four type queries into -1.
  if (!GetPrinterDriverNameAndVersion(printerName.c_str(), driver, 0)) return {};
  return driver;
}

// The name handling of the detail queries: no default printer; a missing name is refused.
bool DetailName(const char* printerName, DWORD logFlags, std::string* out) {
  // This test has to come first, because ApplyLegacyPrinterName would replace a missing name with
  // the default printer.
  if (!printerName || !*printerName) {
    ReportIf(logFlags, kLevelError, 4300);
    return false;
  }
  return ApplyLegacyPrinterName(printerName, logFlags, out) != 0;
}

void FreeBlock(HGLOBAL memory) {
  // Zero is accepted, so Fail can pass the memory handles of blocks that were not yet allocated.
  if (!memory) return;
  GlobalUnlock(memory);
  GlobalFree(memory);
}

// What the common creation steps made.
struct Made {
  // Until Finish runs, this record owns the open printer and both memory blocks. It has no
  // destructor that releases them, so every way out of a creator must go through Fail or Finish.
  std::string name;
  HANDLE printer = nullptr;
  HGLOBAL savedMemory = 0, workMemory = 0;
  BYTE* saved = nullptr;
  BYTE* work = nullptr;
  LegacyPrinterHandle* handle = nullptr;
  // Set once LockPrnAPIEntry has succeeded, so that Fail does not unlock an entry that was not
  // locked.
  bool locked = false;
  int32_t family = 0;

  // Undoes everything: a failed creation leaves nothing allocated.
  LegacyPrinterHandle* Fail() {
    // The cleanup calls below may change the last error, so the cause of the failure is kept and
    // put back at the end.
    DWORD error = GetLastError();
    // Unlocking needs the handle and therefore comes before it is freed. The memory is released
    // through this record's own fields, because the handle may not have received its copies yet.
    if (handle && locked) UnlockPrnAPIEntry(handle, family);
    if (handle) FreeLegacyHandle(handle);
    FreeBlock(savedMemory);
    FreeBlock(workMemory);
    if (printer) ClosePrinter(printer);
    SetLastError(error);
    return nullptr;
  }
};

bool TypeOfFamily(LONG type, int32_t family) {
  // Any family other than VELD and RTN is tested as ZGB.
  switch (family) {
    case kFamilyVeld: return type == kLegacyTypeVeldPrint || type == kLegacyTypeVeldFax;
    case kFamilyRtn: return type == kLegacyTypeRtnPrint || type == kLegacyTypeRtnFax;
    default: return type == kLegacyTypeZgb;
  }
}

// Steps shared by the three families: type check, name, device modes, handle and driver name.
bool CreateCommon(HWND owner, const char* printerName, DWORD logFlags, int32_t family, UINT traceId,
                  int (*checkDevmode)(const BYTE*, DWORD), Made* m) {
  m->family = family;
  // The name is checked first, so that a refused name is reported as such.
  if (!ApplyLegacyPrinterName(printerName, logFlags, &m->name)) return false;
  // The creators can be called directly and not just through LO_CreateDispatch, so the driver is
  // checked against the family here as well.
  if (!TypeOfFamily(LO_GetDriverType(m->name.c_str(), logFlags), family)) {
    ReportIf(logFlags, kLevelError, 4331);
    return false;
  }
  ReportIf(logFlags, kLevelTrace, traceId);
  if (logFlags & kLogTrace) LegacyDebugLine(logFlags, "OpenPrinter: " + m->name);
  if (!OpenPrinterA(m->name.c_str(), &m->printer, nullptr)) {
    m->printer = nullptr;
    ReportIf(logFlags, kLevelError, 4301);
    return false;
  }
  // Mode 0 asks for the size that the driver needs, private data included. A failure is negative,
  // which is why the comparison below is signed: against an unsigned sizeof it would look like a
  // huge size.
  LONG size = DocumentPropertiesA(owner, m->printer, m->name.c_str(), nullptr, nullptr, 0);
  if (size < static_cast<LONG>(sizeof(DEVMODEA))) {
    ReportIf(logFlags, kLevelError, 4303);
    return false;
  }
  m->saved = static_cast<BYTE*>(AllocGlobalBlock(&m->savedMemory, static_cast<SIZE_T>(size)));
  if (!m->saved) {
    ReportIf(logFlags, kLevelError, 4302);
    return false;
  }
  if (DocumentPropertiesA(owner, m->printer, m->name.c_str(), reinterpret_cast<DEVMODEA*>(m->saved), nullptr,
                          DM_OUT_BUFFER) != IDOK) {
    ReportIf(logFlags, kLevelError, 4303);
    return false;
  }
  m->work = static_cast<BYTE*>(AllocGlobalBlock(&m->workMemory, static_cast<SIZE_T>(size)));
  if (!m->work) {
    ReportIf(logFlags, kLevelError, 4302);
    return false;
  }
  const auto* dm = reinterpret_cast<const DEVMODEA*>(m->saved);
  size_t whole = static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra;
  // The family readers find the private part behind dmSize: a device mode claiming more than was read is unusable.
  if (dm->dmSize < offsetof(DEVMODEA, dmFields) || whole > static_cast<size_t>(size)) {
    ReportIf(logFlags, kLevelError, 4303);
    return false;
  }
  // Both blocks start with the same content; the check runs on the working copy, and the saved one
  // stays as the driver returned it.
  std::memcpy(m->work, m->saved, whole);
  if (checkDevmode && !checkDevmode(m->work, logFlags)) {
    // The checks report through the library's last error, so it is copied to the system one, which
    // Fail preserves.
    SetLastError(GetLibraryLastError());
    return false;
  }
  m->handle = NewLegacyHandle(logFlags);
  if (!m->handle) return false;
  LegacyPrinterHandle* h = m->handle;
  h->logFlags = logFlags;
  std::snprintf(h->printerName, sizeof h->printerName, "%s", m->name.c_str());
  // The name starts empty and the result of the read is not tested. It must be filled in before
  // the entry is locked, because LO_Create_RTN chooses its path by it.
  h->driverName[0] = 0;
  GetPrinterDriverNameAndVersion(h->printerName, h->driverName, logFlags);
  return true;
}

// The family's API entry locked, then the handle filled in.
bool LockAndFill(HWND owner, Made* m) {
  LegacyPrinterHandle* h = m->handle;
  // The lock comes first because h->entry is written to further down.
  if (!LockPrnAPIEntry(h, m->family)) {
    SetLastError(GetLibraryLastError());
    return false;
  }
  m->locked = true;
  h->owner = owner;
  // The handle now holds the same memory as the creation record. A later failure frees it through
  // Fail, a finished handle through DestroyCommon, so a creator must not call Fail after Finish.
  h->savedDevmodeMemory = m->savedMemory;
  h->workDevmodeMemory = m->workMemory;
  h->savedDevmode = m->saved;
  h->workDevmode = m->work;
  h->dc = nullptr;
  h->entry->logFlags = h->logFlags;
  h->family = m->family;
  return true;
}

LegacyPrinterHandle* Finish(Made* m) {
  // The version is measured with a limit of 12 characters, so it need not end in a null.
  if (m->handle->logFlags & kLogTrace)
    LegacyDebugLine(m->handle->logFlags,
                    std::string("PrinterDriver Version : [") +
                        std::string(m->handle->driverVersion, strnlen(m->handle->driverVersion, 12)) + "]");
  // The open printer serves creation alone and is not stored in the handle, so steps that need it
  // must run before Finish.
  ClosePrinter(m->printer);
  KeepLegacyRead(m->handle);
  return m->handle;
}

int GenerationDeviceOptions(HANDLE printer, LegacyPrinterHandle* handle) {
  const LegacyGenerationOps* ops = LegacyGenerationOf(FindLegacyFamily(handle->family));
  if (!ops) return 0;  // neither generation: the option read fails
  // A generation without an option reader counts as success; a missing generation does not.
  return ops->getDeviceOptions ? ops->getDeviceOptions(printer, handle) : 1;
}

// Destroys a handle of any family after the family's own steps.
int DestroyCommon(LegacyPrinterHandle* handle, int32_t family) {
  // If unlocking fails, nothing below is released and the handle remains allocated.
  if (!UnlockPrnAPIEntry(handle, family)) return 0;
  ForgetLegacyRead(handle);
  // The memory handles are stored inside the legacy handle, so they are freed before it.
  FreeBlock(handle->savedDevmodeMemory);
  FreeBlock(handle->workDevmodeMemory);
  FreeLegacyHandle(handle);
  return 1;
}

}  // namespace

void LegacyDebugLine(DWORD logFlags, const std::string& text) {
  // The scope exists just for this call, to give the text a route through ShowMessage.
  CTraceScope scope(u"", u"", nullptr, logFlags);
  scope.ShowMessage(AnsiText(text), u"SHOW_MESSAGEBOX_DEBUG", 64);
}

std::u16string AnsiText(const std::string& text) {
  std::u16string out;
  // The first call measures and the second converts. The length is passed explicitly, so no
  // terminator is counted: three ASCII characters give three units. Empty text or a failed
  // conversion gives an empty string.
  int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
  if (n <= 0) return out;
  out.resize(static_cast<size_t>(n));
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), reinterpret_cast<LPWSTR>(out.data()), n);
  return out;
}

void RefuseMissingOperation(DWORD logFlags) {
  // Both the library's and the system's last error are set, so callers that read either one see
  // the refusal.
  ReportIf(logFlags, kLevelError, 4331);
  SetLibraryLastError(ERROR_NOT_SUPPORTED);
  SetLastError(ERROR_NOT_SUPPORTED);
}

int ApplyLegacyPrinterName(const char* printerName, DWORD logFlags, std::string* out) {
  if (printerName && *printerName) {
    // The limit holds on Windows 95 alone: 32 characters pass and 33 are refused.
    if (GetOSType() == 3 && std::strlen(printerName) > 32) {
      ReportIf(logFlags, kLevelError, 4300);
      SetLastError(ERROR_INVALID_PRINTER_NAME);
      return 0;
    }
    *out = printerName;
    return 1;
  }
  // The zeroed buffer leaves the name empty if no default is written, and the answer is 1 in that
  // case too.
  char name[520] = {};
  GetDefaultPrinterName(name);
  *out = name;
  return 1;
}

void MakeLegacyHandleCurrent(LegacyPrinterHandle* handle) {
  if (!handle) return;
  // The model code and generation are kept outside the handle, so work on one handle after another
  // needs this call in between. The family's own hook runs last and finds both already set.
  SetLegacyModelCode(handle->layoutCode);
  if (handle->family == kFamilyVeld) SetLegacyGeneration(handle->generation);
  const LegacyFamilyRow* row = FindLegacyFamily(handle->family);
  if (row && row->makeCurrent) row->makeCurrent(handle);
}

// ---- driver types ----

LONG RtnDriverTypeOf(int c, int m) {
  // In classes 0, 1, 4, 6, 7 and 8 the model does not matter. Classes 2, 3 and 5 hold both print
  // and fax models, so the model decides: class 2 with model 102 is fax, with model 7 it is
  // neither and gives 0.
  switch (c) {
    case 0: case 1: case 4: case 6: case 7: case 8:
      return kLegacyTypeRtnPrint;
    case 2:
      if (m == 4 || m == 5 || m == 9 || m == 10 || m == 11 || m == 118 || m == 1000) return kLegacyTypeRtnPrint;
      if (m == 102 || m == 103 || m == 110 || m == 119) return kLegacyTypeRtnFax;
      return 0;
    case 3:
      if (m == 7 || m == 8) return kLegacyTypeRtnPrint;
      if (m == 100 || m == 101) return kLegacyTypeRtnFax;
      return 0;
    case 5:
      if (m == 105 || m == 106) return kLegacyTypeRtnPrint;
      if (m == 107 || m == 108) return kLegacyTypeRtnFax;
      return 0;
    default:
      return 0;
  }
}

LONG RtnDriverTypeDetailOf(int c, int m) {
  // Stricter than RtnDriverTypeOf: class 1 needs model 3, 114 or 120, and class 2 with model 1000
  // gives 0, although both count as print drivers there. A result of 0 therefore does not prove
  // that the driver is foreign to RTN.
  switch (c) {
    case 0: return 101;
    case 1: return m == 3 ? 102 : (m == 114 || m == 120) ? 113 : 0;
    case 2:
      if (m == 4 || m == 5) return 103;
      if (m == 9 || m == 10 || m == 11 || m == 118) return 106;
      if (m == 102 || m == 103 || m == 110 || m == 119) return 107;
      return 0;
    case 3: return (m == 7 || m == 8) ? 104 : (m == 100 || m == 101) ? 105 : 0;
    case 4: return 108;
    case 5: return (m == 105 || m == 106) ? 109 : (m == 107 || m == 108) ? 110 : 0;
    case 6: return 111;
    case 7: return 112;
    case 8: return 114;
    default: return 0;
  }
}

namespace {
int RtnModelOf(const std::string& driver) {
  // Windows 95 drivers are looked up by a function of their own, so the same driver name can give
  // another model there.
  return GetOSType() == 3 ? FindRtnModelByDriverNameW95(driver.c_str()) : FindRtnModelByDriverName(driver.c_str());
}
}  // namespace

LONG LO_GetDriverType(const char* printerName, DWORD) {
  // The families are asked in a fixed order and the first match wins. They get log flags 0 in
  // place of the caller's, and a -1 from one of them counts as no match, so this function does not
  // pass -1 on.
  LONG t = LO_GetDriverType_VELD(printerName, 0);
  if (t == kLegacyTypeVeldPrint || t == kLegacyTypeVeldFax) return t;
  t = LO_GetDriverType_RTN(printerName, 0);
  if (t == kLegacyTypeRtnPrint || t == kLegacyTypeRtnFax) return t;
  if (LO_GetDriverType_ZGB2(printerName, 0) == kLegacyTypeZgb) return kLegacyTypeZgb;
  return kLegacyTypeNone;
}

LONG LO_GetDriverType_VELD(const char* printerName, DWORD logFlags) {
  ReportIf(logFlags, kLevelTrace, 4146);
  std::string name;
  if (!ApplyLegacyPrinterName(printerName, logFlags, &name)) return -1;
  std::string driver = DriverNameOf(name);
  if (driver.empty()) return -1;
  const LegacyFamilyRow* row = FindLegacyFamily(kFamilyVeld);
  // 0 means that the driver was read but not recognised, or that the family has no type hook; -1
  // is kept for a name or driver that could not be read.
  return row && row->driverType ? row->driverType(driver.c_str()) : 0;
}

LONG LO_GetDriverType_RTN(const char* printerName, DWORD logFlags) {
  ReportIf(logFlags, kLevelTrace, 4149);
  std::string name;
  if (!ApplyLegacyPrinterName(printerName, logFlags, &name)) return -1;
  std::string driver = DriverNameOf(name);
  if (driver.empty()) return -1;
  return RtnDriverTypeOf(DetectRtnDriverClass(driver.c_str()), RtnModelOf(driver));
}

LONG LO_GetDriverType_ZGB2(const char* printerName, DWORD logFlags) {
  ReportIf(logFlags, kLevelTrace, 4153);
  std::string name;
  if (!ApplyLegacyPrinterName(printerName, logFlags, &name)) return -1;
  std::string driver = DriverNameOf(name);
  const LegacyFamilyRow* row = FindLegacyFamily(kFamilyZgb);
  // Here -1 stands for a refused printer name alone; an unreadable driver name gives 0.
  if (driver.empty() || !row || !row->driverType) return 0;
  return row->driverType(driver.c_str()) == kLegacyTypeZgb ? kLegacyTypeZgb : 0;
}

LONG LO_GetDriverTypeDetail_RTN(const char* printerName, DWORD logFlags) {
  ReportIf(logFlags, kLevelTrace, 4150);
  std::string name;
  if (!DetailName(printerName, logFlags, &name)) return -1;
  std::string driver = DriverNameOf(name);
  if (driver.empty()) return -1;
  // The class and the model are found separately from the same driver name, and the detail code
  // needs both.
  return RtnDriverTypeDetailOf(DetectRtnDriverClass(driver.c_str()), RtnModelOf(driver));
}

LONG LO_GetDriverTypeDetail_ZGB2(const char* printerName, DWORD logFlags) {
  ReportIf(logFlags, kLevelTrace, 4154);
  std::string name;
  if (!DetailName(printerName, logFlags, &name)) return -1;
  std::string driver = DriverNameOf(name);
  if (driver.empty()) return -1;
  const LegacyFamilyRow* row = FindLegacyFamily(kFamilyZgb);
  LONG model = row && row->driverTypeDetail ? row->driverTypeDetail(driver.c_str()) : 0;
  // Indexed by model, with slot 0 unused. Models 4 and 5 are crossed: 4 gives 205 and 5 gives 204.
  constexpr LONG kDetail[] = {0, 201, 202, 203, 205, 204, 206, 207};
  return model >= 1 && model <= 7 ? kDetail[model] : 0;
}

LONG LO_GetDriverID(const char* printerName, DWORD logFlags) {
  ReportIf(logFlags, kLevelTrace, 4146);
  std::string name;
  if (!ApplyLegacyPrinterName(printerName, logFlags, &name)) return -1;
  for (int32_t family : {kFamilyVeld, kFamilyRtn}) {
    const LegacyFamilyRow* row = FindLegacyFamily(family);
    LONG id = row && row->driverId ? row->driverId(name.c_str(), logFlags) : 0;
    // An error ends the search at once, while 0 passes on to the next family. With 0 from VELD and
    // -1 from RTN the answer is -1, and ZGB is not asked.
    if (id == -1 || id > 0) return id;
  }
  const LegacyFamilyRow* zgb = FindLegacyFamily(kFamilyZgb);
  return zgb && zgb->driverId ? zgb->driverId(name.c_str(), logFlags) : 0;
}

// ---- creation ----

LegacyPrinterHandle* LO_CreateDispatch(HWND owner, const char* printerName, DWORD logFlags) {
  // A null name stays null here, and each creator resolves the default printer again for itself.
  switch (LO_GetDriverType(printerName, logFlags)) {
    case kLegacyTypeVeldPrint:
    case kLegacyTypeVeldFax:
      return LO_Create(owner, printerName, logFlags);
    case kLegacyTypeRtnPrint:
    case kLegacyTypeRtnFax:
      return LO_Create_RTN(owner, printerName, logFlags);
    case kLegacyTypeZgb:
      return LO_Create_ZGB2(owner, printerName, logFlags);
    default:
      return nullptr;
  }
}

LegacyPrinterHandle* LO_Create(HWND owner, const char* printerName, DWORD logFlags) {
  Made m;
  // The entry is locked only if the common steps succeeded, since LockAndFill uses the handle they
  // made.
  if (!CreateCommon(owner, printerName, logFlags, kFamilyVeld, 4000, &CheckDevmodeVeld, &m) || !LockAndFill(owner, &m))
    return m.Fail();
  LegacyPrinterHandle* h = m.handle;
  if (!GetDeviceOptionsVeld(m.printer, h)) return m.Fail();
  // Set before the read-back, so that the hook finds this handle's generation current.
  SetLegacyGeneration(h->generation);
  const LegacyFamilyRow* row = FindLegacyFamily(kFamilyVeld);
  if (row && row->readBack && !row->readBack(h)) return m.Fail();
  return Finish(&m);
}

LegacyPrinterHandle* LO_Create_RTN(HWND owner, const char* printerName, DWORD logFlags) {
  Made m;
  if (!CreateCommon(owner, printerName, logFlags, kFamilyRtn, 4007, &CheckDevmodeRtn, &m)) return m.Fail();
  LegacyPrinterHandle* h = m.handle;
  // A module-served driver locks its entry once the module is open for the printer.
  if (GetDdmDriverCode(h->driverName)) {
    // The module reader receives the locking step as a callback. Because it sets m.locked, Fail
    // undoes the right steps whether or not the callback ran. This path skips the read-back and
    // fax steps below.
    if (!ReadRtnHandleFromModule(h, [&] { return LockAndFill(owner, &m); })) return m.Fail();
    return Finish(&m);
  }
  if (!LockAndFill(owner, &m)) return m.Fail();
  const LegacyFamilyRow* row = FindLegacyFamily(kFamilyRtn);
  h->optionValueD = 0;
  if (row && row->readBack && !row->readBack(h)) return m.Fail();
  // The check gives 0 on systems other than NT and Windows 95, and for model 5 with an early
  // Windows 95 driver; optionWordB then records it.
  if (!CheckRtnFaxDataOS(h)) h->optionWordB = 1;
  // The model code and the family state have to belong to this handle before its device options
  // are read.
  MakeLegacyHandleCurrent(h);
  if (!GenerationDeviceOptions(m.printer, h)) return m.Fail();
  if (HasRtnFaxData(h)) {
    if (h->entry->fax) std::memset(h->entry->fax, 0, 4);
    if (!InitFaxJobRtn(h->printerName, h->workDevmode, h->entry->fax)) {
      ReportIf(logFlags, kLevelError, 4347);
      return m.Fail();
    }
    // The backup is taken after initialisation, so both blocks start out equal.
    if (h->entry->fax && h->entry->faxBackup) std::memcpy(h->entry->faxBackup, h->entry->fax, kRtnFaxBlockSize);
  }
  return Finish(&m);
}

LegacyPrinterHandle* LO_Create_ZGB2(HWND owner, const char* printerName, DWORD logFlags) {
  Made m;
  if (!CreateCommon(owner, printerName, logFlags, kFamilyZgb, 4014, &CheckDevmodeZgb2, &m) || !LockAndFill(owner, &m))
    return m.Fail();
  LegacyPrinterHandle* h = m.handle;
  // NT reads device options, Windows 95 goes on without them, and any other system fails here,
  // after the entry was locked, so Fail has to undo that as well.
  if (GetOSType() == 1) {
    if (!GenerationDeviceOptions(m.printer, h)) return m.Fail();
  } else if (GetOSType() != 3) {
    return m.Fail();
  }
  const LegacyFamilyRow* row = FindLegacyFamily(kFamilyZgb);
  if (row && row->readBack && !row->readBack(h)) return m.Fail();
  return Finish(&m);
}

// ---- destruction ----

int LO_DestroyDispatch(LegacyPrinterHandle* handle) {
  // The handle is checked before its family is read from it. The family functions repeat the check
  // because they can also be called directly.
  if (!CheckLegacyHandle(handle)) {
    SetLastError(GetLibraryLastError());
    return 0;
  }
  switch (handle->family) {
    case kFamilyVeld: return LO_Destroy(handle);
    case kFamilyRtn: return LO_Destroy_RTN(handle);
    case kFamilyZgb: return LO_Destroy_ZGB2(handle);
    default: return RefuseUnknownFamily(handle->logFlags);
  }
}

int LO_Destroy(LegacyPrinterHandle* handle) {
  if (!CheckLegacyHandle(handle)) {
    SetLastError(GetLibraryLastError());
    return 0;
  }
  return DestroyCommon(handle, kFamilyVeld);
}

int LO_Destroy_RTN(LegacyPrinterHandle* handle) {
  if (!CheckLegacyHandle(handle)) {
    SetLastError(GetLibraryLastError());
    return 0;
  }
  // A handle of another family is refused before anything is released, so it can still be given to
  // its own destroy function.
  if (handle->family != kFamilyRtn) {
    ReportIf(handle->logFlags, kLevelError, 4331);
    return 0;
  }
  // The fax steps below work on the current model, so this handle is made current first.
  MakeLegacyHandleCurrent(handle);
  // Other systems keep no fax file (and store no default device mode).
  if (HasRtnFaxData(handle) && HasFaxJobFileRtn(handle)) {
    DeleteFaxJobFileRtn(handle);
    ClearFaxFileNamesRtn(handle);
    // A failure leaves the handle allocated and its entry locked, but the fax file is already
    // deleted and its names are cleared.
    if (!StoreFaxModelDefaultDevModeRtn(handle, handle->workDevmode)) return 0;
  }
  FreeBlock(handle->headerFooterMemory);
  // DestroyCommon may still fail and leave the handle alive. The zero keeps a second attempt from
  // freeing this block twice.
  handle->headerFooterMemory = 0;
  // The fax blocks are released while the entry is still locked; DestroyCommon unlocks it first
  // thing.
  FreeRtnFaxBlocksIfSupported(handle);
  return DestroyCommon(handle, kFamilyRtn);
}

int LO_Destroy_ZGB2(LegacyPrinterHandle* handle) {
  if (!CheckLegacyHandle(handle)) {
    SetLastError(GetLibraryLastError());
    return 0;
  }
  if (handle->family != kFamilyZgb) {
    ReportIf(handle->logFlags, kLevelError, 4331);
    return 0;
  }
  return DestroyCommon(handle, kFamilyZgb);
}

int CheckLegacyHandleAndReport(const LegacyPrinterHandle* handle) {
  // The library's error is copied to the system's last error, which is where callers of the public
  // functions look.
  if (CheckLegacyHandle(handle)) return 1;
  SetLastError(GetLibraryLastError());
  return 0;
}

int RefuseUnknownFamily(DWORD logFlags) {
  // Returns 0 in every case, so a dispatcher can return this call directly from its default
  // branch.
  ReportIf(logFlags, kLevelWarning, 4354);
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

// ---- device-mode dispatchers ----

namespace {
const LegacyGenerationOps* OpsOf(int32_t family) { return LegacyGenerationOf(FindLegacyFamily(family)); }

int CheckAndUpdate(LegacyPrinterHandle* handle, int32_t family) {
  int os = GetOSType();
  // Other systems have nothing to update and count as success. On NT and Windows 95 a missing
  // operation is an error instead, and a null handle is tolerated when the log flags are read for
  // it.
  if (os != 1 && os != 3) return 1;
  const LegacyGenerationOps* ops = OpsOf(family);
  if (!ops || !ops->checkAndUpdate) {
    RefuseMissingOperation(handle ? handle->logFlags : 0);
    return 0;
  }
  return ops->checkAndUpdate(handle);
}
}  // namespace

int CheckDevmodeVeld(const BYTE* devmode, DWORD logFlags) {
  const LegacyGenerationOps* ops = OpsOf(kFamilyVeld);
  // A missing check accepts the device mode, whereas CheckAndUpdate refuses when its operation is
  // missing.
  return ops && ops->checkDevmode ? ops->checkDevmode(devmode, logFlags) : 1;
}

int CheckAndUpdateDevmodeVeld(LegacyPrinterHandle* handle) { return CheckAndUpdate(handle, kFamilyVeld); }

// Accepts any device mode; it gives CreateCommon a function of the same shape as for the other
// families.
int CheckDevmodeRtn(const BYTE*, DWORD) { return 1; }

int CheckAndUpdateDevmodeRtn(LegacyPrinterHandle* handle) { return CheckAndUpdate(handle, kFamilyRtn); }

int CheckDevmodeZgb2(const BYTE* devmode, DWORD logFlags) {
  int os = GetOSType();
  if (os != 1 && os != 3) return 1;
  const LegacyFamilyRow* row = FindLegacyFamily(kFamilyZgb);
  // The check is taken from the nt40 operations on Windows 95 too, and not chosen by generation as
  // for VELD.
  return row && row->nt40.checkDevmode ? row->nt40.checkDevmode(devmode, logFlags) : 1;
}

int CheckAndUpdateDevmodeZgb2(LegacyPrinterHandle* handle) { return CheckAndUpdate(handle, kFamilyZgb); }

int GetDeviceOptionsVeld(HANDLE printer, LegacyPrinterHandle* handle) {
  const LegacyGenerationOps* ops = OpsOf(kFamilyVeld);
  // The family is fixed to VELD and not read from the handle. No generation means failure, but a
  // generation without an option reader succeeds with nothing read.
  if (!ops) return 0;
  return ops->getDeviceOptions ? ops->getDeviceOptions(printer, handle) : 1;
}
