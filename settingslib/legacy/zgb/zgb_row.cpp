/*
 * Builds the ZGB row of the legacy engine's family table and registers it at load. The slot list
 * expands into a pair of handlers per keyword, and the half of each pair that suits a generation
 * goes into that generation's operation-record template. Reading device info and the two job-owner
 * operations resolve and classify the printer name through Named, while SetDeviceInfo only
 * classifies the name its record already carries. Model, layout code, driver type and option flags
 * are also held as current values outside the handle, so MakeCurrent has to run when work moves to
 * another handle.
 */
#include "settingslib/legacy/zgb/zgb_row.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/win/memory.h"
#include "platform/win/winbase.h"
#include "settingslib/catalogue/zgb_drivers.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/zgb/zgb_checks.h"
#include "settingslib/legacy/zgb/zgb_device_info.h"
#include "settingslib/legacy/zgb/zgb_entry.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_slots.h"
#include "settingslib/legacy/zgb/zgb_status.h"
#include "settingslib/legacy/zgb/zgb_stores.h"
#include "settingslib/legacy/zgb/zgb_update.h"
#include "settingslib/legacy/zgb/zgb_user_paper.h"

namespace {

struct SlotPair {
  int slot;
  LegacySlot nt;
  LegacySlot w95;
};
// Pastes the name into both handler names: ZGB_BOTH(62, ResetJobID) gives {62,
// &NT40ResetJobIDZgb2, &Win95ResetJobIDZgb2}. A name that lacks either definition therefore fails
// to build.
#define ZGB_BOTH(slot, name) {slot, &NT40##name##Zgb2, &Win95##name##Zgb2}
// Slots without an entry keep the shared handler that accepts and ignores the keyword.
const SlotPair kSlotTable[] = {
#define ZGB_SLOT(slot, name) ZGB_BOTH(slot, Set##name),
#include "settingslib/legacy/zgb/zgb_slot_names.inc"
#undef ZGB_SLOT
    ZGB_BOTH(62, ResetJobID),
    ZGB_BOTH(134, SetDefault),
};
#undef ZGB_BOTH

PrnAPIEntry MakeTemplate(bool nt) {
  std::vector<SlotAssignment> a;
  for (const SlotPair& p : kSlotTable) a.push_back({p.slot, nt ? p.nt : p.w95});
  return MakePrnAPIEntryTemplate(a);
}

// These setters take no handle, so a stored value stays in force until the next call. Without this
// step after a change of handle, the previous printer's model and options would still be current.
void MakeCurrent(LegacyPrinterHandle* h) {
  SetCurrentModelCodeZgb2(LegacyOptionModel(h->entry));
  SetDmLayoutZgb2(h->layoutCode);
  SetDriverTypeZgb2(h->driverType);
  SetDeviceOptionFlagsZgb2(h->deviceOptionFlags);
}

// The printer's installed options into the handle.
int ReadBack(LegacyPrinterHandle* h) {
  // Runs before the read so that this handle's model is current during it. It also installs the
  // handle's old flags, which is why the fresh ones are set once more below.
  MakeCurrent(h);
  h->deviceOptionFlags = ReadDeviceOptionFlagsZgb2(h->printerName);
  SetDeviceOptionFlagsZgb2(h->deviceOptionFlags);
  return 1;
}

// Matches by prefix: the first r->name.size() characters must equal the row's name. Extra text
// after the model name is accepted, and a name shorter than the row does not match it.
LONG DriverType(const char* driverName) {
  if (!driverName) return 0;
  std::string_view name(driverName);
  const catalogue::ZgbModelRow* rows = GetOSType() == 3 ? catalogue::kZgbModelRows95 : catalogue::kZgbModelRowsNt;
  // The table ends at a row with an empty name; without that row the loop would run past the
  // array.
  for (const catalogue::ZgbModelRow* r = rows; !r->name.empty(); ++r)
    if (name.substr(0, r->name.size()) == r->name) return kLegacyTypeZgb;
  return 0;
}

LONG DriverId(const char* printerName, DWORD logFlags) {
  LONG id = 0;
  int r = IdentifyZgbDriverZgb2(printerName, &id, logFlags);
  // One return value carries two things: the id when the result is 200, and otherwise the result
  // code itself.
  return r == 200 ? id : r;
}

LONG DriverTypeDetail(const char* driverName) { return DetectDriverTypeDetailZgb2(driverName); }

// Classification works on the resolved name, so the order matters. On false, *name may already
// have been changed.
bool Named(const char* printerName, DWORD logFlags, std::string* name) {
  return ApplyLegacyPrinterName(printerName, logFlags, name) && ClassifyPrinterZgb2(name->c_str(), logFlags);
}

HGLOBAL GetDeviceInfo(const char* printerName, DWORD logFlags) {
  std::string name;
  if (!Named(printerName, logFlags, &name)) return 0;
  HGLOBAL memory = 0;
  auto* info = static_cast<DeviceInfo*>(AllocGlobalBlock(&memory, sizeof(DeviceInfo)));
  if (!info) {
    ReportIf(logFlags, kLevelError, 4302);
    return 0;
  }
  std::memcpy(info->printerName, name.c_str(), std::min(name.size(), sizeof info->printerName - 1));
  // The block carries its own handle. The log flags are narrowed to 16 bits, and SetDeviceInfo
  // later takes its flags from this record.
  info->block = memory;
  info->logFlags = static_cast<WORD>(logFlags);
  // Options that cannot be read are not handed out as not installed.
  if (!GetDeviceInfoZgb2(info, logFlags)) {
    // The handle has not left this function yet, so it is released here; after a successful return
    // the block is the caller's.
    FreeGlobalBlock(memory);
    return 0;
  }
  return memory;
}

int SetDeviceInfo(DeviceInfo* info) {
  if (!info) return 0;
  // One byte longer than the copy and zero-filled, so a name that fills all 256 bytes still ends
  // in a null.
  char name[257] = {};
  std::memcpy(name, info->printerName, 256);
  const DWORD logFlags = info->logFlags;
  if (!ClassifyPrinterZgb2(name, logFlags)) return 0;
  const int model = GetCurrentModelCodeZgb2();
  // Comes before the conflict check, so that the check sees the record as it will be stored.
  ClearUnsupportedDeviceInfoZgb2(info, model);
  if (!CheckDeviceInfoConflictsZgb2(info, model, logFlags)) return 0;
  if (!SetDeviceInfoZgb2(info, model) || !UpdateDevModeForDeviceInfoZgb2(name, model, info)) {
    ReportIf(logFlags, kLevelError, 4490);
    return 0;
  }
  return 1;
}

// The printer's user-defined paper n (first the long, then the short side; unit 1 = 0.1 mm, 2 = 0.01 inch).
int SetForm(const char* printerName, DWORD logFlags, int form, LONG longSide, LONG shortSide, const char* formName,
            int unit) {
  std::string name;
  if (!ApplyLegacyPrinterName(printerName, logFlags, &name)) return 0;
  HANDLE printer = nullptr;
  if (!OpenPrinterA(name.c_str(), &printer, nullptr)) {
    ReportIf(logFlags, kLevelError, 4301);
    return 0;
  }
  char driver[40] = {};
  GetLegacyPrinterDriverName(printer, driver);
  // The handle served only to get the driver name; the steps below use the printer's name.
  ClosePrinter(printer);
  const bool nt = GetOSType() == 1;
  const int model = nt ? FindZgbModelByDriverName(driver) : FindZgbModelByDriverNameW95(driver);
  // The model derived from the driver name becomes current even if the checks below then refuse
  // the form.
  SetCurrentModelCodeZgb2(model);
  if (!ClassifyPrinterZgb2(name.c_str(), logFlags) ||
      !CheckUserPaperSizeZgb2(form, longSide, shortSide, formName, unit, model)) {
    SetLastError(GetLibraryLastError());
    return 0;
  }
  return nt ? RegisterUserPaperNT4Zgb2(name.c_str(), form, longSide, shortSide, formName, logFlags, unit, model)
            : RegisterUserPaperW95Zgb2(name.c_str(), form, longSide, shortSide, formName, logFlags, unit);
}

int GetJobOwner(const char* printerName, int* kind, char* owner, DWORD logFlags) {
  // Windows 95 asks for the printer by the name given, before the name rule.
  if (GetOSType() == 3 && !CheckPrinterOpens(printerName)) return 0;
  std::string name;
  if (!Named(printerName, logFlags, &name)) return 0;
  // Zeroed first, so a name cut to one byte less than the field still ends in a null.
  DeviceInfo info{};
  std::memcpy(info.printerName, name.c_str(), std::min(name.size(), sizeof info.printerName - 1));
  return GetJobOwnerZgb2(&info, kind, owner);
}

int SetJobOwner(const char* printerName, int kind, const char* owner, DWORD logFlags) {
  std::string name;
  if (!Named(printerName, logFlags, &name)) return 0;
  // Kinds 0 to 2 go to the writer (which takes 1 and 2); any other is a bad parameter.
  if (kind < 0 || kind > 2) {
    ReportIf(logFlags, kLevelError, 4349);
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  DeviceInfo info{};
  std::memcpy(info.printerName, name.c_str(), std::min(name.size(), sizeof info.printerName - 1));
  return SetJobOwnerZgb2(&info, kind, owner);
}

LegacyFamilyRow MakeRow() {
  // Static because the row keeps only the addresses of the templates and outlives this call.
  static const PrnAPIEntry nt = MakeTemplate(true);
  static const PrnAPIEntry w95 = MakeTemplate(false);
  LegacyFamilyRow row;
  row.family = kFamilyZgb;
  row.nt40.entryTemplate = &nt;
  row.nt40.alloc = &NT40AllocPrnAPIEntryZgb2;
  row.nt40.free = &NT40FreePrnAPIEntryZgb2;
  row.nt40.checkDevmode = &NT40CheckDevmodeZgb2;
  row.nt40.getDeviceOptions = &NT40GetDeviceOptionsZgb2;
  row.nt40.writeDefaultDevmode = &SaveDefaultDevModeZgb2;
  row.nt40.getStatus = &NT40GetStatusZgb2;
  row.nt40.checkAndUpdate = &NT40CheckAndUpdateDevmodeZgb2;
  row.w95.entryTemplate = &w95;
  row.w95.alloc = &Win95AllocPrnAPIEntryZgb2;
  row.w95.free = &Win95FreePrnAPIEntryZgb2;
  // Both generations share this check and the default device-mode writer; getDeviceOptions is
  // assigned for NT 4 only.
  row.w95.checkDevmode = &NT40CheckDevmodeZgb2;
  row.w95.writeDefaultDevmode = &SaveDefaultDevModeZgb2;
  row.w95.getStatus = &Win95GetStatusZgb2;
  row.w95.checkAndUpdate = &Win95CheckAndUpdateDevmodeZgb2;
  row.driverType = &DriverType;
  row.driverId = &DriverId;
  row.driverTypeDetail = &DriverTypeDetail;
  row.readBack = &ReadBack;
  row.makeCurrent = &MakeCurrent;
  row.getDeviceInfo = &GetDeviceInfo;
  row.setDeviceInfo = &SetDeviceInfo;
  row.setForm = &SetForm;
  row.getJobOwner = &GetJobOwner;
  row.setJobOwner = &SetJobOwner;
  return row;
}

}  // namespace

const LegacyFamilyRow& ZgbFamilyRow() {
  // Built on the first call, so a caller that runs during static initialisation gets a finished
  // row, and the address handed to the engine does not change.
  static const LegacyFamilyRow row = MakeRow();
  return row;
}
const PrnAPIEntry& ZgbEntryTemplate(bool nt) { return *(nt ? ZgbFamilyRow().nt40 : ZgbFamilyRow().w95).entryTemplate; }

namespace {
// The ZGB family joins the legacy engine's family table at load.
[[maybe_unused]] const bool kZgbRowRegistered = (RegisterLegacyFamily(&ZgbFamilyRow()), true);
}  // namespace
