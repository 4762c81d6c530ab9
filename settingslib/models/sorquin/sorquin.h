// CQvDdmSorquin: the first generation of the Sorquin multifunction printers, built on CQvDdmGrivoltPL2_a,
// black and white only, with tab-paper printing, Z-folding by direction, 1200 dpi and two product lines of
// memory options; and its fax class.
#pragma once

#include <memory>

#include "settingslib/models/grivolt/grivoltpl2_a.h"

class CQvDdmSorquin : public CQvDdmGrivoltPL2_a {
 public:
  CQvDdmSorquin(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmSorquin() override;

  // A user-defined paper within the family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The paper source, the new keywords and the refused ones over the base's record.
  int GetStatus(PrintStatus* status) override;
  // The feeder, memory, account-check and prompt options over the base's record; the options the family
  // lacks cleared, and the printer options of a fax driver.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers this class judges in its own way; each frees the scratch rule it is given.
  // 0 when a cover or the insert sheets that are on come from the manual feed, else 1; a tray is read only
  // after its switch.
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int reserved1,
                                 int reserved2, int reserved3) override;
  // Marks the stored user papers that fit the first trays and those that fit feeder 2's trays; 1.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* first, int* feeder2, int* unused) override;
  // Marks the user papers among the first `count` that may be printed on both sides; 1.
  int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* fits,
                                              int count, int reserved) override;
  // The staple mask of the effective output size; user papers by their edges and the finisher kind.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int reserved1,
                                       int reserved2, int reserved3) override;
  // Marks the stored user papers that may go to the finisher with finisher 3, with the other, and to the
  // booklet tray; 1.
  int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                              int* finisher3, int* finisher, int* booklet) override;
  // The same two tray windows for the custom size (555, 556); 0.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* first,
                                              int* feeder2, int* unused) override;
  // The same three bin windows for the custom size; 0.
  int LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* finisher3,
                                         int* finisher, int* booklet) override;
  // Whether the sheet's turn leaves the staple (punch) position to the restricted trays: the turn first (pages
  // per sheet, orientation), then the position; 1.
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                      int reserved1, int reserved2) override;
  int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                     int reserved1, int reserved2) override;
  // Marks the stored user papers within the limits a user paper is registered with; 1.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* fits, int count, int reserved);
  // 1 when the custom size may be printed on both sides, else 0.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int reserved1, int reserved2, int reserved3);
};

// The fax class: the fax destinations, resolutions without 1200 dpi, every paper type with every size.
class CQvDdmSorquinFAX : public CQvDdmSorquin {
 public:
  CQvDdmSorquinFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                   LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
