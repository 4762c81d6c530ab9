// CQvDdmRhudalPL: the Rhudal printer served by its later drivers, with long papers.
#pragma once

#include <memory>

#include "settingslib/models/rhudal/rhudal.h"

class CQvDdmRhudalPL : public CQvDdmRhudal {
 public:
  CQvDdmRhudalPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmRhudalPL() override;

  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins against the named paper, the long papers included.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;

  // The user papers of the trays as three flag lists: Tray1 and "Auto", Tray2 to Tray4, and Tray5. The base
  // form with one list and a count stays the base class's.
  using CQvDdmRhudal::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION;
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int* first, int* second, int* third);
  // The user papers that this model's duplex unit takes.
  int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flags,
                                              int count, int reserved) override;
  // The user papers that the side output bin takes; always twenty.
  virtual int LO_CSR_PAPERSIZEtoOUTBIN_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* flags, int reserved1, int reserved2);
};
