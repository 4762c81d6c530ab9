// CQvDdmVantoro2FO: the second Vantoro generation's printers whose finisher also staples at four points.
#pragma once

#include <memory>

#include "settingslib/models/vantoro/vantoro2pl.h"

class CQvDdmVantoro2FO : public CQvDdmVantoro2PL {
 public:
  CQvDdmVantoro2FO(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmVantoro2FO() override;

  // The Vantoro2PL status record, then the text and line smoothing over it.
  int GetStatus(PrintStatus* status) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper or user paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // The device mode's field flags follow whether the paper is user-defined.
  void SetAttributeTrueFunc() override;
  void CreateIgnoreIDTable() override;
  // The staple flags of the effective size, with the four-point bit for "A4", "8.5X11" and user papers.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3) override;
};
