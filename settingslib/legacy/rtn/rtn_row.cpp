#include "settingslib/legacy/rtn/rtn_row.h"

#include <vector>

#include "platform/spool/devmode.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_classify.h"
#include "settingslib/legacy/rtn/rtn_current_model.h"
#include "settingslib/legacy/rtn/rtn_entry.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_slots.h"
#include "settingslib/legacy/rtn/rtn_stores.h"

namespace {

struct SlotPair {
  int slot;
  LegacySlot nt;
  LegacySlot w95;
};
#define RTN_BOTH(slot, keyword) {slot, &NT40Set##keyword##Rtn, &Win95Set##keyword##Rtn}
#define RTN_RESETS(slot, keyword) {slot, &NT40Reset##keyword##Rtn, &Win95Reset##keyword##Rtn}
// Slots without an entry keep the shared handler that accepts and ignores the keyword.
const SlotPair kSlotTable[] = {
    RTN_BOTH(24, FaxToNAISEN), RTN_BOTH(25, FaxToGAISEN), RTN_BOTH(26, FaxToNumber), RTN_BOTH(27, FaxToName),
    RTN_BOTH(28, FaxToAddInfo), RTN_BOTH(29, FaxFromName), RTN_BOTH(30, FaxFromAddInfo),
    RTN_BOTH(31, FaxFromTelNum), RTN_BOTH(32, FaxFromFaxNum), RTN_BOTH(33, FaxTitle), RTN_BOTH(34, FaxComment),
    RTN_BOTH(35, FaxPageCount), RTN_BOTH(36, FaxSendSheet), RTN_BOTH(37, FaxSheetLang), RTN_BOTH(38, FaxNameSuffix),
    RTN_BOTH(39, FaxAddInfoSuffix), RTN_BOTH(40, FaxTime), RTN_BOTH(41, FaxRes), RTN_BOTH(44, FaxSendStyle),
    RTN_BOTH(45, FaxMultiSendName), RTN_RESETS(52, FaxToNum), RTN_RESETS(53, FaxToName),
    RTN_RESETS(54, FaxToAddInfo), RTN_RESETS(55, FaxFromName), RTN_RESETS(56, FaxFromAddInfo),
    RTN_RESETS(57, FaxFromTelNum), RTN_RESETS(58, FaxFromFaxNum), RTN_RESETS(59, FaxTitle),
    RTN_RESETS(60, FaxComment), RTN_RESETS(61, FaxMultiSendName), RTN_RESETS(62, JobID),
    {100, &ReturnFalseSlot, &ReturnFalseSlot}, RTN_BOTH(134, Default), RTN_BOTH(154, FaxToShortNumber),
    RTN_BOTH(155, FaxSendEntryName), RTN_BOTH(156, FaxSendSheetType), RTN_BOTH(157, FaxSendFormName),
    RTN_RESETS(160, FaxSendEntryName),
};
#undef RTN_BOTH
#undef RTN_RESETS

PrnAPIEntry MakeTemplate(bool nt) {
  std::vector<SlotAssignment> a;
  for (const SlotPair& p : kSlotTable) a.push_back({p.slot, nt ? p.nt : p.w95});
  return MakePrnAPIEntryTemplate(a);
}

bool Nt() { return GetOSType() == 1; }
bool W95() { return GetOSType() == 3; }

// The handle's classification and option values become the calling thread's.
void MakeCurrent(LegacyPrinterHandle* h) {
  const int16_t model = LegacyOptionModel(h->entry);
  SetRtnLayoutCode(static_cast<int16_t>(h->layoutCode));
  SetCurrentModelCodeRtn(model);
  if (Nt()) {
    NT40ClassifyDriverVersionRtn(h->driverVersion, h->driverType, nullptr, model);
    NT40SetDriverTypeRtn(h->driverType);
    NT40SetOptionWordCRtn(h->optionWordC);
    NT40SetStaticTextRtn(h->printerName);
  } else if (W95()) {
    W95ClassifyDriverVersionRtn(h->driverVersion, h->driverType, nullptr, model);
    W95SetDriverTypeRtn(h->driverType);
    W95SetOptionWordCRtn(h->optionWordC);
    W95SetStaticTextRtn(h->printerName);
  }
  SetDeviceOptionFlagsRtn(h->deviceOptionFlags);
  SetDeviceOptionWordRtn(h->optionWordA);
  SetOptionWordBRtn(h->optionWordB);
}

// The printer's stored option values into the handle.
int ReadBack(LegacyPrinterHandle* h) {
  h->deviceOptionFlags = GetDeviceOptionFlagsRtn(h->printerName);
  h->optionWordA = GetDeviceOptionWordRtn(h->printerName);
  h->optionWordB = GetOptionWordBRtn(h->printerName);
  return 1;
}

LONG DriverId(const char* printerName, DWORD logFlags) {
  LONG id = 0;
  int r = GetRtnDriverID(printerName, &id, logFlags);
  return r == 100 ? id : r;
}

LegacyFamilyRow MakeRow() {
  static const PrnAPIEntry nt = MakeTemplate(true);
  static const PrnAPIEntry w95 = MakeTemplate(false);
  LegacyFamilyRow row;
  row.family = kFamilyRtn;
  row.nt40.entryTemplate = &nt;
  row.nt40.alloc = &NT40AllocPrnAPIEntryRtn;
  row.nt40.free = &NT40FreePrnAPIEntryRtn;
  row.nt40.getDeviceOptions = &NT40GetDeviceOptionsRtn;
  row.nt40.writeDefaultDevmode = &StoreDefaultDevModeRtn;
  row.w95.entryTemplate = &w95;
  row.w95.alloc = &Win95AllocPrnAPIEntryRtn;
  row.w95.free = &Win95FreePrnAPIEntryRtn;
  row.w95.getDeviceOptions = &Win95GetDeviceOptionsRtn;
  row.w95.writeDefaultDevmode = &StoreDefaultDevModeRtn;
  row.driverId = &DriverId;
  row.readBack = &ReadBack;
  row.makeCurrent = &MakeCurrent;
  row.cleanUp = &FreeRtnFaxBlocks;
  return row;
}

}  // namespace

int ReturnFalseSlot(PrnAPIEntry*, BYTE*, LONG, const char*) { return 0; }

int StoreDefaultDevModeRtn(LegacyPrinterHandle* handle, BYTE* devmode) {
  const auto* dm = reinterpret_cast<const DEVMODEA*>(devmode);
  if (Nt()) return StorePrinterDefaultDevMode(handle->printerName, dm, handle->owner, handle->logFlags);
  if (W95()) return Win95StoreDevModeAsRegistryDefaultRtn(handle->printerName, dm, handle->logFlags);
  return 0;
}

const LegacyFamilyRow& RtnFamilyRow() {
  static const LegacyFamilyRow row = MakeRow();
  return row;
}
const PrnAPIEntry& RtnEntryTemplate(bool nt) { return *(nt ? RtnFamilyRow().nt40 : RtnFamilyRow().w95).entryTemplate; }
