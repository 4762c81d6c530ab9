// CQvDdmKelvaro_a: the printer family with a full finisher (staple, punch, saddle stitching, booklet tray,
// folding), and its variant type CQvDdmKelvaro_aVariant1.
#pragma once

#include "settingslib/rules/model_base.h"

class CQvDdmKelvaro_a : public CQvDdmBase {
 public:
  CQvDdmKelvaro_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmKelvaro_a() override;

  // User-defined paper within this family's size limits.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};

// The same class under a second type.
class CQvDdmKelvaro_aVariant1 : public CQvDdmKelvaro_a {
 public:
  CQvDdmKelvaro_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                          LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
