// CQvDdmMarzen and CQvDdmMarzenK: the Wistrac family's printers with their own trays and paper handling.
#pragma once

#include <memory>

#include "settingslib/models/wistrac/wistrac.h"

class CQvDdmMarzen : public CQvDdmWistrac {
 public:
  CQvDdmMarzen(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmMarzen() override;

  // User-defined paper within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The Wistrac record, then this model's trays and the settings it does not have.
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The user papers that trays 2 to 4 take.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* flags, int count, int reserved) override;
  // Per user paper: the rear tray's fit, then the offset catch tray's.
  int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITIONUSERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                            int* flags, int count, int perSize) override;
  // The user papers that the duplex unit takes.
  int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                              int count, int reserved) override;
};

// CQvDdmMarzenK: the Marzen printer for the long sizes, without insert sheets, offset stacking or the rear
// tray.
class CQvDdmMarzenK : public CQvDdmMarzen {
 public:
  CQvDdmMarzenK(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmMarzenK() override;

  // User-defined paper within this model's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The Marzen record without the insert sheets.
  int GetStatus(PrintStatus* status) override;
  // The Marzen record without the offset and rear trays.
  int GetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;

  // The user papers that trays 2 to 4 take.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* flags, int count, int reserved) override;
  // The user papers that the duplex unit takes.
  int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                              int count, int reserved) override;
};
