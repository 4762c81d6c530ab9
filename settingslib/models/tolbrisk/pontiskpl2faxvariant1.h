// CQvDdmPontiskPL2FAXVariant1: the fax drivers of the two Tolbrisk models, served by the fax class of the
// third Pontisk generation unchanged under their own type detail and model ids.
#pragma once

#include "settingslib/models/pontisk/pontisk.h"

class CQvDdmPontiskPL2FAXVariant1 : public CQvDdmPontiskPL2FAX {
 public:
  CQvDdmPontiskPL2FAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                              LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmPontiskPL2FAXVariant1() override;
};
