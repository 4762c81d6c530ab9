// CQvDdmTeskarIII_PL: the Teskar III printers from the later drivers on, whose device record also carries the
// fax line unit and the SIP fax unit; CQvDdmTeskarIII_PLVariant1: their fax drivers, with SIP destinations.
#pragma once

#include "settingslib/models/teskar3/teskar3.h"

class CQvDdmTeskarIII_PL : public CQvDdmTeskarIII {
 public:
  CQvDdmTeskarIII_PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTeskarIII_PL() override;

  void CreateIgnoreIDTable() override;
  // A fax registration also reads the SIP fax unit and the fax line unit.
  int GetDeviceInfo(DeviceInfo* info) override;
  // A fax registration also writes the SIP fax unit and the fax line unit.
  int SetDeviceInfo(DeviceInfo* info) override;
};

class CQvDdmTeskarIII_PLVariant1 : public CQvDdmTeskarIII_PL {
 public:
  CQvDdmTeskarIII_PLVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTeskarIII_PLVariant1() override;
};
