// CQvDdmGrivolt_a: the base of the Grivolt production printers, and its variant class, which changes nothing
// but the class a pair of registrations creates.
#pragma once

#include <memory>

#include "settingslib/rules/model_base.h"

class CQvDdmGrivolt_a : public CQvDdmBase {
 public:
  CQvDdmGrivolt_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivolt_a() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};

class CQvDdmGrivolt_aVariant1 : public CQvDdmGrivolt_a {
 public:
  CQvDdmGrivolt_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
