// CQvDdmGrivoltII: the second generation of the Grivolt production printers, built on CQvDdmGrivoltPL2_a,
// with mail-box bins, two kinds of large-capacity feeder, 1200 dpi, tab-paper printing and duplex switching
// within a job. Its registrations and record operations belong to the Selmont and Grivolt high-end classes.
#pragma once

#include "settingslib/models/grivolt/grivoltpl2_a.h"

class CQvDdmGrivoltII : public CQvDdmGrivoltPL2_a {
 public:
  CQvDdmGrivoltII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltII() override;

  void CreateIgnoreIDTable() override;
};
