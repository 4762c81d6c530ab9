// CQvDdmVantoro2FAX: the fax driver of the second Vantoro generation, with the clip coordinate, a wider
// user-paper window and its own device record; its later drivers, and a variant with fewer papers.
#pragma once

#include <memory>

#include "settingslib/models/vantoro/vantorofax.h"

class CQvDdmVantoro2FAX : public CQvDdmVantoroFAX {
 public:
  CQvDdmVantoro2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVantoro2FAX() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The user papers within 890 to 3200 by 980 to 4830 (0.1 mm).
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
};

// The later drivers: the same class under other registrations.
class CQvDdmVantoro2FAXVariant1 : public CQvDdmVantoro2FAX {
 public:
  CQvDdmVantoro2FAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                            LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVantoro2FAXVariant1() override;

  void CreateIgnoreIDTable() override;
};

// Fewer paper words and papers, and no "Portland" rotation.
class CQvDdmVantoro2FAXVariant2 : public CQvDdmVantoro2FAXVariant1 {
 public:
  CQvDdmVantoro2FAXVariant2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                            LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVantoro2FAXVariant2() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
