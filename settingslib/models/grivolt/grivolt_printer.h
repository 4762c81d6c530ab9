// CQvDdmGrivoltPrinter: the production printers' third class for one printer driver, without the confidential
// box, Z-folding and tab kinds, with a reduced print-type list, folding, saddle stapling and the polish print
// mode by the installed options, and no ROM-version restrictions.
#pragma once

#include "settingslib/models/grivolt/grivoltpl2_a.h"

class CQvDdmGrivoltPrinter : public CQvDdmGrivoltPL2_a {
 public:
  CQvDdmGrivoltPrinter(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                       LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltPrinter() override;

  void CreateIgnoreIDTable() override;
};
