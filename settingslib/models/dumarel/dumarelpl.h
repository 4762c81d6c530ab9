// CQvDdmDumarelPL_a: the later driver version of the Dumarel printers, with the finisher kinds, the booklet
// tray, saddle stitching and folio folding; the base of the Fostrel line.
#pragma once

#include <memory>

#include "settingslib/models/dumarel/dumarel.h"

class CQvDdmDumarelPL_a : public CQvDdmDumarel_a {
 public:
  CQvDdmDumarelPL_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDumarelPL_a() override;

  void CreateIgnoreIDTable() override;

  // The user papers the finisher, its output tray and the booklet tray take; 1.
  int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* finisher,
                                              int* outputTray, int* bookletTray) override;
  // The size class 0 to 2 of the effective output size, for finishers other than the third kind.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
  // The size class bits of the effective output size for the third finisher kind, user papers included.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int unused1, int unused2, int unused3);
};
