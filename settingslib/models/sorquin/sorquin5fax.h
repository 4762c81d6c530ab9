// CQvDdmSorquin5FAX: the fax drivers of the third Sorquin generation, built on CQvDdmVantoro2FAX with the
// family's papers and user-paper limits.
#pragma once

#include <memory>

#include "settingslib/models/vantoro/vantoro2fax.h"

class CQvDdmSorquin5FAX : public CQvDdmVantoro2FAX {
 public:
  CQvDdmSorquin5FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSorquin5FAX() override;

  // A user-defined paper within the family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // Marks the stored user papers within the family's limits; 1.
  int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                                 int count, int reserved) override;
};
