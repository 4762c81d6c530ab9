// CQvDdmBaseVariant1: the model base under the second-language drivers of the Casdro printers, with its own
// ignore-ID table and nothing else.
#pragma once

#include "settingslib/rules/model_base.h"

class CQvDdmBaseVariant1 : public CQvDdmBase {
 public:
  CQvDdmBaseVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmBaseVariant1() override;

  void CreateIgnoreIDTable() override;
};
