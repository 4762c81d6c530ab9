// CQvDdmOrbaldi2: the printers of the second Orbaldi generation on the Orbaldi language-variant class, and
// CQvDdmOrbaldi2_QK47, the one of them that takes a tray module.
#pragma once

#include <memory>

#include "settingslib/models/orbaldi/orbaldi.h"

class CQvDdmOrbaldi2 : public CQvDdmOrbaldiPL_uKRW {
 public:
  CQvDdmOrbaldi2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldi2() override;

  // The base's records, then this generation's fields over them.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper of this class's table.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;

  // Whether the staple position suits paper from "Tray6": 0 for the two-staple positions 257 and 514, else 1.
  // The base's cover-tray test, from this class's own slot.
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0, int unused1,
                                 int unused2) override;
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                      int unused1, int unused2) override;
};

class CQvDdmOrbaldi2_QK47 : public CQvDdmOrbaldi2 {
 public:
  CQvDdmOrbaldi2_QK47(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldi2_QK47() override;
};
