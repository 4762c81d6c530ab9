// CQvDdmFenwil2: the second generation of the universal print driver. Its device items 773 and 807 carry the
// staple finisher and the punch unit, the other way round from CQvDdmFenwil.
#pragma once

#include <memory>

#include "settingslib/models/fenwil/fenwil.h"

class CQvDdmFenwil2 : public CQvDdmFenwil {
 public:
  CQvDdmFenwil2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmFenwil2() override;

  // All print settings the model supports, over CQvDdmFenwil's record.
  int GetStatus(PrintStatus* status) override;
  // The installed options, over CQvDdmFenwil's record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to this generation's device items, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper ("Hagaki" known too).
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers; without a scratch rule each answers 0.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                      int unused2, int unused3) override;
  int LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                               int unused1, int unused2) override;
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1, int unused2,
                                 int unused3) override;
  // Whether the sheet stands upright (1) or not (0), from the pages per sheet and the orientation; 1.
  virtual int LO_CSR_NUPtoORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                      int unused1, int unused2);
};
