// CQvDdmVantoro3: the third Vantoro generation's printers, which set as the four-point class does.
#pragma once

#include "settingslib/models/vantoro/vantoro2fo.h"

class CQvDdmVantoro3 : public CQvDdmVantoro2FO {
 public:
  CQvDdmVantoro3(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVantoro3() override;

  void CreateIgnoreIDTable() override;
};
