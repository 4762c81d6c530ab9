// CQvDdmOrbaldiP: the OrbaldiP printers of the second Orbaldi generation on the Orbaldi language-variant class,
// with long paper, the hard and RAM disks and the tray module; and CQvDdmOrbaldiP_Low, its later driver
// version, which also serves the models without finisher, punch unit, large-capacity tray or booklet tray.
#pragma once

#include <memory>

#include "settingslib/models/orbaldi/orbaldi.h"

class CQvDdmOrbaldiP : public CQvDdmOrbaldiPL_uKRW {
 public:
  CQvDdmOrbaldiP(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldiP() override;

  // Refuses every form; user papers are registered through SetForm_HJVer6 within this class's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The base's records, then this class's fields over them.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper of this class's table.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;

  // The staple positions the printed size allows (bit 0 and bit 1); a user paper size allows all.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                       int unused1, int unused2) override;
  // The base's cover-tray and punch-tray tests, each yielding first.
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0, int unused1,
                                 int unused2) override;
  int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                     int unused1, int unused2) override;
};

class CQvDdmOrbaldiP_Low : public CQvDdmOrbaldiP {
 public:
  CQvDdmOrbaldiP_Low(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldiP_Low() override;

  // The OrbaldiP records, then the options the model lacks read as absent and are not written.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
};
