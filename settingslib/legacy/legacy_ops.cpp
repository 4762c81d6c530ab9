// The operations of a legacy handle or printer name: default printer, device contexts, device mode, status,
// device information, forms, job owner, user-name authority, fax queries and paper margins.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/wingdi.h"
#include "platform/spool/winspool.h"
#include "platform/win/memory.h"
#include "platform/win/module.h"
#include "platform/win/settingchange.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/keyword_table.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_spooler.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_family.h"

namespace {

// Row gives the family's table of operations, whatever the system. Its result can be null, and so
// can single entries in it, so a caller tests both before calling through it.
// Row(kFamilyRtn)->margins in the margin code is the exception and relies on MarginServices having
// run.
const LegacyFamilyRow* Row(int32_t family) { return FindLegacyFamily(family); }
// Ops narrows the family's row to the operations of one system generation. The functions below
// that use it test the table and then the entry, because either can be null.
const LegacyGenerationOps* Ops(int32_t family) { return LegacyGenerationOf(Row(family)); }

// Type 1 selects the NT40 layout of the private device mode fields and type 3 the W95 layout, as
// ReadPrivatePaperSource shows. On other system types the private fields, the stored default and
// the fax block are left alone.
bool KindNtOr95() {
  int os = GetOSType();
  return os == 1 || os == 3;
}

// The RTN and ZGB functions of these operations serve their own family only.
bool OwnFamily(LegacyPrinterHandle* handle, int32_t family) {
  if (handle->family == family) return true;
  ReportIf(handle->logFlags, kLevelError, 4331);
  return false;
}

// Returns 0 so that a caller can set the thread's last error and fail in one statement.
int FailWith(DWORD error) {
  SetLastError(error);
  return 0;
}

// An RTN driver whose settings go through its data-manager module.
bool ModuleServed(const LegacyPrinterHandle* handle) {
  // The answer decides which of two ways the settings take: ApplyThroughModule for a module-served
  // driver, CheckAndUpdateFor on the work device mode for the others. The family test comes first,
  // so the driver name of a VELD or ZGB handle is not looked up.
  return handle->family == kFamilyRtn && GetDdmDriverCode(handle->driverName) != 0;
}

// kSave is used when the settings become the printer's default. kDiscard is used for device
// contexts, where the settings belong to one context and must not stay in the module's store.
enum class Connection { kSave, kDiscard };

// The pending settings written through the driver's module and its device mode taken back; the connection is
// saved or dropped afterwards. `source`, when given, receives the module's paper source (item 265).
int ApplyThroughModule(LegacyPrinterHandle* handle, Connection end, LONG* source = nullptr) {
  // Binding and opening are undone in reverse order on each way out: the connection is closed
  // while the module is still bound, then the binding is released. A new exit from this function
  // has to keep that order.
  DdmDllBinding b;
  if (!BindDdmDll(&b)) return 0;
  if (!DdmOpen(&b, handle->printerName, 1)) {
    UnbindDdmDll(&b);
    return 0;
  }
  // The library's last error is copied to the thread after the close and the unbind, since either
  // call could overwrite the thread's value.
  if (!ApplyRtnSettingsDdm(&b, handle)) {
    DdmClose(&b);
    UnbindDdmDll(&b);
    SetLastError(GetLibraryLastError());
    return 0;
  }
  // A source that cannot be read becomes 258, the value LO_ResetDCDispatch takes as "leave
  // dmDefaultSource as it is". The read has to come before the connection is closed.
  if (source && !DdmGetValueMapped(&b, 265, source, nullptr, 0)) *source = 258;
  int ok = 1;
  // A failed save makes the whole call fail, although the settings were already applied to the
  // handle. Dropping the connection has no result to pass on, so kDiscard ends with 1.
  if (end == Connection::kSave) ok = DdmSaveAndClose(&b);
  else DdmClose(&b);
  UnbindDdmDll(&b);
  return ok;
}

// Used after a failed update: the functions report through the library's own last error, while
// callers outside read the thread's.
int FailWithLibraryError() { return FailWith(GetLibraryLastError()); }

// A generation without a prepare step counts as prepared, so 0 means that an existing step failed.
// The callers below use it for VELD handles, after the settings have been checked and merged.
int Prepare(LegacyPrinterHandle* handle) {
  const LegacyGenerationOps* ops = Ops(handle->family);
  return ops && ops->prepareDevmode ? ops->prepareDevmode(handle) : 1;
}

// The default case takes ZGB along with whatever else the family field holds, so callers must have
// refused unknown families before they come here.
int CheckAndUpdateFor(LegacyPrinterHandle* handle) {
  switch (handle->family) {
    case kFamilyVeld: return CheckAndUpdateDevmodeVeld(handle);
    case kFamilyRtn: return CheckAndUpdateDevmodeRtn(handle);
    default: return CheckAndUpdateDevmodeZgb2(handle);
  }
}

// Restores the RTN fax block of a fax model from its backup.
void RestoreRtnFaxBlock(LegacyPrinterHandle* handle) {
  // Does nothing unless both the block and its backup exist and the option model is in group A.
  // Callers can therefore use it on failure paths for any RTN handle without testing for fax data
  // first.
  PrnAPIEntry* e = handle->entry;
  if (!KindNtOr95() || !e || !e->fax || !e->faxBackup) return;
  if (IsRtnModelGroupA(LegacyOptionModel(e))) std::memcpy(e->fax, e->faxBackup, kRtnFaxBlockSize);
}

// The family's default-device-mode writer; VELD uses the core's.
int WriteDefault(LegacyPrinterHandle* handle, BYTE* devmode) {
  // On other system types nothing is written and the call still succeeds, so the callers'
  // remaining steps go on. A missing writer on a known system is a failure.
  if (!KindNtOr95()) return 1;
  if (handle->family == kFamilyVeld) return WritePrinterDevmode(handle, devmode);
  const LegacyGenerationOps* ops = Ops(handle->family);
  if (!ops || !ops->writeDefaultDevmode) {
    RefuseMissingOperation(handle->logFlags);
    return 0;
  }
  return ops->writeDefaultDevmode(handle, devmode);
}

// The driver's settings dialog or a silent merge, then the work device mode as the printer's default.
int DefaultThroughDriver(LegacyPrinterHandle* handle, int showDialog) {
  // The printer handle is needed for the DocumentPropertiesA call alone. It is closed before the
  // result is tested, so the failure return below cannot leak it.
  HANDLE printer = nullptr;
  if (!OpenPrinterA(handle->printerName, &printer, nullptr)) {
    ReportIf(handle->logFlags, kLevelError, 4301);
    return 0;
  }
  auto* dm = reinterpret_cast<DEVMODEA*>(handle->workDevmode);
  // The work device mode goes in as the starting point. With showDialog 0 the driver merges
  // silently; any other value adds DM_IN_PROMPT and shows its dialog, owned by handle->owner.
  DWORD mode = DM_IN_BUFFER | DM_OUT_DEFAULT | (showDialog ? DM_IN_PROMPT : 0);
  LONG r = DocumentPropertiesA(handle->owner, printer, handle->printerName, dm, dm, mode);
  ClosePrinter(printer);
  // IDCANCEL is accepted along with IDOK, so a dismissed dialog still leads to WriteDefault with
  // the work device mode. Other results are reported as 4303 and leave the default unwritten.
  if (r != IDOK && r != IDCANCEL) {
    ReportIf(handle->logFlags, kLevelError, 4303);
    return 0;
  }
  return WriteDefault(handle, handle->workDevmode);
}

// The work device mode merged by the driver (mode DM_IN_BUFFER | DM_OUT_BUFFER).
int MergeThroughDriver(LegacyPrinterHandle* handle) {
  // Input and output are the same buffer, so the driver's corrected device mode replaces the work
  // copy in place. The buffer must hold the full size the driver asks for, private part included.
  HANDLE printer = nullptr;
  if (!OpenPrinterA(handle->printerName, &printer, nullptr)) {
    ReportIf(handle->logFlags, kLevelError, 4301);
    return 0;
  }
  auto* dm = reinterpret_cast<DEVMODEA*>(handle->workDevmode);
  LONG r = DocumentPropertiesA(handle->owner, printer, handle->printerName, dm, dm, DM_IN_BUFFER | DM_OUT_BUFFER);
  ClosePrinter(printer);
  // No dialog is shown in this mode, so there is no cancel to allow for, unlike in
  // DefaultThroughDriver, and IDOK is the one good answer.
  if (r != IDOK) {
    ReportIf(handle->logFlags, kLevelError, 4303);
    return 0;
  }
  return 1;
}

// The context is recorded in the handle, also when creation fails and it is null.
// LO_ResetDCDispatch and LO_DeleteDCDispatch compare the caller's context with this field, and
// LO_CreateDCDispatch refuses a second one while it is set.
HDC MakeDC(LegacyPrinterHandle* handle) {
  HDC dc = CreateDCA("WINSPOOL", handle->printerName, nullptr, reinterpret_cast<DEVMODEA*>(handle->workDevmode));
  handle->dc = dc;
  return dc;
}

// The family's private paper-source field of the work device mode for the current layout.
bool ReadPrivatePaperSource(LegacyPrinterHandle* handle, SHORT* source) {
  // The family and the system type together choose one of four locators. Every family other than
  // RTN is read with the ZGB2 layout, so a VELD handle must not be passed here.
  bool nt = GetOSType() == 1;
  BYTE* dm = handle->workDevmode;
  BYTE* field = handle->family == kFamilyRtn ? (nt ? NT40GetDmPaperSourceRtn(dm) : W95GetDmPaperSourceRtn(dm))
                                             : (nt ? NT40GetDmPaperSourceZgb2(dm) : W95GetDmPaperSourceZgb2(dm));
  if (!field) return false;
  // Copied as two bytes because the locator returns a byte pointer into the private data, which
  // need not be aligned for a SHORT.
  std::memcpy(source, field, 2);
  return true;
}

// The private paper source of the RTN and ZGB device modes becomes dmDefaultSource unless it is 258.
void CopyPrivateSource(LegacyPrinterHandle* handle) {
  // A private source of 4, for example, sets dmDefaultSource to 4 and marks it valid in dmFields;
  // without the DM_DEFAULTSOURCE bit a driver may ignore the value. With 258, or without a private
  // field, the public source stays as it was.
  SHORT source = 0;
  if (!KindNtOr95() || !ReadPrivatePaperSource(handle, &source) || source == 258) return;
  auto* dm = reinterpret_cast<DEVMODEA*>(handle->workDevmode);
  dm->dmDefaultSource = source;
  dm->dmFields |= DM_DEFAULTSOURCE;
}

}  // namespace

// ---- making the settings the default ----

int WritePrinterDevmode(LegacyPrinterHandle* handle, BYTE* devmode) {
  // VELD's default writer, which WriteDefault and the VELD reset call directly. A null handle or
  // device mode gives 0 without a report.
  if (!handle || !devmode) return 0;
  const DefaultWrite w = StoreDevmodeAsPrinterDefault(handle->printerName, reinterpret_cast<const DEVMODEA*>(devmode),
                                                      handle->owner);
  if (w == DefaultWrite::kNoMemory) ReportIf(handle->logFlags, kLevelError, 4302);
  if (w == DefaultWrite::kNoRecord) ReportIf(handle->logFlags, kLevelError, 4316);
  // The result is fixed before the broadcast, so windows that are slow to answer or do not answer
  // cannot turn a stored default into a failure.
  const int result = w == DefaultWrite::kStored ? 1 : 0;
  // System type 1 announces the change for every driver version; type 3 does so only when the
  // driver version is above what IsVeldVersionAtMost617 accepts. The timeout of 1000 ms applies to
  // each top-level window, so with several hung windows the call can take longer than a second.
  if (GetOSType() == 1 || (GetOSType() == 3 && !IsVeldVersionAtMost617(handle->driverVersion))) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(HWND_BROADCAST, WM_DEVMODECHANGE, 0, reinterpret_cast<LPARAM>(handle->printerName),
                        SMTO_NORMAL, 1000, &answer);
  }
  return result;
}

// Makes the handle's settings the printer's default in a fixed order: refresh from the store,
// apply the pending settings, finish the fax steps, then let the driver merge and write the device
// mode. Each step works on what the one before it left in the work device mode, and a failure
// stops the rest.
int LO_SetDefaultPrinterDispatch(LegacyPrinterHandle* handle, int showDialog) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  switch (handle->family) {
    case kFamilyVeld:
      ReportIf(handle->logFlags, kLevelTrace, 4003);
      break;
    case kFamilyRtn:
      if (!OwnFamily(handle, kFamilyRtn)) return 0;
      ReportIf(handle->logFlags, kLevelTrace, 4010);
      break;
    case kFamilyZgb:
      if (!OwnFamily(handle, kFamilyZgb)) return 0;
      ReportIf(handle->logFlags, kLevelTrace, 4017);
      break;
    default:
      return RefuseUnknownFamily(handle->logFlags);
  }
  // The handle has to be current before the steps below, because some of the library's checks,
  // such as GetRtnDriverClass, take no handle argument.
  MakeLegacyHandleCurrent(handle);
  // Has to run before the pending settings are applied. Afterwards their changes could not be told
  // apart from what another client stored since the handle was read.
  TakeStoredSinceRead(handle);
  if (ModuleServed(handle)) {
    if (!ApplyThroughModule(handle, Connection::kSave)) return 0;
  } else if (!CheckAndUpdateFor(handle)) {
    // The fax block goes back to its backup, so a refused update does not leave half-applied
    // destinations in the handle.
    if (handle->family == kFamilyRtn) RestoreRtnFaxBlock(handle);
    return FailWithLibraryError();
  }
  if (handle->family == kFamilyVeld && !Prepare(handle)) return 0;
  if (handle->family == kFamilyRtn) {
    // A send list or sender that cannot be stored keeps the book as set (still pending); a job file that
    // cannot be written takes the book back.
    bool fileFailed = false;
    if (HasRtnFaxData(handle) && !FinishRtnFaxSettings(handle, &fileFailed)) {
      if (fileFailed) RestoreRtnFaxBlock(handle);
      return 0;
    }
    // The pending settings are dropped once the fax steps have succeeded. The failure returns
    // above leave them in place, so the caller can correct the cause and try again.
    if (handle->entry && handle->entry->settings) ClearLegacySettings(handle->entry->settings);
  }
  const int result = DefaultThroughDriver(handle, showDialog);
  // What was just written becomes the handle's new "as read" state, which the next
  // TakeStoredSinceRead compares with. After a failure the old state is kept, because the store
  // did not take the new values.
  if (result) KeepLegacyRead(handle);
  return result;
}

// Writes the device mode saved in the handle back as the printer's default. The work device mode
// is not touched here, so settings the client made in it stay there.
int LO_ResetDefaultPrinterDispatch(LegacyPrinterHandle* handle) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  switch (handle->family) {
    case kFamilyVeld:
      // A default that could not be written back is a failed reset.
      return !KindNtOr95() || WritePrinterDevmode(handle, handle->savedDevmode) ? 1 : 0;
    case kFamilyRtn:
      if (!OwnFamily(handle, kFamilyRtn)) return 0;
      if (!KindNtOr95()) return 1;
      MakeLegacyHandleCurrent(handle);
      // As for VELD: a default that could not be written back is a failed reset.
      if (!WriteDefault(handle, handle->savedDevmode)) return 0;
      // Without fax data the reset is complete once the device mode is written. Otherwise the fax
      // block has to go back to its backup first, because RestoreRtnFaxSettings then stores from
      // the handle.
      if (!HasRtnFaxData(handle)) return 1;
      RestoreRtnFaxBlock(handle);
      // RestoreRtnFaxBlock copies for models of group A; this copy covers the other models that
      // carry a fax block and a backup.
      if (handle->entry->fax && handle->entry->faxBackup)
        std::memcpy(handle->entry->fax, handle->entry->faxBackup, kRtnFaxBlockSize);
      return RestoreRtnFaxSettings(handle);
    case kFamilyZgb:
      if (!OwnFamily(handle, kFamilyZgb)) return 0;
      MakeLegacyHandleCurrent(handle);
      // The conditional operator binds more loosely than ||, so this reads as "(other system or
      // written) ? 1 : 0". On other systems there is nothing to write and the reset succeeds.
      return !KindNtOr95() || WriteDefault(handle, handle->savedDevmode) ? 1 : 0;
    default:
      return RefuseUnknownFamily(handle->logFlags);
  }
}

// ---- device contexts ----

HDC LO_CreateDCDispatch(LegacyPrinterHandle* handle) {
  if (!CheckLegacyHandleAndReport(handle)) return nullptr;
  // Indexed by the family number, with slot 0 as a filler: family 2, RTN, reports 4011. The range
  // test below must stay ahead of the lookup, as another family number would read outside the
  // table.
  static constexpr UINT kTrace[] = {0, 4004, 4011, 4018};
  if (handle->family < kFamilyVeld || handle->family > kFamilyZgb) {
    RefuseUnknownFamily(handle->logFlags);
    return nullptr;
  }
  if (handle->family != kFamilyVeld && !OwnFamily(handle, handle->family)) return nullptr;
  ReportIf(handle->logFlags, kLevelTrace, kTrace[handle->family]);
  // A handle owns one context at a time. A second one would overwrite handle->dc, and
  // LO_DeleteDCDispatch could then no longer match and delete the first.
  if (handle->dc) {
    ReportIf(handle->logFlags, kLevelError, 4317);
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  MakeLegacyHandleCurrent(handle);
  const bool module = ModuleServed(handle);
  if (module) {
    // The connection is dropped, not saved: the settings reach this context through the work
    // device mode, and the module's stored settings stay unchanged.
    if (!ApplyThroughModule(handle, Connection::kDiscard)) return nullptr;
  } else if (!CheckAndUpdateFor(handle)) {
    if (handle->family == kFamilyRtn) RestoreRtnFaxBlock(handle);
    FailWithLibraryError();
    return nullptr;
  }
  if (handle->family == kFamilyVeld && !Prepare(handle)) return nullptr;
  if (handle->family == kFamilyRtn) {
    // The job file must exist before the context does, so that it is in place when the driver
    // starts on the job. If it cannot be written, no context is made.
    if (HasRtnFaxData(handle) && !WriteFaxJobFileKeepMarkRtn(handle, nullptr)) {
      RestoreRtnFaxBlock(handle);
      return nullptr;
    }
    // The destinations are in the job file by now, so the block returns to its backup and the next
    // job does not inherit them.
    RestoreRtnFaxBlock(handle);
  }
  // A module-served handle skips the merge because ApplyThroughModule already took the device mode
  // back from the module.
  if (!module && !MergeThroughDriver(handle)) return nullptr;
  return MakeDC(handle);
}

// Applies the pending settings to the context the handle already owns. It follows the steps of
// LO_CreateDCDispatch, but carries the paper source over to dmDefaultSource itself instead of
// calling MergeThroughDriver.
int LO_ResetDCDispatch(LegacyPrinterHandle* handle, HDC dc) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  static constexpr UINT kTrace[] = {0, 4068, 4069, 4070};
  if (handle->family < kFamilyVeld || handle->family > kFamilyZgb) return RefuseUnknownFamily(handle->logFlags);
  if (handle->family == kFamilyZgb) MakeLegacyHandleCurrent(handle);
  if (handle->family != kFamilyVeld && !OwnFamily(handle, handle->family)) return 0;
  ReportIf(handle->logFlags, kLevelTrace, kTrace[handle->family]);
  // Only the context this handle made is accepted. After LO_DeleteDCDispatch the field is null,
  // and the separate test of dc keeps a null argument from matching it.
  if (!dc || dc != handle->dc) {
    ReportIf(handle->logFlags, kLevelError, 4318);
    return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  }
  MakeLegacyHandleCurrent(handle);
  if (ModuleServed(handle)) {
    // 258 stands for "no source to carry over". The module's answer replaces it, and any other
    // value, such as 4, goes into dmDefaultSource together with its dmFields bit.
    LONG source = 258;
    if (!ApplyThroughModule(handle, Connection::kDiscard, &source)) return 0;
    if (source != 258) {
      auto* dm = reinterpret_cast<DEVMODEA*>(handle->workDevmode);
      dm->dmDefaultSource = static_cast<SHORT>(source);
      dm->dmFields |= DM_DEFAULTSOURCE;
    }
  } else {
    if (!CheckAndUpdateFor(handle)) {
      if (handle->family == kFamilyRtn) RestoreRtnFaxBlock(handle);
      return FailWithLibraryError();
    }
    if (handle->family == kFamilyVeld && !Prepare(handle)) return 0;
    // VELD is left out because CopyPrivateSource knows the RTN and ZGB2 layouts only. On the
    // module path above, the source comes from the module instead.
    if (handle->family != kFamilyVeld) CopyPrivateSource(handle);
  }
  if (handle->family == kFamilyRtn) {
    if (HasRtnFaxData(handle) && !WriteFaxJobFileKeepMarkRtn(handle, nullptr)) {
      RestoreRtnFaxBlock(handle);
      return 0;
    }
    RestoreRtnFaxBlock(handle);
  }
  // The context handle stays the same after a reset, so handle->dc needs no update. On failure the
  // context still belongs to the handle and must still be deleted.
  if (!ResetDCA(dc, reinterpret_cast<DEVMODEA*>(handle->workDevmode))) {
    ReportIf(handle->logFlags, kLevelError, 4327);
    return 0;
  }
  return 1;
}

int LO_DeleteDCDispatch(LegacyPrinterHandle* handle, HDC dc) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  static constexpr UINT kTrace[] = {0, 4005, 4012, 4019};
  if (handle->family < kFamilyVeld || handle->family > kFamilyZgb) return RefuseUnknownFamily(handle->logFlags);
  if (handle->family != kFamilyVeld && !OwnFamily(handle, handle->family)) return 0;
  ReportIf(handle->logFlags, kLevelTrace, kTrace[handle->family]);
  if (!dc || dc != handle->dc) {
    ReportIf(handle->logFlags, kLevelError, 4318);
    return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  }
  // The fax job file belongs to this context's job, so it goes first and its names are cleared
  // after it, while HasFaxJobFileRtn and DeleteFaxJobFileRtn can still find it.
  if (handle->family == kFamilyRtn && HasFaxJobFileRtn(handle)) {
    DeleteFaxJobFileRtn(handle);
    ClearFaxFileNamesRtn(handle);
  }
  // If the deletion fails, handle->dc keeps its value, so the same call can be repeated with the
  // same context.
  if (!DeleteDC(dc)) {
    ReportIf(handle->logFlags, kLevelError, 4319);
    return 0;
  }
  handle->dc = nullptr;
  return 1;
}

// ---- the device mode and the driver record ----

int LO_SetDevmodeInfoDispatch(LegacyPrinterHandle* handle, const BYTE* devmode) {
  // Replaces both copies in the handle, saved and work, with the caller's device mode. Once it
  // succeeds, a reset of the default goes back to this device mode and not to the one read when
  // the handle was made.
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  static constexpr UINT kTrace[] = {0, 4145, 4148, 4152};
  if (handle->family < kFamilyVeld || handle->family > kFamilyZgb) return RefuseUnknownFamily(handle->logFlags);
  ReportIf(handle->logFlags, kLevelTrace, kTrace[handle->family]);
  HANDLE printer = nullptr;
  if (!OpenPrinterA(handle->printerName, &printer, nullptr)) {
    ReportIf(handle->logFlags, kLevelError, 4301);
    return 0;
  }
  // With no buffers and mode 0, DocumentPropertiesA returns the number of bytes the driver's
  // device mode needs; a negative value is an error.
  LONG size = DocumentPropertiesA(handle->owner, printer, handle->printerName, nullptr, nullptr, 0);
  ClosePrinter(printer);
  if (size < 0) {
    ReportIf(handle->logFlags, kLevelError, 4303);
    return 0;
  }
  const auto* in = reinterpret_cast<const DEVMODEA*>(devmode);
  const auto* saved = reinterpret_cast<const DEVMODEA*>(handle->savedDevmode);
  const auto* work = reinterpret_cast<const DEVMODEA*>(handle->workDevmode);
  // The caller's driver version must match both copies, since the private part is read by layout
  // and another version may arrange it differently. A null device mode is refused here with the
  // same message, 4304.
  if (!in || in->dmDriverVersion != saved->dmDriverVersion || in->dmDriverVersion != work->dmDriverVersion) {
    ReportIf(handle->logFlags, kLevelError, 4304);
    return 0;
  }
  // The private fields lie behind dmSize: another public size would move them out of the copies.
  if (in->dmSize != saved->dmSize) {
    ReportIf(handle->logFlags, kLevelError, 4305);
    return 0;
  }
  // The copies were made at the driver's size; a caller's device mode gives no more than its own size.
  size_t room = std::min<size_t>(GlobalSize(handle->savedDevmodeMemory), GlobalSize(handle->workDevmodeMemory));
  // The smallest of the three sizes is copied. If the driver asks for 1500 bytes, both copies hold
  // 1504 and the caller brings 156 + 1000, then 1156 bytes are copied and the rest of each copy
  // keeps its old content.
  size_t n = std::min<size_t>({static_cast<size_t>(size), room, static_cast<size_t>(in->dmSize) + in->dmDriverExtra});
  std::memcpy(handle->savedDevmode, devmode, n);
  std::memcpy(handle->workDevmode, devmode, n);
  const LegacyFamilyRow* row = Row(handle->family);
  switch (handle->family) {
    case kFamilyVeld:
      MakeLegacyHandleCurrent(handle);
      // VELD keeps settings apart from the device mode, so they are read back from the new one. A
      // row without this step counts as success.
      return row && row->readBack ? row->readBack(handle) : 1;
    case kFamilyRtn:
      if (HasRtnFaxData(handle)) {
        // The first four bytes hold the show-dialog flag, the same ones LO_SetFaxShowDialog
        // writes. Clearing them keeps an earlier choice from outliving the device mode it was made
        // for, should the load not set them.
        if (handle->entry->fax) std::memset(handle->entry->fax, 0, 4);
        if (!LoadFaxJobFileRtn(handle->printerName, handle->workDevmode, handle->entry->fax)) {
          ReportIf(handle->logFlags, kLevelError, 4347);
          return 0;
        }
        // The backup follows the freshly loaded block. Otherwise the next RestoreRtnFaxBlock would
        // bring back the destinations of the previous device mode.
        if (handle->entry->fax && handle->entry->faxBackup)
          std::memcpy(handle->entry->faxBackup, handle->entry->fax, kRtnFaxBlockSize);
      }
      return 1;
    default:
      return 1;
  }
}

int LO_GetDispatch(LegacyPrinterHandle* handle, DriverInfoRecord* record) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  HANDLE printer = nullptr;
  // Opened and closed at once, just to learn whether the printer can still be reached. On failure
  // no message is reported and the thread keeps OpenPrinterA's error.
  if (!OpenPrinterA(handle->printerName, &printer, nullptr)) return 0;
  ClosePrinter(printer);
  static constexpr UINT kTrace[] = {0, 4002, 4009, 4016};
  if (handle->family < kFamilyVeld || handle->family > kFamilyZgb) return RefuseUnknownFamily(handle->logFlags);
  if (handle->family != kFamilyVeld && !OwnFamily(handle, handle->family)) return 0;
  ReportIf(handle->logFlags, kLevelTrace, kTrace[handle->family]);
  if (!record) {
    ReportIf(handle->logFlags, kLevelError, 4309);
    return FailWith(ERROR_INVALID_DATA);
  }
  std::memset(record->printerName, 0, sizeof record->printerName);
  std::memset(record->driverName, 0, sizeof record->driverName);
  // At most the field size less one is copied into a zeroed field, so a longer name is cut and the
  // record's name stays terminated.
  std::memcpy(record->printerName, handle->printerName, strnlen(handle->printerName, sizeof record->printerName - 1));
  std::memcpy(record->driverName, handle->driverName, strnlen(handle->driverName, sizeof record->driverName - 1));
  const auto* dm = reinterpret_cast<const DEVMODEA*>(handle->workDevmode);
  // The record's two words carry the device mode's own version and the driver's version.
  record->dmSize = dm->dmSpecVersion;
  record->dmDriverExtra = dm->dmDriverVersion;
  // This is the handle's own work device mode, not a copy. What the caller changes through it is
  // what later calls on the handle use, and the pointer must not be used once the handle is gone.
  record->devmode = handle->workDevmode;
  if (handle->logFlags & kLogTrace) {
    char text[700];
    std::snprintf(text, sizeof text, "szDeviceName=%s\nszDriverName=%s\ndmSpecVersion=%x\ndmDriverVersion=%x",
                  record->printerName, record->driverName, dm->dmSpecVersion, dm->dmDriverVersion);
    LegacyDebugLine(handle->logFlags, text);
  }
  return 1;
}

// ---- status ----

namespace {

// The shared frame of the two status calls: null check, clearing, system check, then the reader.
// The size is passed separately because a record can be a plain byte pointer, as for
// LO_GetStatus_VELDForm. The reader receives an operations table that may be null and has to test
// it itself.
template <typename Record, typename Reader>
int StatusFor(LegacyPrinterHandle* handle, Record* record, size_t size, Reader read, const char* unknownText) {
  if (!record) {
    ReportIf(handle->logFlags, kLevelError, 4309);
    return FailWith(ERROR_INVALID_DATA);
  }
  // Cleared before the system check, so a caller that ignores the result finds zeros and not old
  // data.
  std::memset(record, 0, size);
  if (!KindNtOr95()) {
    if (handle->logFlags & (kLogError | kLogTrace)) LegacyDebugLine(handle->logFlags, unknownText);
    SetLibraryLastError(ERROR_INVALID_ENVIRONMENT);
    return 0;
  }
  const LegacyGenerationOps* ops = Ops(handle->family);
  if (!read(ops)) {
    ReportIf(handle->logFlags, kLevelError, 4309);
    return 0;
  }
  return 1;
}

}  // namespace

int LO_GetStatusDispatch(LegacyPrinterHandle* handle, PrintStatus* status) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  static constexpr UINT kTrace[] = {0, 4144, 4147, 4151};
  static constexpr const char* kUnknown[] = {"", "LO_GetStatus_VELD : OS_UNKNOWN", "LO_GetStatus_RTN : OS_UNKNOWN",
                                            "LO_GetStatus_ZGB2 : OS_UNKNOWN"};
  if (handle->family < kFamilyVeld || handle->family > kFamilyZgb) return RefuseUnknownFamily(handle->logFlags);
  if (handle->family != kFamilyVeld && !OwnFamily(handle, handle->family)) return 0;
  ReportIf(handle->logFlags, kLevelTrace, kTrace[handle->family]);
  MakeLegacyHandleCurrent(handle);
  // The module path does not pass through StatusFor, so it needs its own null check with the same
  // message and last error.
  if (ModuleServed(handle)) {
    if (!status) {
      ReportIf(handle->logFlags, kLevelError, 4309);
      return FailWith(ERROR_INVALID_DATA);
    }
    return ReadRtnStatusThroughModule(handle, status);
  }
  return StatusFor(handle, status, sizeof(PrintStatus), [&](const LegacyGenerationOps* ops) {
    return ops && ops->getStatus ? ops->getStatus(handle, status) : 0;
  }, kUnknown[handle->family]);
}

int LO_GetStatus_VELDForm(LegacyPrinterHandle* handle, BYTE* record) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  ReportIf(handle->logFlags, kLevelTrace, 4144);
  MakeLegacyHandleCurrent(handle);
  // The caller's record must have room for 1006 bytes, all of which are cleared before the form
  // status is read.
  return StatusFor(handle, record, 1006, [&](const LegacyGenerationOps* ops) {
    return ops && ops->getFormStatus ? ops->getFormStatus(handle, record) : 0;
  }, "LO_GetStatus_VELDForm : OS_UNKNOWN");
}

// ---- name-based operations ----

namespace {

// Print and fax drivers of one family share its number, so the name-based calls below need no fax
// case of their own. Any other driver type gives 0, which is not a family number and which callers
// test before using a row.
int32_t FamilyOfPrinter(const char* printerName, DWORD logFlags) {
  switch (LO_GetDriverType(printerName, logFlags)) {
    case kLegacyTypeVeldPrint:
    case kLegacyTypeVeldFax: return kFamilyVeld;
    case kLegacyTypeRtnPrint:
    case kLegacyTypeRtnFax: return kFamilyRtn;
    case kLegacyTypeZgb: return kFamilyZgb;
    default: return 0;
  }
}

}  // namespace

HGLOBAL LO_GetDeviceInfoDispatch(const char* printerName, DWORD logFlags) {
  int32_t family = FamilyOfPrinter(printerName, logFlags);
  if (!family) {
    RefuseUnknownFamily(logFlags);
    return 0;
  }
  const LegacyFamilyRow* row = Row(family);
  if (!row || !row->getDeviceInfo) {
    RefuseMissingOperation(logFlags);
    return 0;
  }
  return row->getDeviceInfo(printerName, logFlags);
}

// Takes the memory handle, releases one lock and frees the block. Null is accepted, so the result
// of a failed LO_GetDeviceInfoDispatch can be passed on as it is.
int LO_FreeDeviceInfo(HGLOBAL block) {
  if (!block) return 1;
  GlobalUnlock(block);
  GlobalFree(block);
  return 1;
}

int LO_SetDeviceInfoDispatch(DeviceInfo* info) {
  if (!info) return 0;
  // One byte longer than the 256 copied and zeroed beforehand, so a name that fills the whole
  // field is still terminated.
  char name[257] = {};
  std::memcpy(name, info->printerName, 256);
  int32_t family = FamilyOfPrinter(name, info->logFlags);
  const LegacyFamilyRow* row = family ? Row(family) : nullptr;
  if (!family) return 0;
  if (!row || !row->setDeviceInfo) {
    RefuseMissingOperation(info->logFlags);
    return 0;
  }
  return row->setDeviceInfo(info);
}

int LO_SetFormDispatch(const char* printerName, DWORD logFlags, int form, LONG first, LONG second, const char* name,
                       int unit) {
  int32_t family = FamilyOfPrinter(printerName, logFlags);
  if (!family) return RefuseUnknownFamily(logFlags);
  const LegacyFamilyRow* row = Row(family);
  if (!row || !row->setForm) {
    RefuseMissingOperation(logFlags);
    return 0;
  }
  // VELD takes whole millimetres and neither the name nor the unit.
  if (family == kFamilyVeld) return row->setForm(printerName, logFlags, form, first / 10, second / 10, nullptr, 0);
  return row->setForm(printerName, logFlags, form, first, second, name, unit);
}

int LO_GetJobOwnerDispatch(const char* printerName, int* kind, char* name, DWORD logFlags) {
  int32_t family = FamilyOfPrinter(printerName, logFlags);
  if (!family) return RefuseUnknownFamily(logFlags);
  ReportIf(logFlags, kLevelTrace, 4071);
  const LegacyFamilyRow* row = Row(family);
  if (!row || !row->getJobOwner) {
    RefuseMissingOperation(logFlags);
    return 0;
  }
  return row->getJobOwner(printerName, kind, name, logFlags);
}

int LO_SetJobOwnerDispatch(const char* printerName, int kind, const char* name, DWORD logFlags) {
  int32_t family = FamilyOfPrinter(printerName, logFlags);
  if (!family) return RefuseUnknownFamily(logFlags);
  ReportIf(logFlags, kLevelTrace, 4072);
  const LegacyFamilyRow* row = Row(family);
  if (!row || !row->setJobOwner) {
    RefuseMissingOperation(logFlags);
    return 0;
  }
  return row->setJobOwner(printerName, kind, name, logFlags);
}

namespace {

// Getter and setter have the same signature, so one body serves both and `set` picks the entry of
// the VELD row. The printer's type is checked first; a printer of another family gets 4331.
int UserNameAuthority(const char* printerName, void* value, DWORD logFlags, UINT traceId, bool set) {
  ReportIf(logFlags, kLevelTrace, traceId);
  LONG type = LO_GetDriverType_VELD(printerName, 0);
  if (type != kLegacyTypeVeldPrint && type != kLegacyTypeVeldFax) {
    ReportIf(logFlags, kLevelError, 4331);
    return 0;
  }
  const LegacyFamilyRow* row = Row(kFamilyVeld);
  auto fn = row ? (set ? row->setUserNameAuthority : row->getUserNameAuthority) : nullptr;
  if (!fn) {
    RefuseMissingOperation(logFlags);
    return 0;
  }
  return fn(printerName, value, logFlags);
}

}  // namespace

int LO_GetUserNameAuthority(const char* printerName, void* value, DWORD logFlags) {
  return UserNameAuthority(printerName, value, logFlags, 4215, false);
}

int LO_SetUserNameAuthority(const char* printerName, void* value, DWORD logFlags) {
  return UserNameAuthority(printerName, value, logFlags, 4214, true);
}

// ---- fax queries ----

LONG LO_GetFaxAddressNumDispatch(LegacyPrinterHandle* handle) {
  // Here -2 means that the question could not be answered (bad handle, unknown system or missing
  // operation), and -1 an RTN handle without fax data. A family without fax gets
  // RefuseUnknownFamily's 0.
  if (!CheckLegacyHandleAndReport(handle)) return -2;
  if (handle->family != kFamilyVeld && handle->family != kFamilyRtn) return RefuseUnknownFamily(handle->logFlags);
  // The RTN count is the book's own word, answered without a trace line.
  if (handle->family == kFamilyRtn) {
    if (!HasRtnFaxData(handle) || !handle->entry->fax) return -1;
    SHORT count = 0;
    // The count sits at the odd offset 547, so it is copied bytewise and not read through a SHORT
    // pointer.
    std::memcpy(&count, handle->entry->fax + kRtnFaxCountOffset, 2);
    return count;
  }
  ReportIf(handle->logFlags, kLevelTrace, 4073);
  MakeLegacyHandleCurrent(handle);
  if (!KindNtOr95()) {
    if (handle->logFlags & (kLogError | kLogTrace)) LegacyDebugLine(handle->logFlags, "LO_GetFaxAddressNum : OS_UNKNOWN");
    SetLibraryLastError(ERROR_INVALID_ENVIRONMENT);
    return -2;
  }
  const LegacyFamilyRow* row = Row(kFamilyVeld);
  if (!row || !row->getFaxAddressNum) {
    RefuseMissingOperation(handle->logFlags);
    return -2;
  }
  return row->getFaxAddressNum(handle);
}

int LO_GetFaxAddressInfoDispatch(LegacyPrinterHandle* handle, FaxAddressInfo* info, LONG index) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  if (handle->family != kFamilyVeld && handle->family != kFamilyRtn) return RefuseUnknownFamily(handle->logFlags);
  ReportIf(handle->logFlags, kLevelTrace, 4074);
  if (!info) {
    ReportIf(handle->logFlags, kLevelError, 4328);
    return FailWith(ERROR_INVALID_DATA);
  }
  // Cleared before the remaining checks, so on a later failure the caller finds an empty record.
  std::memset(info, 0, sizeof *info);
  MakeLegacyHandleCurrent(handle);
  if (!KindNtOr95()) {
    if (handle->logFlags & (kLogError | kLogTrace)) LegacyDebugLine(handle->logFlags, "LO_GetFaxAddressInfo : OS_UNKNOWN");
    SetLibraryLastError(ERROR_INVALID_ENVIRONMENT);
    return 0;
  }
  if (handle->family == kFamilyRtn) return GetRtnFaxAddressInfo(handle, info, index);
  const LegacyFamilyRow* row = Row(kFamilyVeld);
  if (!row || !row->getFaxAddressInfo) {
    RefuseMissingOperation(handle->logFlags);
    return 0;
  }
  // The row's result is reduced to 1 or 0, whatever non-zero value it uses for success.
  return row->getFaxAddressInfo(handle, info, index) ? 1 : 0;
}

int LO_GetFaxSendSheetDispatch(LegacyPrinterHandle* handle, FaxSendSheet* sheet) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  if (handle->family != kFamilyVeld && handle->family != kFamilyRtn) return RefuseUnknownFamily(handle->logFlags);
  ReportIf(handle->logFlags, kLevelTrace, 4075);
  if (!sheet) {
    ReportIf(handle->logFlags, kLevelError, 4329);
    return FailWith(ERROR_INVALID_DATA);
  }
  // As with the address info, a failure after this point leaves the caller a zeroed sheet.
  std::memset(sheet, 0, sizeof *sheet);
  MakeLegacyHandleCurrent(handle);
  if (!KindNtOr95()) {
    SetLibraryLastError(ERROR_INVALID_ENVIRONMENT);
    return 0;
  }
  if (handle->family == kFamilyRtn) return GetRtnFaxSendSheet(handle, sheet);
  const LegacyFamilyRow* row = Row(kFamilyVeld);
  if (!row || !row->getFaxSendSheet) {
    RefuseMissingOperation(handle->logFlags);
    return 0;
  }
  return row->getFaxSendSheet(handle, sheet);
}

int LO_DeleteFaxAddressInfoDispatch(LegacyPrinterHandle* handle) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  if (handle->family != kFamilyVeld && handle->family != kFamilyRtn) return RefuseUnknownFamily(handle->logFlags);
  // RTN forgets the stored destinations by generation (nothing is stored on other systems), without a trace line.
  if (handle->family == kFamilyRtn) return DeleteRtnFaxAddressInfo(handle);
  ReportIf(handle->logFlags, kLevelTrace, 4076);
  MakeLegacyHandleCurrent(handle);
  if (!KindNtOr95()) {
    if (handle->logFlags & (kLogError | kLogTrace))
      LegacyDebugLine(handle->logFlags, "LO_DeleteFaxAddressInfo : OS_UNKNOWN");
    SetLibraryLastError(ERROR_INVALID_ENVIRONMENT);
    return 0;
  }
  const LegacyFamilyRow* row = Row(kFamilyVeld);
  if (!row || !row->deleteFaxAddressInfo) {
    RefuseMissingOperation(handle->logFlags);
    return 0;
  }
  return row->deleteFaxAddressInfo(handle);
}

int LO_SetFaxShowDialog(LegacyPrinterHandle* handle, int flag) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  // The flag is the first four bytes of the fax block and is changed in memory only; it takes
  // effect when the fax address file or job file is written. Handles without an RTN fax block are
  // answered with 1 and left unchanged.
  if (handle->family == kFamilyRtn && HasRtnFaxData(handle) && handle->entry->fax) {
    DWORD v = static_cast<DWORD>(flag);
    std::memcpy(handle->entry->fax, &v, 4);
  }
  return 1;
}

// ---- paper margins ----

namespace {

// The texts say that the given paper size does not exist (4747) and that the given margins could
// not be obtained (4748). MarginPaperCode and LO_GetPaperMargin report them through MarginRefused.
constexpr plat::StringResource kMarginMessages[] = {
    {4747, u"指定された用紙ｻｲｽﾞが存在しません。"},
    {4748, u"指定された余白の取得に失敗しました。"},
};
// Initialising this constant is what registers the table. Nothing reads the value, so the
// attribute keeps the compiler from warning about it.
[[maybe_unused]] const bool kMarginMessagesRegistered = plat::RegisterStringTable(&kMarginMessages, kMarginMessages);

// The result is 0 in every case. Functions returning int pass it on directly, and those returning
// bool compare it with 0 to get false.
int MarginRefused(DWORD logFlags, UINT id) {
  ReportIf(logFlags, kLevelWarning, id);
  return FailWith(ERROR_INVALID_PARAMETER);
}

// Takes its argument by value because TrimBlanks works in place; the caller's string stays as it
// was.
std::string TrimmedCopy(std::string s) {
  TrimBlanks(s);
  return s;
}

// The margin operations serve some RTN drivers only.
bool MarginsAllowed(LegacyPrinterHandle* handle) {
  if (!handle) {
    SetLibraryLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  // The class functions below take no handle, so this one must be made current before they are
  // asked.
  MakeLegacyHandleCurrent(handle);
  int model = handle->entry ? LegacyOptionModel(handle->entry) : 0;
  int c = GetRtnDriverClass();
  // Three conditions combine: the RTN family, not a driver that IsRtnDriverClass2From900
  // recognises, and either class 3 to 5 or one of the listed models. A class 4 driver passes
  // whatever its model, while class 2 needs a matching model. Without an entry the model counts as
  // 0.
  bool allowed = handle->family == kFamilyRtn && !IsRtnDriverClass2From900() &&
                 ((c >= 3 && c <= 5) || IsRtnModelCode4or5OldOr1000(model) || IsRtnModelGroupB(model));
  if (!allowed) ReportIf(handle->logFlags, kLevelError, 4331);
  return allowed;
}

// The paper word of a name for the current driver class; classes without a table take word 1.
bool MarginPaperCode(LegacyPrinterHandle* handle, const std::string& paperName, int* code) {
  // The row is used without a null test, so MarginServices must have succeeded first, as it has in
  // both callers.
  const LegacyMarginOps& ops = Row(kFamilyRtn)->margins;
  int c = GetRtnDriverClass();
  LONG word = 1;
  // For classes 2 to 5 the name is looked up, and a missing table counts as an unknown name
  // (4349). For any other class the name is ignored and word 1 is used.
  if (c >= 2 && c <= 5) {
    const ValueWord* words = ops.paperWords ? ops.paperWords(c) : nullptr;
    BOOL valid = FALSE;
    word = words ? LookupValueWord(words, paperName.c_str(), &valid) : 0;
    if (!valid) return MarginRefused(handle->logFlags, 4349) != 0;
  }
  *code = ops.paperCode ? ops.paperCode(word) : 0;
  // A word for which the driver has no paper code is reported as 4747, a paper size that does not
  // exist.
  if (!*code) return MarginRefused(handle->logFlags, 4747) != 0;
  return true;
}

bool MarginServices(LegacyPrinterHandle* handle) {
  const LegacyFamilyRow* row = Row(kFamilyRtn);
  // paperWords is not required here, because MarginPaperCode handles its absence for the classes
  // that need it.
  if (row && row->margins.paperCode && row->margins.write && row->margins.read && row->margins.paperIndex) return true;
  RefuseMissingOperation(handle->logFlags);
  return false;
}

}  // namespace

// Expects four numbers and a paper name separated by commas. "10,,30,40,A4" gives 10, 10, 30 and
// 40, as an empty field repeats the number before it, and passes 30, 40, 10, 10 to the writer.
// Nothing is written unless the whole text is valid.
int LO_SetPaperMargin(LegacyPrinterHandle* handle, const char* text) {
  if (!MarginsAllowed(handle)) return 0;
  if (!text || !*text) return MarginRefused(handle->logFlags, 4349);
  if (handle->logFlags & kLogTrace) LegacyDebugLine(handle->logFlags, std::string("IN LO_SetPaperMargin: ") + text);
  if (!MarginServices(handle)) return 0;
  std::string_view s(text);
  size_t at = 0;
  SHORT numbers[4] = {};
  LONG previous = 0;
  for (SHORT& n : numbers) {
    // Steps over the comma that ended the previous field. A comma at the very start of the text is
    // skipped the same way and does not count as an empty first field.
    if (at < s.size() && s[at] == ',') ++at;
    size_t comma = s.find(',', at);
    std::string field = TrimmedCopy(std::string(s.substr(at, comma == std::string_view::npos ? s.npos : comma - at)));
    at = comma == std::string_view::npos ? s.size() : comma;
    // An empty field takes the previous number, or 0 if it is the first. A text that ends early
    // fills the remaining numbers in this way too: "5" gives 5 four times and an empty paper name.
    LONG value = previous;
    if (!field.empty()) {
      BOOL valid = FALSE;
      value = ParseDecimal(field.c_str(), &valid);
      // The limits 0 and 500 also ensure that the cast to SHORT below loses nothing.
      if (!valid || value < 0 || value > 500) return MarginRefused(handle->logFlags, 4349);
    }
    n = static_cast<SHORT>(value);
    previous = value;
  }
  while (at < s.size() && s[at] == ',') ++at;
  // Everything after the fourth number is the name, so it may itself contain commas, though not
  // begin with one.
  std::string paper = TrimmedCopy(std::string(s.substr(at)));
  int code = 0;
  if (!MarginPaperCode(handle, paper, &code)) return 0;
  // The text lists the fourth, third, first and second margin.
  const SHORT margins[4] = {numbers[2], numbers[3], numbers[1], numbers[0]};
  return Row(kFamilyRtn)->margins.write(handle, code, margins);
}

int LO_GetPaperMargin(LegacyPrinterHandle* handle, const char* paperName, SHORT* record) {
  if (!MarginsAllowed(handle)) return 0;
  if (!paperName || !*paperName) return MarginRefused(handle->logFlags, 4349);
  if (handle->logFlags & kLogTrace)
    LegacyDebugLine(handle->logFlags, std::string("IN LO_GetPaperMargin: ") + paperName);
  if (!MarginServices(handle)) return 0;
  int code = 0;
  if (!MarginPaperCode(handle, TrimmedCopy(paperName), &code)) return 0;
  SHORT margins[4] = {};
  const LegacyMarginOps& ops = Row(kFamilyRtn)->margins;
  // A failed read is reported as 4748, and the caller's record is left untouched.
  if (!ops.read(handle, code, margins)) return MarginRefused(handle->logFlags, 4748);
  if (!record) return 0;
  // The record needs room for five SHORTs: the paper index, then the four margins in the order the
  // driver's reader gives them, which is also the order its writer takes and not that of the text
  // for LO_SetPaperMargin.
  record[0] = ops.paperIndex(code);
  std::memcpy(record + 1, margins, sizeof margins);
  return 1;
}
