// CQvDdmTeskar4: the monochrome multifunction printers of the Teskar 4 line on the Orbaldi language-variant
// class.
#pragma once

#include <memory>

#include "settingslib/models/orbaldi/orbaldi.h"

class CQvDdmTeskar4 : public CQvDdmOrbaldiPL_uKRW {
 public:
  CQvDdmTeskar4(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTeskar4() override;

  // User papers within this model's size limits.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The Orbaldi printer's records, then this class's fields over them.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  // Complete in itself: the model's items, then the options, texts and passwords of every model.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper of this class's table.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The staple positions the printed size allows (bit 0 and bit 1), for every finisher but kind 10; a
  // user-defined paper size allows every position.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                       int unused1, int unused2) override;
  // Whether the staple position suits paper from "Tray6": 0 for the positions 257 and 514, else 1.
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                      int unused1, int unused2) override;
};
