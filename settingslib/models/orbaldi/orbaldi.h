// CQvDdmOrbaldiPL_uKRW: the language-variant printer of the Orbaldi line on the Tembrol classes, base of the
// later Orbaldi and Teskar 4 classes.
#pragma once

#include "settingslib/models/tembrol/tembrol.h"

class CQvDdmOrbaldiPL_uKRW : public CQvDdmTembrol {
 public:
  CQvDdmOrbaldiPL_uKRW(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                       LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmOrbaldiPL_uKRW() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper of this class's table.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
