// CQvDdmRhudal: the colour printer of the Rhudal family, and the members its later-driver class shares.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmRhudal : public CQvDdmBase {
 public:
  CQvDdmRhudal(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmRhudal() override;

  // User-defined paper within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // Flags 0 to count - 1 set for the user papers that the trays take; the scratch rule is never used.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int count, int reserved);
  // The same for the user papers that the duplex unit takes.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flags, int count, int reserved);
};
