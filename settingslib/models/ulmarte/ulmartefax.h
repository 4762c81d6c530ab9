// CQvDdmUlmarteFAX: the fax drivers of the Ulmarte printers, on the Ketrov fax class with the printers' paper
// words and user-paper sizes and the fax card type by model.
#pragma once

#include <memory>

#include "settingslib/models/ketrov/ketrovfax.h"

class CQvDdmUlmarteFAX : public CQvDdmKetrovFAX {
 public:
  CQvDdmUlmarteFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmUlmarteFAX() override;

  // User-defined paper within the printers' size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {m0, m1, m2, m3} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // The stored user papers within 89.0 to 297.0 by 98.0 to 432.0 mm (flags only set).
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
};
