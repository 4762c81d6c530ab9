// CQvDdmYostra: the departmental monochrome printer of two models on CQvDdmGrivoltII, with its own paper,
// tray, output, staple and punch words by the fitted options, a barcode mode and an offset unit, and no
// saddle stitching, folding, tab printing or colour.
#pragma once

#include <memory>

#include "settingslib/models/grivolt/grivoltii.h"

class CQvDdmYostra : public CQvDdmGrivoltII {
 public:
  CQvDdmYostra(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmYostra() override;

  void CreateIgnoreIDTable() override;
};
