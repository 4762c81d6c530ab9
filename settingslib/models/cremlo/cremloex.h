// CQvDdmCremloEX: the Cremlo model for the later driver versions, with the dashed-line cycle.
#pragma once

#include "settingslib/models/cremlo/cremlo.h"

class CQvDdmCremloEX : public CQvDdmCremlo {
 public:
  CQvDdmCremloEX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmCremloEX() override;

  // The Cremlo record with the dashed-line cycle.
  int GetStatus(PrintStatus* status) override;
  void CreateIgnoreIDTable() override;
};
