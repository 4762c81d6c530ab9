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

  // The Vantoro2 status record, then the output, mailbox, cover, separator and tab fields over it.
  int GetStatus(PrintStatus* status) override;
  // The Vantoro2 device record, then the finisher, punch unit and mailbox sorter over it.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device options with the mailbox sorter, texts and passwords, checked by the device rules.
  int SetDeviceInfo(DeviceInfo* info) override;
  // The device mode's field flags follow whether the paper is user-defined.
  void SetAttributeTrueFunc() override;

  // Margins {left, top, right, bottom} in 0.1 mm against the named paper; user papers are not named.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  void CreateIgnoreIDTable() override;
  // 0 when a cover or the insert sheets come from the bypass tray: the three switches are read, then the three
  // trays, then judged. Frees the scratch rule.
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1, int unused2,
                                 int unused3) override;

  // `result` 0 when the punch position is 257 or 514, else 1: only the position is read.
  int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                     int unused1, int unused2) override;

  // The punch flags of the effective size for the number of holes when the output goes to a mailbox bin.
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int unused1, int unused2, int unused3);
};
