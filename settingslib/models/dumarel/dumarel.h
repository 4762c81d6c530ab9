// CQvDdmDumarel_a: the family base of the Dumarel printers, and of the QT5200LK and later families.
#pragma once

#include "settingslib/rules/model_base.h"

class CQvDdmDumarel_a : public CQvDdmBase {
 public:
  CQvDdmDumarel_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDumarel_a() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
