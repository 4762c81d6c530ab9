// CQvDdmUlmarte: the multifunction printers of the Ulmarte family, on the Ketrov printer class with their own
// paper words by paper-size group, trays, finishing rules and device record.
#pragma once

#include <memory>

#include "settingslib/models/ketrov/ketrov.h"

class CQvDdmUlmarte : public CQvDdmKetrov {
 public:
  CQvDdmUlmarte(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmUlmarte() override;

  // User-defined paper within this family's size limits, registered by the frame.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {m0, m1, m2, m3} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers; each evaluates on the scratch rule it is given (or a rule of its own) and frees it.
  // The staple positions the effective output size allows, as a mask.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
  // The same for finisher type 10.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                         int unused2, int unused3) override;
  // The punch positions the effective output size and the hole count allow, as a mask.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                      int unused2, int unused3) override;
};
