// CQvDdmQuintar: the production printer on the Vantoro, with high-capacity feeder trays 6 and 7, the interposer
// tray 8, the finisher's folding and booklet trays, the trimmer and square-fold unit and the high-capacity
// stacker.
#pragma once

#include <memory>

#include "settingslib/models/vantoro/vantoro.h"

class CQvDdmQuintar : public CQvDdmVantoro {
 public:
  CQvDdmQuintar(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmQuintar() override;

  // Refuses every form; user papers are registered through SetForm_HJVer6 within the model's limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The Vantoro records first, then the trimming, folding and output fields over them.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // The staple positions the effective size allows (1 and 2), with the special A4 and A3 sizes.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                       int unused1, int unused2) override;
  // The punch positions the effective size and the holes allow, as the Vantoro's.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                      int unused1, int unused2) override;
  // `flag` 0 when the staple position (326) is one of the double staples along the upper or bottom edge.
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                      int unused1, int unused2) override;
  // The same for the punch position (344) along the upper or bottom edge.
  int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                     int unused1, int unused2) override;
};
