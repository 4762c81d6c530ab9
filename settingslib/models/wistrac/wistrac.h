// CQvDdmWistrac: the compact monochrome printers of the Wistrac family.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmWistrac : public CQvDdmBase {
 public:
  CQvDdmWistrac(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmWistrac() override;

  // User-defined paper within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  // The option fields, texts and account texts of the record, then the device rules and converters.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // Flags 0 to count - 1 set for the user papers that trays 2 to 4 take; the set and the scratch rule are not
  // used.
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int count, int reserved);
  // Per user paper `perSize` entries from (paper - 1) * perSize: the rear tray's fit, then the offset catch
  // tray's.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITIONUSERDEFINITION(CAttrSet* set,
                                                                    std::unique_ptr<CConstraintRule> scratch,
                                                                    int* flags, int count, int perSize);
  // Flags 0 to count - 1 set for the user papers that the duplex unit takes.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flags, int count, int reserved);
};
