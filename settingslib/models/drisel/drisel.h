// CQvDdmDrisel_40: the departmental printer of the Drisel family with its finisher.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmDrisel_40 : public CQvDdmBase {
 public:
  CQvDdmDrisel_40(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDrisel_40() override;

  // User-defined paper within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  // The duplex-unit field applies only to the model id of this class.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The double staples the paper source allows, as a mask (bit 0 and bit 1); 0 without a scratch rule.
  virtual int LO_CSR_INPUTBIN_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int);
  // Flags 0 to count - 1 set for the user papers that the trays take; the set and the scratch rule are not used.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int count, int reserved);
  // The same for the user papers that the duplex unit takes.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flags, int count, int reserved);
  // The edges of the printed size that take double staples and punches, as a mask (bit 0 and bit 1); 0
  // without a scratch rule.
  virtual int LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                               int, int, int);
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int);
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int);
  virtual int LO_CSR_PUNCHPOSHITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                               int, int, int);
};
