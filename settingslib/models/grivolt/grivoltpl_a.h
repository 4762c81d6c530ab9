// CQvDdmGrivoltPL_a: the second class of the Grivolt production printers, built on CQvDdmGrivolt_a. Its
// registrations, record operations and fax class belong to the Grivolt language and fax classes.
#pragma once

#include "settingslib/models/grivolt/grivolt_a.h"

class CQvDdmGrivoltPL_a : public CQvDdmGrivolt_a {
 public:
  CQvDdmGrivoltPL_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltPL_a() override;

  void CreateIgnoreIDTable() override;
};
