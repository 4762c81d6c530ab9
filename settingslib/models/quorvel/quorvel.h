// CQvDdmQuorvel: the finishing printer with trimmer, tab printing and creasing, served by three drivers.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmQuorvel : public CQvDdmBase {
 public:
  CQvDdmQuorvel(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmQuorvel() override;

  // User-defined paper only through the newer drivers' form, within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // The common record with this model's fields; 0 when the trimming check fails.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;

  // Whether the staple (punch) position allows the paper's tray: 0 for the positions 257 and 514, else 1.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                              int unused1, int unused2);
  virtual int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                             int unused1, int unused2);
  // The staple positions the printed size takes: bit 0 the doubles 771 and 1028, bit 1 the doubles 257 and 514.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                               int unused1, int unused2);
  // The punch edges the printed size takes for the hole count: bit 0 left and right, bit 1 top and bottom.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused0,
                                              int unused1, int unused2);
  // The printed size: the output paper, or the paper size for "SameAsPaperSize".
  virtual int LO_CSR_GetPaperSize(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* size, int unused1,
                                  int unused2);
  // A code for how the punch holes and the staple lie to each other, 0 for none of the known pairs.
  virtual int LO_CSR_Get_Feed_Punch_Staple_Combination(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                       int unused0, int unused1, int unused2);
  // Whether the printed sheet is in portrait (1) or landscape (0), from the pages per sheet and the
  // orientation; other page counts leave `portrait`.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait,
                                          int unused1, int unused2);
};
