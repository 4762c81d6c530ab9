// CQvDdmVantoro: the printer of the Vantoro colour multifunction generation, base of its later generations.
#pragma once

#include "settingslib/models/tembrol/tembrol.h"

class CQvDdmVantoro : public CQvDdmTembrol {
 public:
  CQvDdmVantoro(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVantoro() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
