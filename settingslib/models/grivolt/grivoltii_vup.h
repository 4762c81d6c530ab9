// CQvDdmGrivoltII_Vup: the version-up generation of the Grivolt II printers, with the Z-fold of mixed sizes,
// its fold-type, mixed-size and Z-fold direction rules, and the device-mode buffer check cleared on Windows
// Vista and 7.
#pragma once

#include <memory>

#include "settingslib/models/grivolt/grivoltii.h"

class CQvDdmGrivoltII_Vup : public CQvDdmGrivoltII {
 public:
  CQvDdmGrivoltII_Vup(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltII_Vup() override;

  // The base's record; on Windows Vista and 7 no device-mode buffer check.
  int GetStatus(PrintStatus* status) override;
  // The base's device update without its fax block.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;

  // 1 in `portrait` when the printed sheet lies in portrait (portrait with 1, 4 or 16 pages per sheet, another
  // orientation with another count); frees the scratch rule; 1.
  virtual int LO_CSR_NUPtoORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait,
                                      int reserved1, int reserved2);
};
