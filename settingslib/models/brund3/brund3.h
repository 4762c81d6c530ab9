// CQvDdmBrund3: a printer of the Ketrov line with a finisher, a booklet tray, mailboxes, tray modules of two
// types and a high-capacity feeder.
#pragma once

#include <memory>

#include "settingslib/models/ketrov/ketrov.h"

class CQvDdmBrund3 : public CQvDdmKetrov {
 public:
  CQvDdmBrund3(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmBrund3() override;

  // User-defined paper within this model's size limits.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // The same table as the Ketrov part's, built again by the class.
  void CreateIgnoreIDTable() override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;

  // The rule helpers; each evaluates on the scratch rule it is given (or a rule of its own) and frees it.
  // 0 when a cover or the insert sheets that are on come from "Tray5", else 1.
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1, int unused2,
                                 int unused3) override;
  // The staple positions the effective paper size allows, as a mask.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
  // The punch positions the effective paper size, the hole count and the output bin allow, as a mask.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                      int unused2, int unused3) override;
};
