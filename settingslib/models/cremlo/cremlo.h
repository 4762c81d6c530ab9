// CQvDdmCremlo: the model of the Cremlo colour printer family, and the base of CQvDdmCremloEX.
#pragma once

#include "settingslib/rules/model_base.h"

class CQvDdmCremlo : public CQvDdmBase {
 public:
  CQvDdmCremlo(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmCremlo() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
