// CQvDdmVantoro2: the printer of the next Vantoro colour multifunction generation, on the Ketrov class and base
// of that generation's later classes.
#pragma once

#include <memory>

#include "settingslib/models/ketrov/ketrov.h"

class CQvDdmVantoro2 : public CQvDdmKetrov {
 public:
  CQvDdmVantoro2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVantoro2() override;

  // No user paper is registered by form number: 0.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // A user paper within the generation's edges, then the base's registration.
  int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) override;
  // The Ketrov class's status record, then this generation's settings over it.
  int GetStatus(PrintStatus* status) override;
  // The Ketrov class's device record, then this generation's options over it.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device options, texts and passwords written and checked by the device rules.
  int SetDeviceInfo(DeviceInfo* info) override;
  // The device mode's field flags follow whether the paper is user-defined.
  void SetAttributeTrueFunc() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // 0 when a cover or the interposer sheets that are on come from the bypass tray, else 1.
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                 int unused2, int unused3) override;
  // The staple flags of the effective size (1 and 2 the positions read, 32 and 33 as the size table has them).
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
  // The punch flags of the effective size for the number of holes.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                      int unused2, int unused3) override;
  // Whether the printed sheet is upright (1) or not (0); other page counts leave `result`.
  int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                  int unused1, int unused2) override;
  // `result` 0 when the punch position is 257 or 514, else 1.
  int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                     int unused1, int unused2) override;
};
