// The Ketrov fax classes: CQvDdmKetrovFAX on the Orbaldi second-generation fax class with the clip coordinate,
// its later drivers, and CQvDdmKetrov2FAX with fewer papers and no "Portland" rotation.
#pragma once

#include <memory>

#include "settingslib/models/orbaldi2/orbaldi2fax.h"

class CQvDdmKetrovFAX : public CQvDdmOrbaldi2FAX {
 public:
  CQvDdmKetrovFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKetrovFAX() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The user papers within the window of the second Vantoro fax generation.
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int unused1, int unused2) override;
};

// The later drivers: the same class under other registrations.
class CQvDdmKetrovFAXVariant1 : public CQvDdmKetrovFAX {
 public:
  CQvDdmKetrovFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKetrovFAXVariant1() override;

  void CreateIgnoreIDTable() override;
};

class CQvDdmKetrov2FAX : public CQvDdmKetrovFAXVariant1 {
 public:
  CQvDdmKetrov2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKetrov2FAX() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
};
