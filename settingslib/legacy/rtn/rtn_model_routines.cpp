/*
 * Answers small questions about a printer handle's model, turns driver codes into settings codes
 * and keeps a second copy of a fax job block. The model code is read from the handle's entry, and
 * the fax test, the version check and the per-system lookup all build on that one read.
 * Classifying a driver changes shared state, the current model code and the generation's layout
 * code, so it has to run before code that depends on either.
 */
#include "settingslib/legacy/rtn/rtn_model_routines.h"

#include <cstring>
#include <strings.h>

#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_current_model.h"
#include "settingslib/legacy/rtn/rtn_family.h"

namespace {

// The model becomes current before the version is looked up, so it stays set even when the driver
// name is null or has no version text and the result is 0.
int Classify(const char* driverName, int driverType, int model, bool nt) {
  SetCurrentModelCodeRtn(model);
  char version[260] = {};
  if (!driverName || !GetDriverProductVersionText(driverName, version)) return 0;
  if (nt) NT40ClassifyDriverVersionRtn(version, driverType, nullptr, model);
  else W95ClassifyDriverVersionRtn(version, driverType, nullptr, model);
  return 1;
}

}  // namespace

int GetRtnHandleModelCode(const LegacyPrinterHandle* handle) {
  return handle && handle->entry ? LegacyOptionModel(handle->entry) : 0;
}

int IsRtnFaxModelOfHandle(const LegacyPrinterHandle* handle) {
  return IsRtnModelGroupA(GetRtnHandleModelCode(handle)) ? 1 : 0;
}

int GetHandleModelCodeRtn(const LegacyPrinterHandle* handle) {
  const int os = GetOSType();
  return os == 1 || os == 3 ? GetRtnHandleModelCode(handle) : 0;
}

int NT40ClassifyPrinterVersionRtn(const char* driverName, const BYTE*, int driverType, int model) {
  return Classify(driverName, driverType, model, true);
}

int Win95ClassifyPrinterVersionRtn(const char* driverName, const BYTE*, int driverType, int model) {
  return Classify(driverName, driverType, model, false);
}

int RtnDuplexSettingFromDmDuplex(int value) { return value == 1 ? 1 : value == 2 ? 3 : value == 3 ? 2 : 0; }

int RtnOutBinSettingFromDriverCode(int value) {
  if (value >= 1 && value <= 11) return value;
  switch (value) {
    // Only driver class 5 turns 12 into 19. Codes 14 and 16 have no case and end as 0.
    case 12: return GetRtnDriverClass() == 5 ? 19 : 12;
    case 13: return 20;
    case 15: return 13;
    case 17: return 27;
    case 18: return 21;
    case 19: return 18;
    default: return 0;
  }
}

int CheckRtnModel5DriverVersion(const LegacyPrinterHandle* handle) {
  // A null handle counts as model 0 and leaves here with 1, so the next line can use the handle
  // unchecked.
  if (static_cast<int16_t>(GetRtnHandleModelCode(handle)) != 5) return 1;
  return strcasecmp(handle->driverVersion, "1.9.2.0") < 0 ? 0 : 1;
}

void CopyRtnFaxSendDataForFaxModel(PrnAPIEntry* entry) {
  if (!entry || !IsRtnModelGroupA(LegacyOptionModel(entry)) || !entry->fax || !entry->faxBackup) return;
  std::memcpy(entry->faxBackup, entry->fax, kRtnFaxBlockSize);
}

void CallOnSupportedSystemRtn(LegacyPrinterHandle* handle) {
  const int os = GetOSType();
  if ((os == 1 || os == 3) && handle) CopyRtnFaxSendDataForFaxModel(handle->entry);
}
