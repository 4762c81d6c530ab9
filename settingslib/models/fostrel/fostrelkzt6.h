// CQvDdmFostrelKZT6 and CQvDdmFostrelKZT6PL: the later driver versions of the Fostrel printers; the second
// is the base of the Teskar III printer class.
#pragma once

#include "settingslib/models/fostrel/fostrel.h"

class CQvDdmFostrelKZT6 : public CQvDdmFostrel_a {
 public:
  CQvDdmFostrelKZT6(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmFostrelKZT6() override;

  void CreateIgnoreIDTable() override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
};

class CQvDdmFostrelKZT6PL : public CQvDdmFostrelKZT6 {
 public:
  CQvDdmFostrelKZT6PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmFostrelKZT6PL() override;

  void CreateIgnoreIDTable() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // The duplex window's flags, every user paper read into one name buffer and one pair of sides.
  int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* duplex,
                                              int count, int unused) override;
};
