// CQvDdmVantoro: the printer of the Vantoro colour multifunction generation, base of its later generations.
#pragma once

#include <memory>

#include "settingslib/models/tembrol/tembrol.h"

class CQvDdmVantoro : public CQvDdmTembrol {
 public:
  CQvDdmVantoro(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVantoro() override;

  // Refuses every form; user papers are registered through SetForm_HJVer6 within the model's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The Tembrol records first, then the Vantoro fields over them.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // The staple positions the effective size allows (1, 2 and 32).
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                       int unused1, int unused2) override;
  // The punch positions the effective size allows with the number of holes (1 and 2).
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                      int unused1, int unused2) override;

  // `flag` 0 when the staple position (326) is one that Tray3, Tray4 and Tray6 of kind 1 cannot serve, else 1.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                              int unused1, int unused2);
  // The same for the punch position (344).
  virtual int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                             int unused1, int unused2);
};
