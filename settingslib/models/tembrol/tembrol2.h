// CQvDdmTembrol2: the printer of the Tembrol 2 generation, base of the Estvol line, with its own paper, tray,
// output, media, layout and dual-colour settings.
#pragma once

#include "settingslib/models/tembrol/tembrol.h"

class CQvDdmTembrol2 : public CQvDdmTembrol {
 public:
  CQvDdmTembrol2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmTembrol2() override;

  void CreateIgnoreIDTable() override;
};
