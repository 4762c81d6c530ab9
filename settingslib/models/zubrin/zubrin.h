// CQvDdmZubrin: the Zubrin printer on the model base, and the members that its derived classes share.
#pragma once

#include "settingslib/rules/model_base.h"

class CQvDdmZubrin : public CQvDdmBase {
 public:
  CQvDdmZubrin(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmZubrin() override;

  // User-defined paper only through the newer drivers' form.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // No paper code is resolved through the user-paper table: 0, or -1 for 0 and codes above 10000.
  int GetUserFormIndex(LONG code) override;
  void CreateIgnoreIDTable() override;
};
