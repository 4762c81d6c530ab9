// CQvDdmDrisel_50: the second Drisel model, whose duplex unit is no option a client sets.
#pragma once

#include "settingslib/models/drisel/drisel.h"

class CQvDdmDrisel_50 : public CQvDdmDrisel_40 {
 public:
  CQvDdmDrisel_50(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmDrisel_50() override;
};
