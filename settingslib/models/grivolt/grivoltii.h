// CQvDdmGrivoltII: the second generation of the Grivolt production printers, built on CQvDdmGrivoltPL2_a,
// with mail-box bins, two kinds of large-capacity feeder, 1200 dpi, tab-paper printing and duplex switching
// within a job; its fax class withdraws the colour balance and fills a fax address book of 50 records.
#pragma once

#include <memory>

#include "settingslib/models/grivolt/grivoltpl2_a.h"

class CQvDdmGrivoltII : public CQvDdmGrivoltPL2_a {
 public:
  CQvDdmGrivoltII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                  LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltII() override;

  // The duplex switching, dashed lines, tab printing and paper source over the base's record.
  int GetStatus(PrintStatus* status) override;
  // The job boxes, mail-box sorter and bins, copy source and prompts over the base's record; a fax driver
  // reports none of them.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items (the fax options of a fax driver), then the update.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers this class judges in its own way; each frees the scratch rule it is given. The tray edges
  // answer as the base's do.
  // Marks the stored user papers that fit "Auto" with the large feeder, the first trays and the large Tray6; 1.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* largeAuto, int* first, int* tray6) override;
  // Marks the stored user papers that may go to the finisher tray with finisher 3, with the other, and to the
  // booklet tray; 1.
  int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                              int* finisher3, int* finisher, int* booklet) override;
  // The same three tray windows for the custom size (555, 556); 0.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                              int* largeAuto, int* first, int* tray6) override;
  // The same three bin windows for the custom size; 0.
  int LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* finisher3,
                                         int* finisher, int* booklet) override;
  // The staple mask of the effective output size; the custom size and user papers by their edges and the
  // finisher kind.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int reserved1,
                                       int reserved2, int reserved3) override;
  // The punch edges (bit 0 long, bit 1 short) the effective output size allows with the punch holes.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int reserved1,
                                      int reserved2, int reserved3) override;
  // The same for an output to a mail box: fewer sizes, the long edge only.
  // The tray verdicts read the position before the orientation, as the first production class's do.
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int reserved1,
                                      int reserved2) override;
  int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int reserved1,
                                     int reserved2) override;
  virtual int LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int reserved1, int reserved2, int reserved3);
};

// The fax class: no colour balance, the fax resolutions, an address book of 50 records without a destination
// budget, and every paper type with every paper size.
class CQvDdmGrivoltII_FAX : public CQvDdmGrivoltII {
 public:
  CQvDdmGrivoltII_FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                      LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltII_FAX() override;
};
