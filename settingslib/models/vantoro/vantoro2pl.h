// CQvDdmVantoro2PL: the later drivers of the second Vantoro generation, with the finisher of type 4, the mailbox
// sorter, the three-hole punch unit and tab stock.
#pragma once

#include <memory>

#include "settingslib/models/vantoro/vantoro2.h"

class CQvDdmVantoro2PL : public CQvDdmVantoro2 {
 public:
  CQvDdmVantoro2PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVantoro2PL() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper; user papers are not named.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The punch flags of the effective size for the number of holes when the output goes to a mailbox bin.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int unused1, int unused2, int unused3);
};
