// CQvDdmGrivolt_a: the base of the Grivolt production printers, and its variant class, which changes nothing
// but the class a pair of registrations creates.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmGrivolt_a : public CQvDdmBase {
 public:
  CQvDdmGrivolt_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivolt_a() override;

  // A user-defined paper within this family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // The finishing, cover and quality settings and the box password's texts over the base's record.
  int GetStatus(PrintStatus* status) override;
  // The installed options and account settings over the base's record.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers. Each takes the scratch rule it is given and frees it before it returns.
  // Marks the stored user papers (entry k for user paper k + 1) that fit the first tray window, the second,
  // and both; 1.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* first, int* second, int* both);
  // Marks the user papers among the first `count` (at most 20) that may be printed on both sides; 1.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* fits, int count, int reserved);
  // The double-staple edges the effective output size allows, as a code.
  virtual int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                               int reserved1, int reserved2, int reserved3);
  // The punch edges the effective output size and the punch unit allow, as a code.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                              int reserved1, int reserved2, int reserved3);
  // 0 when a cover or the insert sheets come from the manual tray, else 1.
  virtual int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int reserved1,
                                         int reserved2, int reserved3);
  // Writes to `flag` whether the staple position is outside the double staples a cover tray excludes; 1.
  virtual int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                              int reserved1, int reserved2);
};

class CQvDdmGrivolt_aVariant1 : public CQvDdmGrivolt_a {
 public:
  CQvDdmGrivolt_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
