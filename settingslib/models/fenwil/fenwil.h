// CQvDdmFenwil: the universal print driver, one driver for many printer models; the finishing options of the
// printer at hand come from its device items.
#pragma once

#include "settingslib/rules/model_base.h"

class CQvDdmFenwil : public CQvDdmBase {
 public:
  CQvDdmFenwil(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmFenwil() override;

  // A user-defined paper within this model's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
};
